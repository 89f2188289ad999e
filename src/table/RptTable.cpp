/*
 * Keeps a table element's grid and clamps its border, spacing, padding and column widths to design
 * bounds. It builds grids of equal columns and refits columns and rows when the element is
 * resized. Rows are owned through unique pointers in rows_, and columns exist only as entries of
 * columnWidths_. Changes to border, spacing, grid or width are followed by UpdateAllCells, so
 * every cell is placed again.
 */
#include "table/RptTable.h"

#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Units.h"

#include <algorithm>

namespace vevezo {

namespace {

// The most rows a grid is made with at once; a design is bounded by its element count.
constexpr int kMaxGridRows = 100000;

QVariantList ListOf(const std::vector<int>& values) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (const int value : values) {
        list << value;
    }
    return list;
}

} // namespace

TRptTable::TRptTable(TRptDesigner* page) : TRptElement(page) {
    font_.color = clBlack;
}

TRptTable::~TRptTable() = default;

// Each bound cell is reported under a place built from the table's name and the cell's 1-based row
// and column.
void TRptTable::ListBindings(std::vector<BoundReference>& into) const {
    if (!dataSource_.isEmpty()) {
        into.push_back({Name(), {rdtNone, dataSource_, {}, rftNone, {}}});
    }
    for (size_t r = 0; r < rows_.size(); ++r) {
        for (const auto& cell : rows_[r]->Cells()) {
            if (cell->DataType() != rdtNone) {
                const QString where =
                    QString::fromUtf8(msg::CellPlace).arg(Name()).arg(r + 1).arg(cell->col + 1);
                into.push_back({where, cell->Binding()});
            }
        }
    }
}

void TRptTable::SetBorder(int value) {
    border_ = std::clamp(value, 0, kMaxDesignPixels);
    // Border shifts every column's left edge, so each cell is placed again; SetBorderWidth and
    // SetCellPadding do not move cells and skip this.
    UpdateAllCells();
}

void TRptTable::SetBorderWidth(int value) {
    borderWidth_ = std::clamp(value, 0, 0xFFFF);
}

void TRptTable::SetCellPadding(int value) {
    cellPadding_ = std::clamp(value, -kMaxDesignPixels, kMaxDesignPixels);
}

void TRptTable::SetCellSpacing(int value) {
    cellSpacing_ = std::clamp(value, -kMaxDesignPixels, kMaxDesignPixels);
    UpdateAllCells();
}

TRptTR* TRptTable::AddRow() {
    rows_.push_back(std::make_unique<TRptTR>(this));
    return rows_.back().get();
}

void TRptTable::SetColumnWidths(std::vector<int> widths) {
    if (widths.size() > static_cast<size_t>(kMaxTableColumns)) {
        widths.resize(kMaxTableColumns);
    }
    for (int& width : widths) {
        width = std::clamp(width, 0, kMaxDesignPixels);
    }
    columnWidths_ = std::move(widths);
}

void TRptTable::ClearGrid() {
    rows_.clear();
    columnWidths_.clear();
}

void TRptTable::CreateGrid(int rows, int columns) {
    rows = std::clamp(rows, 0, kMaxGridRows);
    columns = std::clamp(columns, 0, kMaxTableColumns);
    // With no columns nothing changes: existing rows and widths stay as they were.
    if (columns == 0) {
        return;
    }
    // Widened to 64 bits so that (columns + 1) * S and the lefts cannot overflow near the design
    // bound.
    const qint64 b = border_;
    const qint64 s = cellSpacing_;
    // The table width less borders and spacings, shared evenly: Width 300, B 1, S 0 and 3 columns
    // give round(298 / 3) = 99.
    const int equal =
        std::max(0, RoundToInt(static_cast<double>(Width() - (columns + 1) * s - 2 * b) / columns));
    std::vector<int> widths(static_cast<size_t>(columns), equal);
    const qint64 lastLeft = b + s + qint64(columns - 1) * (equal + s);
    // The last column takes what rounding left, so 2B + (n + 1)S + sum + 1 comes back to Width:
    // lastLeft = 1 + 2 * 99 = 199, and last = 300 - 0 - 1 - 199 - 1 = 99.
    widths.back() = Clamped(Width() - s - b - lastLeft - 1, 0, kMaxDesignPixels);
    SetColumnWidths(std::move(widths));
    for (int r = 0; r < rows; ++r) {
        TRptTR* row = AddRow();
        for (int c = 0; c < columns; ++c) {
            row->AddCell(c);
        }
    }
    UpdateAllCells();
}

QVariantList TRptTable::ColumnWidthList() const {
    return ListOf(columnWidths_);
}

int TRptTable::ColumnWidth(int column) const {
    return column >= 0 && column < ColumnCount() ? columnWidths_[size_t(column)] : 0;
}

int TRptTable::RowHeight(int row) const {
    return row >= 0 && row < RowCount() ? rows_[size_t(row)]->height : 0;
}

EnumGridRowType TRptTable::RowType(int row) const {
    return row >= 0 && row < RowCount() ? rows_[size_t(row)]->RowType() : EnumGridRowType::rtNormal;
}

QRect TRptTable::ResizedBounds(const QRect& old, const QRect& wanted) {
    // While the table is being read, its stored bounds are taken as they are, without refitting.
    if (reading_) {
        return wanted;
    }
    QRect result = wanted;
    if (wanted.width() != old.width()) {
        // The width answered can be larger than wanted when the columns cannot shrink that far.
        result.setWidth(std::min(ScaleColumns(wanted.width(), old.width()), kMaxDesignPixels));
        UpdateAllCells();
    }
    // Only a height below what the rows need (ContentHeight + 1) is acted on; a taller one is
    // kept.
    if (wanted.height() != old.height() && wanted.height() < ContentHeight() + 1) {
        const bool docked =
            Align() == TAlign::alLeft || Align() == TAlign::alRight || Align() == TAlign::alClient;
        if (docked) {
            // Docked to a side or the client area, the table keeps the wanted height and its rows
            // are refit to it.
            ScaleRows(wanted.height(), old.height(), false);
        } else if (!(isMain_ && dataSource_.isEmpty())) {
            // A table is as high as its rows, except a main table without data, which is split
            // over pages by its height.
            result.setHeight(std::min(ContentHeight() + 1, kMaxDesignPixels));
        }
    }
    return result;
}

} // namespace vevezo
