/*
 * Works out row heights for one record by measuring cell text on a canvas. Group calls Row for
 * each row in order. Row takes the largest of the design height and the needed height of each cell
 * that does not merge. Cell gets the value through the lookup, measures its text in the cell's
 * content rectangle with the cell's font, and adds the padding. Without a lookup, every row keeps
 * its design height.
 */
#include "table/RowMeasure.h"

#include "canvas/Canvas.h"
#include "canvas/ElementText.h"
#include "common/Units.h"
#include "data/format/ValueText.h"
#include "table/RptTable.h"
#include "table/TableCellText.h"

#include <algorithm>

namespace vevezo {

RowMeasure::RowMeasure(const TRptTable& table, Canvas& canvas, ValueLookup lookup)
    : table_(table), canvas_(canvas), lookup_(std::move(lookup)) {}

int RowMeasure::Cell(const TRptTD& cell, RecordPosition at) {
    const int base = cell.Row()->height;
    const QVariant value = CellValue(table_, cell, lookup_, at);
    if (IsPictureValue(value)) {
        return base;
    }
    const QString text = ValueText(value);
    if (text.isEmpty()) {
        return base;
    }
    // Only the font changes: it is put back without saving the painter's whole state, which
    // measuring every cell of every record would pay for.
    const RptFont previous = canvas_.Font().Value();
    canvas_.Font().Assign(cell.ShownFont());
    const int height =
        canvas_.MeasureText(table_.CellContentRect(cell), text, ElementTextFormat(cell.align));
    canvas_.Font().Assign(previous);
    // Adds the padding plus one pixel on each side in qint64 and clamps the result to
    // 0..kMaxDesignPixels; text measured at 14 with padding 2 gives 14 + 2 × 3 = 20.
    return Clamped(qint64(height) + 2 * (qint64(cell.cellPadding) + 1), 0, kMaxDesignPixels);
}

int RowMeasure::Row(const TRptTR& row, RecordPosition at) {
    int height = row.height;
    // Without a lookup there are no values to measure, so the design height stands.
    if (lookup_) {
        for (const auto& cell : row.Cells()) {
            // Cells that merge rows are not measured, so they never raise this row's height.
            if (!cell->MergeRow()) {
                height = std::max(height, Cell(*cell, at));
            }
        }
    }
    return height;
}

GroupHeights RowMeasure::Group(const RowGroup& group, RecordPosition at) {
    GroupHeights heights;
    heights.rows.reserve(group.size());
    for (const TRptTR* row : group) {
        heights.rows.push_back(Row(*row, at));
        // The spacing is counted after every row, the last one included, as GroupHeight counts it.
        heights.sum += qint64(heights.rows.back()) + table_.CellSpacing();
    }
    return heights;
}

} // namespace vevezo
