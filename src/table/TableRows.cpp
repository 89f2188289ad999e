/*
 * Cells and rows of a report table, and the rules that tie a cell's settings to its row and its
 * table. A new cell copies the table's colours and padding when it is made. Its font stays the
 * table's until Font() is first called, which copies it. Only row types that repeat per record
 * keep growth and merging; setting any other type clears both, while the Store methods keep
 * whatever a file gives.
 */
#include "table/TableRows.h"

#include "table/RptTable.h"

#include <algorithm>

namespace vevezo {

bool IsLoopRow(EnumGridRowType rowType) {
    return rowType == EnumGridRowType::rtLoopData || rowType == EnumGridRowType::rtLoopSubData;
}

TRptTD::TRptTD(TRptTR* row) : row_(row) {
    const TRptTable* table = row->Table();
    bgColor = table->Color();
    borderColorDark = table->BorderColorDark();
    borderColorLight = table->BorderColorLight();
    cellPadding = table->CellPadding();
}

TRptTable* TRptTD::Table() const {
    return row_->Table();
}

void TRptTD::SetDataType(int value) {
    dataType_ = value;
    // Only a nonzero type touches readOnly; setting the type back to 0 leaves readOnly as it was.
    if (value != 0) {
        readOnly = true;
    }
}

void TRptTD::SetMergeRow(bool value) {
    // The row's type is checked when the flag is set, so this call must come after the row's type
    // is settled.
    mergeRow_ = value && IsLoopRow(row_->RowType());
}

RptFont& TRptTD::Font() {
    if (!font_) {
        font_ = Table()->Font();
    }
    return *font_;
}

const RptFont& TRptTD::ShownFont() const {
    return font_ ? *font_ : Table()->Font();
}

ValueBinding TRptTD::Binding() const {
    return {dataType_, dataSource.isEmpty() ? Table()->DataSource() : dataSource, dataField,
            formatType, format};
}

TRptTD* TRptTR::AddCell(int col) {
    auto cell = std::make_unique<TRptTD>(this);
    cell->col = col;
    cells_.push_back(std::move(cell));
    return cells_.back().get();
}

void TRptTR::SetRowType(EnumGridRowType value) {
    rowType_ = value;
    if (!IsLoopRow(value)) {
        autoHeight_ = false;
        for (const auto& cell : cells_) {
            cell->StoreMergeRow(false);
        }
    }
}

void TRptTR::SetAutoHeight(bool value) {
    autoHeight_ = value && IsLoopRow(rowType_);
}

} // namespace vevezo
