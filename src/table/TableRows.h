#pragma once

#include "canvas/PixelRect.h"
#include "canvas/RptFont.h"
#include "common/Color.h"
#include "data/sources/ValueBinding.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>
#include <vevezo/Enums.h>

namespace vevezo {

class TRptTable;
class TRptTR;

// Whether a row type repeats per record or nested record (and may grow with its content).
bool IsLoopRow(EnumGridRowType rowType);

// The sides of a cell, numbered as in the files: 1 top, 2 left, 3 right, 4 bottom. A side's bit
// in NoBorders is 1 << (side - 1).
inline constexpr int kCellSides = 4;

// One cell of a table, kept at the top-left position of the area it covers; the positions its
// spans cover hold no cell. A new cell takes the table's background, side colours and padding.
class TRptTD {
public:
    explicit TRptTD(TRptTR* row);

    TRptTR* Row() const { return row_; }
    TRptTable* Table() const;

    int col = 0;
    int colSpan = 0; // further columns covered
    int rowSpan = 0; // further rows covered
    int align = 0;   // TAlignment
    int vAlign = 1;  // TTextLayout
    TColor bgColor;
    TColor borderColorDark;
    TColor borderColorLight;
    std::array<int, kCellSides> borderStyle{}; // TPenStyle, psSolid
    std::array<int, kCellSides> borderWidth{1, 1, 1, 1};
    int noBorders = 0;
    int cellPadding;
    QString text;
    bool shadow = false;
    bool readOnly = false;
    QString dataSource;
    QString dataField;
    int formatType = 0;
    QString format;
    bool imageStretch = true;
    QString scriptProc;
    int scriptType = 0;
    QString scriptCode;
    // Placed by the table's geometry: the horizontal extent and the rectangle in table
    // coordinates.
    int left = 0;
    int width = 0;
    PixelRect cellRect{0, 0, 2, 20};

    int DataType() const { return dataType_; }
    // Binding makes the cell read-only.
    void SetDataType(int value);
    // Merging applies to cells of rows repeated per record only; elsewhere it stays off.
    bool MergeRow() const { return mergeRow_; }
    void SetMergeRow(bool value);
    // Stores the flag as a file gives it, whatever the row.
    void StoreMergeRow(bool value) { mergeRow_ = value; }

    // The cell's own font, or none when it shows the table's.
    const std::optional<RptFont>& OwnFont() const { return font_; }
    // The cell's own font, made on first use as a copy of the table's.
    RptFont& Font();
    void SetFont(const RptFont& font) { font_ = font; }
    // The font the cell shows: its own or the table's.
    const RptFont& ShownFont() const;

    // The cell's binding; an empty source is the table's.
    ValueBinding Binding() const;

private:
    TRptTR* row_;
    int dataType_ = 0;
    bool mergeRow_ = false;
    std::optional<RptFont> font_;
};

// One row of a table: its cells in column order, its type, height and place.
class TRptTR {
public:
    explicit TRptTR(TRptTable* table) : table_(table) {}

    TRptTable* Table() const { return table_; }
    std::vector<std::unique_ptr<TRptTD>>& Cells() { return cells_; }
    const std::vector<std::unique_ptr<TRptTD>>& Cells() const { return cells_; }
    // Appends a cell with the table's defaults at the column.
    TRptTD* AddCell(int col);

    int top = 0; // derived: the row's top edge in table coordinates
    int height = 20;

    EnumGridRowType RowType() const { return rowType_; }
    // Any other type than a repeated one clears the growth and the merging of the row's cells.
    void SetRowType(EnumGridRowType value);
    bool AutoHeight() const { return autoHeight_; }
    // Growing with the content applies to rows repeated per record only.
    void SetAutoHeight(bool value);
    // Stores type and growth as a file gives them (a type of no known kind included).
    void Store(int rowType, bool autoHeight) {
        rowType_ = static_cast<EnumGridRowType>(rowType);
        autoHeight_ = autoHeight;
    }

private:
    TRptTable* table_;
    std::vector<std::unique_ptr<TRptTD>> cells_;
    EnumGridRowType rowType_ = EnumGridRowType::rtNormal;
    bool autoHeight_ = false;
};

} // namespace vevezo
