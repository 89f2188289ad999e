// Where every row and cell of a table lies, and how columns and rows follow a new size.
#include "common/Numbers.h"
#include "common/Units.h"
#include "table/RptTable.h"

#include <algorithm>
#include <numeric>

namespace vevezo {

namespace {

// A sum of design lengths as a coordinate: within the bounds of design geometry.
int Coordinate(qint64 value) {
    // Sums are carried in 64 bits, and only the finished coordinate is cut to the design bounds.
    return Clamped(value, -kMaxDesignPixels, kMaxDesignPixels);
}

// A length scaled by new/old, rounded.
int ScaledLength(int length, long double factor) {
    // Rounds half to even and never goes below zero: a length of 5 scaled by 0.5 gives 2, since
    // 2.5 rounds to the even 2.
    return Clamped(static_cast<qint64>(RoundHalfEven(static_cast<double>(length * factor))), 0,
                   kMaxDesignPixels);
}

} // namespace

std::vector<qint64> TRptTable::ColumnLefts() const {
    std::vector<qint64> lefts;
    lefts.reserve(columnWidths_.size());
    // Border 1, spacing 2 and widths 10 and 20 give lefts 3 and 15, because each column starts one
    // spacing past the end of the previous one.
    qint64 left = qint64(border_) + cellSpacing_;
    for (const int width : columnWidths_) {
        lefts.push_back(left);
        left += qint64(width) + cellSpacing_;
    }
    return lefts;
}

int TRptTable::ColumnLeft(int col) const {
    if (columnWidths_.empty()) {
        return Coordinate(qint64(border_) + cellSpacing_);
    }
    // A column outside the grid is clamped to the first or last one.
    return Coordinate(ColumnLefts()[std::clamp(col, 0, ColumnCount() - 1)]);
}

void TRptTable::UpdateRowTops() {
    qint64 top = qint64(border_) + cellSpacing_;
    for (const auto& row : rows_) {
        row->top = Coordinate(top);
        top += qint64(row->height) + cellSpacing_;
    }
}

void TRptTable::UpdateCellGeometry(TRptTD& cell) {
    const TRptTR* row = cell.Row();
    const auto at = std::find_if(rows_.begin(), rows_.end(),
                                 [row](const auto& candidate) { return candidate.get() == row; });
    if (at != rows_.end()) {
        PlaceCell(cell, static_cast<int>(at - rows_.begin()), ColumnLefts());
    }
}

void TRptTable::PlaceCell(TRptTD& cell, int index, const std::vector<qint64>& lefts) {
    const TRptTR* row = rows_[index].get();
    if (columnWidths_.empty()) {
        return;
    }
    // Spans are cut to the grid: the columns right of the cell and the rows below it.
    const int last = ColumnCount() - 1;
    // Spans count the columns and rows beyond the cell's own, so 0 means one. With 4 columns, a
    // cell moved to column 3 has its colSpan cut to 0.
    cell.col = std::clamp(cell.col, 0, last);
    cell.colSpan = std::clamp(cell.colSpan, 0, last - cell.col);
    cell.rowSpan = std::clamp(cell.rowSpan, 0, RowCount() - 1 - index);

    const qint64 s = cellSpacing_;
    qint64 width = columnWidths_[cell.col];
    // Spanned columns add their width plus the spacing between them: widths 10 and 20 with spacing
    // 2 give 32.
    for (int k = 1; k <= cell.colSpan; ++k) {
        width += columnWidths_[cell.col + k] + s;
    }
    qint64 height = row->height;
    for (int k = 1; k <= cell.rowSpan; ++k) {
        height += s + rows_[index + k]->height;
    }
    cell.left = Coordinate(lefts[cell.col]);
    cell.width = Clamped(width, 0, kMaxDesignPixels);
    cell.cellRect = {cell.left, row->top, Coordinate(qint64(cell.left) + width),
                     Coordinate(qint64(row->top) + height)};
}

void TRptTable::UpdateAllCells() {
    // Row tops come first because PlaceCell reads them, and the lefts are computed once for every
    // cell.
    UpdateRowTops();
    const std::vector<qint64> lefts = ColumnLefts();
    for (int index = 0; index < RowCount(); ++index) {
        for (const auto& cell : rows_[index]->Cells()) {
            PlaceCell(*cell, index, lefts);
        }
    }
}

PixelRect TRptTable::CellContentRect(const TRptTD& cell) const {
    const int inset = Clamped(qint64(cell.cellPadding) + 1, -kMaxDesignPixels, kMaxDesignPixels);
    return cell.cellRect.Moved(0, -scrollOffset_).Shrunk(inset, inset);
}

int TRptTable::ContentHeight() const {
    // Counts both borders, one spacing above the first row and one below each row: border 1,
    // spacing 2 and rows 10 and 20 give 38.
    qint64 height = 2 * qint64(border_) + cellSpacing_;
    for (const auto& row : rows_) {
        height += qint64(row->height) + cellSpacing_;
    }
    return Coordinate(height);
}

int TRptTable::GridWidth() const {
    const qint64 widths = std::accumulate(columnWidths_.begin(), columnWidths_.end(), qint64(0));
    return Coordinate(2 * qint64(border_) + (ColumnCount() + 1) * qint64(cellSpacing_) + widths +
                      1);
}

PixelRect TRptTable::FrameRect() const {
    return {0, 0, Width() - 1, rows_.empty() ? Height() - 1 : ContentHeight()};
}

int TRptTable::ScaleColumns(int newWidth, int oldWidth) {
    const int n = ColumnCount();
    const qint64 d = (n + 1) * qint64(cellSpacing_) + 2 * qint64(border_);
    // When the old width has no room past its n+1 spacings and two borders, the columns keep their
    // widths and the new width is answered as given.
    if (oldWidth - d <= 0) {
        return newWidth;
    }
    // The new width is raised to leave at least two pixels per column plus one.
    const qint64 width = std::max<qint64>(newWidth, d + 2 * n + 1);
    const long double factor = static_cast<long double>(width - d) / (oldWidth - d);
    qint64 sum = 0;
    for (int& column : columnWidths_) {
        column = ScaledLength(column, factor);
        sum += column;
    }
    // The widths then sum to width - d - 1: width 110, d 10 and a rounded sum of 98 add 1 to the
    // last column.
    if (n > 0) {
        // The last column takes what rounding left over.
        columnWidths_.back() =
            Clamped(columnWidths_.back() + (width - d - sum - 1), 0, kMaxDesignPixels);
    }
    return Clamped(width, 0, kMaxDesignPixels);
}

void TRptTable::ScaleRows(int newHeight, int oldHeight, bool asked) {
    const int n = RowCount();
    const qint64 d = (n + 1) * qint64(cellSpacing_) + 2 * qint64(border_);
    if (oldHeight - d <= 0) {
        return;
    }
    const qint64 height = std::max<qint64>(newHeight, d + 2 * n + 1);
    // A main table without a data source keeps its row heights unless the resize was asked for;
    // cells are re-placed either way.
    if (!(isMain_ && dataSource_.isEmpty()) || asked) {
        const long double factor = static_cast<long double>(height - d) / (oldHeight - d);
        for (const auto& row : rows_) {
            row->height = ScaledLength(row->height, factor);
        }
    }
    UpdateAllCells();
}

} // namespace vevezo
