// How a table draws itself onto a page: all its rows at their design places, or one page of
// the rows of a main table split by its height.
#include "canvas/Canvas.h"
#include "canvas/ElementFrame.h"
#include "canvas/ElementText.h"
#include "common/Numbers.h"
#include "common/Units.h"
#include "common/VariantType.h"
#include "data/format/ValueText.h"
#include "document/RptDesigner.h"
#include "document/ScriptedDraw.h"
#include "table/CellPicture.h"
#include "table/RptTable.h"
#include "table/TableCellText.h"
#include "table/TableDrawing.h"
#include "table/TablePaging.h"

#include <QByteArray>

namespace vevezo {

TableDrawing::TableDrawing(const TRptTable& table, Canvas& canvas, const PageRendering& rendering)
    : table_(table), canvas_(canvas), r_(rendering),
      x_(Scaled(qint64(table.Left()) + rendering.offsetX + 1, rendering.scaleX)),
      y_(Scaled(qint64(table.Top()) + rendering.offsetY + 1, rendering.scaleY)) {}

int TableDrawing::ScaledX(qint64 value) const {
    return Scaled(value, r_.scaleX);
}

int TableDrawing::ScaledY(qint64 value) const {
    return Scaled(value, r_.scaleY);
}

void TableDrawing::Whole() {
    for (const auto& row : table_.Rows()) {
        for (const auto& cell : row->Cells()) {
            Cell(*cell, OnDevice(cell->cellRect), {r_.record, 0});
        }
    }
    Frame(table_.FrameRect());
}

void TableDrawing::Rows(int first, int last) {
    const qint64 b = table_.Border();
    const qint64 s = table_.CellSpacing();
    const qint64 clip = qint64(table_.Height()) - (b + s) - 1;
    qint64 y = b + s;
    const auto& rows = table_.Rows();
    for (int i = std::max(first, 0); i <= last && i < table_.RowCount(); ++i) {
        for (const auto& cell : rows[i]->Cells()) {
            const PixelRect& design = cell->cellRect;
            const qint64 bottom = std::min<qint64>(y + design.Height(), clip);
            Cell(*cell, OnDevice(design.left, y, design.right, bottom), {r_.record, 0});
        }
        y += rows[i]->height + s;
    }
    Frame({0, 0, Clamped(table_.GridWidth() - 1, 0, kMaxDesignPixels),
           Clamped(y + b, 0, kMaxDesignPixels)});
}

PixelRect TableDrawing::OnDevice(qint64 left, qint64 top, qint64 right, qint64 bottom) const {
    return PixelRect{ScaledX(left), ScaledY(top), ScaledX(right), ScaledY(bottom)}.Moved(x_, y_);
}

PixelRect TableDrawing::OnDevice(const PixelRect& r) const {
    return OnDevice(r.left, r.top, r.right, r.bottom);
}

void TableDrawing::Frame(const PixelRect& design) {
    if (table_.Border() > 0) {
        DeviceFrame(OnDevice(design));
    }
}

void TableDrawing::DeviceFrame(const PixelRect& r) {
    DrawFrame(canvas_, r, {table_.BorderColor(), table_.BorderStyle(), table_.BorderWidth()});
}

// The four sides, each in its own style and width: top and left in the dark colour, right and
// bottom in the light one; a wide side keeps inside the rectangle by half its width.
void TableDrawing::Sides(const TRptTD& cell, const PixelRect& r) {
    for (int side = 0; side < kCellSides; ++side) {
        if (cell.noBorders & (1 << side)) {
            continue;
        }
        const int width = cell.borderWidth[side];
        const PixelRect line = width > 1 ? r.Shrunk(width / 2, width / 2) : r;
        const bool dark = side < 2;
        canvas_.Pen().Assign({dark ? cell.borderColorDark : cell.borderColorLight,
                              cell.borderStyle[side], width, pmCopy});
        const bool vertical = side == 1 || side == 2;
        const int x = side == 2 ? line.right : line.left;
        const int y = side == 3 ? line.bottom : line.top;
        canvas_.MoveTo(x, y);
        canvas_.LineTo(vertical ? x : line.right, vertical ? line.bottom : y);
    }
}

void TableDrawing::Cell(const TRptTD& cell, PixelRect r, RecordPosition at,
                        std::optional<QVariant> given) {
    // Every cell sets the font, pen and brush it draws with; the table's drawing as a whole
    // keeps the canvas's state (Render), and a cell's script gets a state of its own.
    canvas_.Font().Assign(cell.ShownFont());
    canvas_.Pen().SetWidth(1);
    canvas_.Brush().SetColor(cell.bgColor);
    canvas_.Brush().SetStyle(bsSolid);
    if (r_.scaleY != 1.0 && r_.page) {
        RptFont font = canvas_.Font().Value();
        r_.page->AdjustFontToDevice(font, canvas_.Device());
        canvas_.Font().Assign(font);
    }
    // Pages are white already.
    if (ColorToRGB(cell.bgColor) != clWhite) {
        canvas_.FillRect(r);
    }
    Sides(cell, r);
    std::optional<QVariant> value =
        given ? std::move(given) : CellValue(table_, cell, r_.lookup, at);
    const int inset = Clamped(qint64(cell.cellPadding) + 1, -kMaxDesignPixels, kMaxDesignPixels);
    r = r.Shrunk(inset, inset);
    std::optional<CanvasStateGuard> scripted;
    if (const auto script =
            SelectElementScript(cell.scriptProc, cell.scriptType, cell.scriptCode, r_.page)) {
        scripted.emplace(canvas_);
        ScriptedDrawRequest request;
        request.script = *script;
        request.value = *value;
        request.binding = cell.Binding();
        request.rect = r;
        request.canvas = &canvas_;
        request.scaleX = r_.scaleX;
        request.scaleY = r_.scaleY;
        request.element = const_cast<TRptTable*>(&table_);
        request.page = r_.page;
        QString errors;
        value = RunElementScript(request, errors);
    }
    if (!value) {
        return;
    }
    if (IsPictureValue(*value)) {
        DrawCellPicture(canvas_, r, cell, *value);
        return;
    }
    const QString text = ValueText(*value);
    if (!text.isEmpty()) {
        DrawElementText(canvas_, r, text, {cell.align, cell.vAlign, false, cell.shadow});
    }
}

void TRptTable::Render(Canvas& canvas, const PageRendering& rendering) {
    CanvasStateGuard guard(canvas);
    TableDrawing drawing(*this, canvas, rendering);
    const auto* info = dynamic_cast<const TPageInfo*>(rendering.data);
    // A page of a table split by its height shows its rows, a page planned over data its
    // records; any other page the whole table.
    if (IsMain() && info && !info->isDataPage) {
        drawing.Rows(info->rows.first, info->rows.last);
    } else if (IsMain() && info && !DataSource().isEmpty()) {
        drawing.DataPage(*info);
    } else {
        drawing.Whole();
    }
}

} // namespace vevezo
