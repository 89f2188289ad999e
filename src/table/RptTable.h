#pragma once

#include "canvas/PixelRect.h"
#include "canvas/RptFont.h"
#include "common/Color.h"
#include "document/RptElement.h"
#include "table/TableRows.h"

#include <QVariantList>
#include <memory>
#include <vector>
#include <vevezo/RptElements.h>

namespace vevezo {

class Canvas;

// Which rows a table repeats on every page; bits of the page style set (1 << member).
enum TGridPageStyle : int { gpsHeader = 0, gpsFooter = 1 };
inline constexpr int kDefaultPageStyle = 1 << gpsHeader;

// The most columns a table has: beyond it a design is refused rather than allocated.
inline constexpr int kMaxTableColumns = 4096;

// A grid of columns of fixed widths and rows of given heights whose cells may span several of
// each. It shows fixed content, or, as the page's main element, flows over pages (split by the
// height of its control when it has no data source). Geometry is in design pixels in the
// table's own coordinates: with Border B and CellSpacing S, column c starts at
// B + S + sum over j < c of (width j + S), and each row S below the one above.
class TRptTable : public TRptElement, public IRptTable {
    Q_OBJECT
    Q_PROPERTY(int Border READ Border WRITE SetBorder)
    Q_PROPERTY(int BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int BorderColorDark READ BorderColorDark WRITE SetBorderColorDark)
    Q_PROPERTY(int BorderColorLight READ BorderColorLight WRITE SetBorderColorLight)
    Q_PROPERTY(int CellPadding READ CellPadding WRITE SetCellPadding)
    Q_PROPERTY(int CellSpacing READ CellSpacing WRITE SetCellSpacing)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Replace READ Replace WRITE SetReplace)
    Q_PROPERTY(int PageStyle READ PageStyle WRITE SetPageStyle)
    Q_PROPERTY(int DataType READ DataType WRITE SetDataType)
    Q_PROPERTY(QString DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString XSLContent READ XSLContent WRITE SetXSLContent)
    Q_PROPERTY(QVariantList ColumnWidths READ ColumnWidthList)
    Q_INTERFACES(vevezo::IRptTable)

public:
    explicit TRptTable(TRptDesigner* page);
    ~TRptTable() override;

    MotherType ElementType() const override { return MotherType::mmGrid; }
    const char* XmlTag() const override { return "table"; }
    // TableXml.cpp: the table's entry, and the same content as the text of a "Table" element.
    void WriteXml(xml::Node node) const override;
    void ReadXml(xml::Node node) override;
    QString XSLContent() const;
    // Text that does not parse changes nothing.
    void SetXSLContent(const QString& text);

    bool IsMain() const override { return isMain_; }
    void SetMainFlag(bool value) override { isMain_ = value; }

    // TablePaint.cpp
    void Render(Canvas& canvas, const PageRendering& rendering) override;
    // TablePaging.cpp
    bool PlanPages(const PagePlanning& planning) override;
    QString PagingSource() const override { return dataSource_; }
    void ListBindings(std::vector<BoundReference>& into) const override;

