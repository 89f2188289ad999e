// A table's entry in the design XML: its attributes, its columns, and its rows with their cells.
#include "canvas/CanvasTypes.h"
#include "common/Error.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/ScopeGuard.h"
#include "common/Units.h"
#include "data/format/XmlCons.h"
#include "document/FrameXml.h"
#include "table/RptTable.h"
#include "table/TableGrid.h"

#include <QByteArray>

namespace vevezo {

namespace {

// A size or position read from a file: negative sizes are taken as 0.
void ReadSizeAttr(xml::Node node, const char* name, int& value) {
    // The upper bound is kMaxDesignPixels, so an oversized width or height is cut down to it as
    // well.
    ReadClampedAttr(node, name, value, 0, kMaxDesignPixels);
}

// An attribute present with text; empty text counts as absent.
std::optional<QString> GivenAttr(xml::Node node, const char* name) {
    auto text = xml::Attr(node, name);
    // Empty text yields nullopt just as a missing attribute does, so callers such as the RowType,
    // AutoHeight and ScriptType reads parse only non-empty text.
    return text && !text->isEmpty() ? text : std::nullopt;
}

// "Right" or "Center" for a horizontal alignment, "Top" or "Bottom" for a vertical one.
void WriteAlignments(xml::Node node, const TRptTD& cell) {
    // Left alignment and vertical centring are written as nothing; on reading, any word not
    // recognised yields taLeftJustify or tlCenter.
    if (cell.align == taRightJustify) {
        xml::SetAttr(node, "Align", "Right");
    } else if (cell.align == taCenter) {
        xml::SetAttr(node, "Align", "Center");
    }
    if (cell.vAlign == tlTop) {
        xml::SetAttr(node, "VAlign", "Top");
    } else if (cell.vAlign == tlBottom) {
        xml::SetAttr(node, "VAlign", "Bottom");
    }
}

void ReadAlignments(xml::Node node, TRptTD& cell) {
    // The comparison ignores case. Any word but right or center, "left" included, gives
    // taLeftJustify, and an absent attribute leaves the cell's value.
    if (const auto align = xml::Attr(node, "Align")) {
        const QString word = align->toLower();
        cell.align = word == QLatin1String("right")    ? taRightJustify
                     : word == QLatin1String("center") ? taCenter
                                                       : taLeftJustify;
    }
    if (const auto vAlign = xml::Attr(node, "VAlign")) {
        const QString word = vAlign->toLower();
        cell.vAlign = word == QLatin1String("top")      ? tlTop
                      : word == QLatin1String("bottom") ? tlBottom
                                                        : tlCenter;
    }
}

QByteArray SideName(const char* stem, int side) {
    // side is 0-based here while the names are 1-based: side 0 gives BorderStyle1 (top), and side
    // 3 gives BorderWidth4 (bottom).
    return QByteArray(stem) + QByteArray::number(side + 1);
}

void WriteCell(xml::Node node, const TRptTD& cell, const TRptTable& table) {
    xml::SetAttr(node, "Col", cell.col);
    WriteAlignments(node, cell);
    // Spans are kept as further rows or columns, but the file counts the cell's own row too, so
    // rowSpan 2 is written as 3. The qint64 stops the +1 from overflowing int.
    if (cell.rowSpan > 0) {
        xml::SetAttr(node, "RowSpan", qint64(cell.rowSpan) + 1);
    }
    if (cell.colSpan > 0) {
        xml::SetAttr(node, "ColSpan", qint64(cell.colSpan) + 1);
    }
    // Colours and padding are written only where they differ from the table's, because a cell read
    // back starts from the table's values in its constructor.
    if (cell.bgColor != table.Color()) {
        xml::SetAttr(node, "BgColor", ColorToText(cell.bgColor));
    }
    if (cell.borderColorDark != table.BorderColorDark()) {
        xml::SetAttr(node, "BorderColorDark", ColorToText(cell.borderColorDark));
    }
    if (cell.borderColorLight != table.BorderColorLight()) {
        xml::SetAttr(node, "BorderColorLight", ColorToText(cell.borderColorLight));
    }
    for (int side = 0; side < kCellSides; ++side) {
        // Only styles other than psSolid and widths above 1 are written.
        if (cell.borderStyle[side] != psSolid) {
            xml::SetAttr(node, SideName("BorderStyle", side).constData(), cell.borderStyle[side]);
        }
        if (cell.borderWidth[side] > 1) {
            xml::SetAttr(node, SideName("BorderWidth", side).constData(), cell.borderWidth[side]);
        }
    }
    if (cell.cellPadding != table.CellPadding()) {
        xml::SetAttr(node, "CellPadding", cell.cellPadding);
    }
    if (cell.noBorders != 0) {
        xml::SetAttr(node, "NoBorders", cell.noBorders);
    }
    if (cell.shadow) {
        xml::SetBoolAttr(node, "Shadow", true);
    }
    if (cell.readOnly) {
        xml::SetBoolAttr(node, "ReadOnly", true);
    }
    if (cell.MergeRow()) {
        xml::SetBoolAttr(node, "MergeRow", true);
    }
    if (cell.DataType() != 0) {
        xml::SetAttr(node, "DataType", cell.DataType());
    }
    if (!cell.dataSource.isEmpty()) {
        xml::SetAttr(node, "DataSource", cell.dataSource);
    }
    if (!cell.dataField.isEmpty()) {
        xml::SetAttr(node, "DataField", cell.dataField);
    }
    // Format is written only for formatType 2. Reading, however, takes Format for any nonzero
    // type.
    if (cell.formatType != 0) {
        xml::SetAttr(node, "FormatType", cell.formatType);
        if (cell.formatType == 2 && !cell.format.isEmpty()) {
            xml::SetAttr(node, "Format", cell.format);
        }
    }
    if (!cell.imageStretch) {
        // Only the false case is written, as "0"; stretching is the default.
        xml::SetAttr(node, "ImageStretch", "0");
    }
    if (!cell.scriptProc.isEmpty()) {
        xml::SetAttr(node, "ScriptProc", cell.scriptProc);
    }
    if (cell.scriptType != 0) {
        xml::SetAttr(node, "ScriptType", cell.scriptType);
    }
    if (!cell.scriptCode.isEmpty()) {
        xml::SetAttr(node, "ScriptCode", cell.scriptCode);
    }
    // A font of the cell's own goes with the text as a Font child; it is written even without
    // text, so that a bound cell keeps its font.
    if (SameFont(cell.ShownFont(), table.Font())) {
        // When the shown font equals the table's, no Font child is made, so a cell whose own font
        // matches the table's has no font of its own after a reload.
        xml::SetText(node, cell.text);
    } else {
        xml::Node font = xml::AppendElement(node, "Font");
        FontToXml(cell.ShownFont(), font);
        xml::SetText(font, cell.text);
    }
}

void ReadCell(xml::Node node, TRptTD& cell) {
    // Text attributes read through AttrOr keep the cell's current value when they are absent.
    ReadIntAttr(node, "Col", cell.col);
    ReadAlignments(node, cell);
    if (const auto span = xml::Attr(node, "RowSpan")) {
        // The file's count includes the cell itself: RowSpan 3 gives rowSpan 2, and RowSpan 1 or
        // less gives 0 once clamped to 0..kMaxDesignPixels.
        cell.rowSpan = Clamped(qint64(StrictInt(*span)) - 1, 0, kMaxDesignPixels);
    }
    if (const auto span = xml::Attr(node, "ColSpan")) {
        cell.colSpan = Clamped(qint64(StrictInt(*span)) - 1, 0, kMaxDesignPixels);
    }
    ReadColorAttr(node, "BgColor", cell.bgColor);
    ReadColorAttr(node, "BorderColorDark", cell.borderColorDark);
    ReadColorAttr(node, "BorderColorLight", cell.borderColorLight);
    for (int side = 0; side < kCellSides; ++side) {
        // The accepted ranges are 0..255 for styles and 0..0xFFFF for widths; the NoBorders mask
        // below uses 0..0xFFFF too.
        ReadIntAttrIn(node, SideName("BorderStyle", side).constData(), cell.borderStyle[side], 0,
                      255);
        ReadIntAttrIn(node, SideName("BorderWidth", side).constData(), cell.borderWidth[side], 0,
                      0xFFFF);
    }
    ReadClampedAttr(node, "CellPadding", cell.cellPadding, -kMaxDesignPixels, kMaxDesignPixels);
    ReadIntAttrIn(node, "NoBorders", cell.noBorders, 0, 0xFFFF);
    ReadBoolAttr(node, "Shadow", cell.shadow);
    ReadBoolAttr(node, "ReadOnly", cell.readOnly);
    bool mergeRow = false;
    ReadBoolAttr(node, "MergeRow", mergeRow);
    // StoreMergeRow keeps the flag as the file gives it, whatever type the row was stored with.
    cell.StoreMergeRow(mergeRow);
    int dataType = 0;
    ReadIntAttr(node, "DataType", dataType);
    // This comes after ReadOnly is read, so a nonzero DataType makes the cell read-only even when
    // the file says ReadOnly is false.
    cell.SetDataType(dataType);
    cell.dataSource = xml::AttrOr(node, "DataSource", cell.dataSource);
    cell.dataField = xml::AttrOr(node, "DataField", cell.dataField);
    ReadIntAttr(node, "FormatType", cell.formatType);
    if (cell.formatType != 0) {
        cell.format = xml::AttrOr(node, "Format", cell.format);
    }
    // Any text but a false one leaves pictures stretched.
    if (const auto stretch = xml::Attr(node, "ImageStretch")) {
        // Text that is not a number falls back to 1, so only a number equal to 0 turns stretching
        // off: "0" is false, while "2" or "yes" is true.
        cell.imageStretch = TryStrictInt(*stretch).value_or(1) != 0;
    }
    cell.scriptProc = xml::AttrOr(node, "ScriptProc", cell.scriptProc);
    if (const auto type = GivenAttr(node, "ScriptType")) {
        cell.scriptType = StrictInt(*type);
    }
    cell.scriptCode = xml::AttrOr(node, "ScriptCode", cell.scriptCode);
    // Empty element text keeps the cell's current text.
    if (const QString text = xml::Text(node); !text.isEmpty()) {
        cell.text = text;
    }
    if (const xml::Node font = xml::Child(node, "Font")) {
        // Font() first copies the table's font into the cell, and the child is then read over that
        // copy.
        FontFromXml(cell.Font(), font);
    }
}

} // namespace

void TRptTable::WriteXml(xml::Node node) const {
    // Writes the table's attributes, then a ColGroup, an optional Font, and one TR per row holding
    // its TD cells in stored order.
    xml::SetAttr(node, "ID", Name());
    xml::SetAttr(node, "AbsoluteLeft", Left());
    xml::SetAttr(node, "AbsoluteTop", Top());
    xml::SetAttr(node, "AbsoluteWidth", Width());
    xml::SetAttr(node, "AbsoluteHeight", Height());
    // AlignPos is left out for alNone; reading falls back to the value 0 when it is absent.
    if (Align() != TAlign::alNone) {
        xml::SetAttr(node, "AlignPos", Align());
    }
    WriteFrameXml(node, {border_, borderStyle_, borderWidth_, color_, borderColor_,
                         borderColorDark_, borderColorLight_});
    xml::SetAttr(node, "CellSpacing", cellSpacing_);
    xml::SetAttr(node, "CellPadding", cellPadding_);
    // PageStyle is written only when it differs from the default; on reading, an absent PageStyle
    // resets the value to kDefaultPageStyle.
    if (pageStyle_ != kDefaultPageStyle) {
        xml::SetAttr(node, "PageStyle", SetToText(static_cast<quint32>(pageStyle_), false));
    }
    if (dataType_ != 0) {
        xml::SetAttr(node, "DataType", dataType_);
    }
    if (!dataSource_.isEmpty()) {
        xml::SetAttr(node, "DataSource", dataSource_);
    }
    if (isMain_) {
        xml::SetBoolAttr(node, "IsMain", true);
    }
    if (replace_) {
        xml::SetBoolAttr(node, "Replace", true);
    }

    // ColGroup is written even when there are no columns, because ReadXml looks for it first.
    xml::Node columns = xml::AppendElement(node, "ColGroup");
    xml::SetAttr(columns, "Count", ColumnCount());
    for (int j = 0; j < ColumnCount(); ++j) {
        // Column attributes are 1-based: column 0 is written as Col1.
        xml::SetAttr(columns, ("Col" + QByteArray::number(j + 1)).constData(), columnWidths_[j]);
    }
    if (!IsDefaultFont(font_)) {
        FontToXml(font_, xml::AppendElement(node, "Font"));
    }
    for (const auto& row : rows_) {
        xml::Node tr = xml::AppendElement(node, "TR");
        xml::SetAttr(tr, "Height", row->height);
        // RowType is left out for rtNormal; on reading, an absent type is stored as 0.
        if (row->RowType() != EnumGridRowType::rtNormal) {
            xml::SetAttr(tr, "RowType", row->RowType());
        }
        if (row->AutoHeight()) {
            xml::SetBoolAttr(tr, "AutoHeight", true);
        }
        for (const auto& cell : row->Cells()) {
            WriteCell(xml::AppendElement(tr, "TD"), *cell, *this);
        }
    }
}

void TRptTable::ReadTableAttributes(xml::Node node) {
    // Left and top fall back to 0 when absent, while width and height start from the table's
    // current size.
    int left = 0;
    int top = 0;
    int width = Width();
    int height = Height();
    ReadClampedAttr(node, "AbsoluteLeft", left, -kMaxDesignPixels, kMaxDesignPixels);
    ReadClampedAttr(node, "AbsoluteTop", top, -kMaxDesignPixels, kMaxDesignPixels);
    ReadSizeAttr(node, "AbsoluteWidth", width);
    ReadSizeAttr(node, "AbsoluteHeight", height);
    SetGeometry(left, top, width, height);
    int align = 0;
    ReadIntAttr(node, "AlignPos", align);
    SetAlign(static_cast<TAlign>(align));
    ReadFrameXml(node, {border_, borderStyle_, borderWidth_, color_, borderColor_, borderColorDark_,
                        borderColorLight_});
    ReadClampedAttr(node, "CellSpacing", cellSpacing_, -kMaxDesignPixels, kMaxDesignPixels);
    ReadClampedAttr(node, "CellPadding", cellPadding_, -kMaxDesignPixels, kMaxDesignPixels);
    ReadIntAttr(node, "DataType", dataType_);
    dataSource_ = xml::AttrOr(node, "DataSource", dataSource_);
    const auto pageStyle = xml::Attr(node, "PageStyle");
    pageStyle_ = pageStyle ? static_cast<int>(SetFromText(*pageStyle)) : kDefaultPageStyle;
    bool isMain = false;
    ReadBoolAttr(node, "IsMain", isMain);
    SetMainFlag(isMain);
    // replace_ is cleared first, so that a missing Replace reads as false.
    replace_ = false;
    ReadBoolAttr(node, "Replace", replace_);
}

void TRptTable::ReadRows(xml::Node node) {
    // Each TR appends a row, and its type and growth go through Store, so a growth flag on a row
    // that does not repeat survives the read.
    for (const xml::Node tr : xml::Children(node, "TR")) {
        TRptTR* row = AddRow();
        int rowType = 0;
        if (const auto type = GivenAttr(tr, "RowType")) {
            rowType = StrictInt(*type);
        }
        bool autoHeight = false;
        if (const auto grows = GivenAttr(tr, "AutoHeight")) {
            autoHeight = StrictInt(*grows) != 0;
        }
        row->Store(rowType, autoHeight);
        std::optional<int> cellHeight;
        for (const xml::Node td : xml::Children(tr, "TD")) {
            // The column given here is replaced by the Col attribute that ReadCell reads.
            TRptTD* cell = row->AddCell(0);
            ReadCell(td, *cell);
            // The first cell without a row span that carries a Height gives the fallback height.
            // Spanned cells are skipped because their height covers several rows. For example,
            // cells (RowSpan 2, Height 50) then (Height 30) give 30.
            if (!cellHeight && cell->rowSpan == 0) {
                if (const auto height = xml::Attr(td, "Height")) {
                    cellHeight = Clamped(StrictInt(*height), 0, kMaxDesignPixels);
                }
            }
        }
        // The fallback is 20 when no cell gives a height; the TR's own Height attribute, written
        // for every row, is read over it.
        row->height = cellHeight.value_or(20);
        ReadSizeAttr(tr, "Height", row->height);
    }
}

void TRptTable::ReadXml(xml::Node node) {
    const xml::Node columns = xml::Child(node, "ColGroup");
    int count = 0;
    ReadIntAttr(columns, "Count", count);
    // The column count is checked before ClearGrid, so a count that is too large throws with the
    // table still unchanged.
    if (count > kMaxTableColumns) {
        throw Error(QString::fromUtf8(msg::TooManyColumns).arg(count).arg(kMaxTableColumns));
    }
    ClearGrid();
    const int remembered = Width();
    std::vector<int> widths;
    for (int j = 0; j < count; ++j) {
        // A column whose attribute is absent gets width 2.
        int width = 2;
        ReadSizeAttr(columns, ("Col" + QByteArray::number(j + 1)).constData(), width);
        widths.push_back(width);
    }
    SetColumnWidths(std::move(widths));

    {
        // reading_ is set for the whole block that reads attributes, font and rows and normalizes
        // the grid.
        const ValueScope reading(reading_, true);
        ReadTableAttributes(node);
        if (const xml::Node font = xml::Child(node, "Font")) {
            FontFromXml(font_, font);
        }
        ReadRows(node);
        // The grid is normalized only after every row and cell has been read.
        NormalizeGrid(*this);
        // The width the columns and the table's margins give.
        const int total = GridWidth();
        // When the columns' total differs from the width held before reading, a width of 0 takes
        // the columns' total. Otherwise the table takes the width that ScaleColumns returns after
        // fitting the columns to the remembered width.
        if (remembered != total) {
            SetGeometry(Left(), Top(), remembered == 0 ? total : ScaleColumns(remembered, total),
                        Height());
        }
    }
    // Cells are updated after the reading block has ended.
    UpdateAllCells();
}

QString TRptTable::XSLContent() const {
    xml::Document document;
    xml::Node table = document.CreateElement(QStringLiteral("Table"));
    WriteXml(table);
    // The table's entry as a serialized Table element, made by the same WriteXml used for files.
    return xml::Serialize(table);
}

void TRptTable::SetXSLContent(const QString& text) {
    xml::Document document;
    // Text that does not parse, or that has no root element, is ignored.
    if (!document.LoadXML(text) || !document.Root()) {
        return;
    }
    // A content that does not read (a malformed number) leaves the table as it was: it is tried
    // on a table of the same size first.
    TRptTable trial(nullptr);
    {
        const ValueScope reading(trial.reading_, true);
        // The trial takes this table's bounds while reading_ is set on it.
        trial.SetBounds(Bounds());
    }
    try {
        trial.ReadXml(document.Root());
    } catch (const Error&) {
        return;
    }
    ReadXml(document.Root());
}

} // namespace vevezo
