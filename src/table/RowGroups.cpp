/*
 * Sorts a table's rows into groups by row type and measures a group. The constructor walks the
 * rows in table order; once any of the four loop row types has been met, later untyped rows go to
 * the footer instead of the header. GroupHeight and GrowsWithContent read the rows' design heights
 * and auto-height flags. SubDataField searches the sub-data cells for a three-part field path on
 * the table's own source.
 */
#include "table/RowGroups.h"

#include "data/sources/FieldPath.h"
#include "table/RptTable.h"

#include <algorithm>

namespace vevezo {

RowGroups::RowGroups(const TRptTable& table) {
    bool typed = false;
    for (const auto& row : table.Rows()) {
        switch (row->RowType()) {
        case EnumGridRowType::rtLoopData:
            data.push_back(row.get());
            break;
        case EnumGridRowType::rtLoopSubData:
            subData.push_back(row.get());
            break;
        case EnumGridRowType::rtLoopSubAgg:
            subTotal.push_back(row.get());
            break;
        case EnumGridRowType::rtLoopAgg:
            total.push_back(row.get());
            break;
        default:
            (typed ? footer : header).push_back(row.get());
            continue;
        }
        typed = true;
    }
}

qint64 GroupHeight(const RowGroup& group, int spacing) {
    qint64 sum = 0;
    for (const TRptTR* row : group) {
        // Widened to qint64 before adding so a long group cannot overflow int; two 20-pixel rows
        // with spacing 2 give 44.
        sum += qint64(row->height) + spacing;
    }
    return sum;
}

bool GrowsWithContent(const RowGroup& group) {
    return std::any_of(group.begin(), group.end(),
                       [](const TRptTR* row) { return row->AutoHeight(); });
}

std::optional<QString> SubDataField(const TRptTable& table, const RowGroup& subData) {
    for (const TRptTR* row : subData) {
        for (const auto& cell : row->Cells()) {
            // Only cells bound to a data value are considered.
            if (BoundKind(cell->DataType()) != rdtDataValue) {
                continue;
            }
            const QStringList parts = SplitFieldPath(cell->dataField);
            // A path whose three parts are the table's source, a field and a column yields that
            // field; paths with another part count or another source are passed over.
            if (parts.size() == 3 && parts[0] == table.DataSource()) {
                return parts[1];
            }
        }
    }
    return std::nullopt;
}

} // namespace vevezo