    // --- fields ------------------------------------------------------------------------------
    int Border() const { return border_; }
    void SetBorder(int value);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value) { borderColor_ = value; }
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int value) { borderStyle_ = value; }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    TColor BorderColorDark() const { return borderColorDark_; }
    void SetBorderColorDark(TColor value) { borderColorDark_ = value; }
    TColor BorderColorLight() const { return borderColorLight_; }
    void SetBorderColorLight(TColor value) { borderColorLight_ = value; }
    int CellPadding() const { return cellPadding_; }
    void SetCellPadding(int value);
    int CellSpacing() const { return cellSpacing_; }
    void SetCellSpacing(int value);
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    const RptFont& Font() const { return font_; }
    void SetFont(const RptFont& font) { font_ = font; }
    bool Replace() const { return replace_; }
    void SetReplace(bool value) { replace_ = value; }
    // Bits of TGridPageStyle members.
    int PageStyle() const { return pageStyle_; }
    void SetPageStyle(int value) { pageStyle_ = value; }
    bool Repeats(TGridPageStyle member) const { return (pageStyle_ >> member) & 1; }
    int DataType() const { return dataType_; }
    void SetDataType(int value) { dataType_ = value; }
    QString DataSource() const override { return dataSource_; }
    void SetDataSource(const QString& value) { dataSource_ = value; }
    // The designer's vertical scroll position, taken off every y of a cell's content.
    int ScrollOffset() const { return scrollOffset_; }
    void SetScrollOffset(int value) { scrollOffset_ = value; }

    // --- grid --------------------------------------------------------------------------------
    const std::vector<std::unique_ptr<TRptTR>>& Rows() const { return rows_; }
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    int RowHeight(int row) const override;
    EnumGridRowType RowType(int row) const override;
    TRptTR* AddRow();
    const std::vector<int>& ColumnWidths() const { return columnWidths_; }
    int ColumnCount() const override { return static_cast<int>(columnWidths_.size()); }
    int ColumnWidth(int column) const override;
    // Widths below 0 are taken as 0, above the design bound as the bound.
    void SetColumnWidths(std::vector<int> widths);
    // A new grid of equal columns filling the table's width, every cell with the defaults.
    void CreateGrid(int rows, int columns);
    void ClearGrid();

    // --- geometry (TableGeometry.cpp) ---------------------------------------------------------
    // The left edge of a column; an index beyond the last column is the last column.
    int ColumnLeft(int col) const;
    // The tops of all rows, each S below the one above.
    void UpdateRowTops();
    // Places a cell: its left, width and rectangle, spans cut to the grid.
    void UpdateCellGeometry(TRptTD& cell);
    void UpdateAllCells();
    // The cell's rectangle moved up by the scroll position and shrunk by its padding + 1.
    PixelRect CellContentRect(const TRptTD& cell) const;
    // B + sum of (height + S) + S + B.
    int ContentHeight() const;
    // The width the columns give: 2B + (n + 1)S + sum of widths + 1.
    int GridWidth() const;
    // The frame: the table's rectangle less a pixel at the right and bottom, as deep as its rows
    // when it has some.
    PixelRect FrameRect() const;
    // Fits the columns to a new width from an old one; answers the width (raised to the least the
    // columns need).
    int ScaleColumns(int newWidth, int oldWidth);
    // Fits the rows to a new height from an old one; a main table without data source only
    // moves them unless `asked`.
    void ScaleRows(int newHeight, int oldHeight, bool asked);

    // The column widths as a list, for late-bound callers.
    QVariantList ColumnWidthList() const;

protected:
    QRect ResizedBounds(const QRect& old, const QRect& wanted) override;

private:
    // The left edge of every column, unbounded.
    std::vector<qint64> ColumnLefts() const;
    // Places a cell of the row at `index`.
    void PlaceCell(TRptTD& cell, int index, const std::vector<qint64>& lefts);
    // TableXml.cpp
    void ReadTableAttributes(xml::Node node);
    void ReadRows(xml::Node node);

    int border_ = 1;
    TColor borderColor_ = clGray;
    int borderStyle_ = 0;
    int borderWidth_ = 1;
    TColor borderColorDark_ = clGray;
    TColor borderColorLight_ = clSilver;
    int cellPadding_ = 1;
    int cellSpacing_ = 0;
    TColor color_ = clWhite;
    RptFont font_;
    bool isMain_ = false;
    bool replace_ = false;
    int pageStyle_ = kDefaultPageStyle;
    int dataType_ = 0;
    QString dataSource_;
    int scrollOffset_ = 0;
    bool reading_ = false;
    std::vector<int> columnWidths_;
    std::vector<std::unique_ptr<TRptTR>> rows_;
};

} // namespace vevezo
