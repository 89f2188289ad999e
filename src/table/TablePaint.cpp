// How a table draws itself onto a page: all its rows at their design places, or one page of
// the rows of a main table split by its height.
#include "common/Numbers.h"
#include "common/Units.h"
#include "common/VariantType.h"
#include "data/ValueText.h"
#include "document/RptDesigner.h"
#include "document/ScriptedDraw.h"
#include "pages/canvas/Canvas.h"
#include "pages/canvas/ElementFrame.h"
#include "pages/canvas/ElementText.h"
#include "table/RptTable.h"
#include "table/TableCellText.h"
#include "table/TablePaging.h"

#include <QByteArray>

namespace vevezo {

namespace {

// A design length on the device, rounded; unchanged at scale 1.
int Scaled(qint64 value, double scale) {
    return scale == 1.0 ? static_cast<int>(value) : RoundToInt(static_cast<double>(value) * scale);
}

// One drawing of a table onto a page canvas.
class TableDrawing {
public:
    TableDrawing(const TRptTable& table, Canvas& canvas, const PageRendering& rendering)
        : table_(table), canvas_(canvas), r_(rendering),
          x_(Scaled(qint64(table.Left()) + rendering.offsetX + 1, rendering.scaleX)),
          y_(Scaled(qint64(table.Top()) + rendering.offsetY + 1, rendering.scaleY)) {}

    // Every cell at its place, and the frame.
    void Whole() {
        for (const auto& row : table_.Rows()) {
            for (const auto& cell : row->Cells()) {
                Cell(*cell, OnDevice(cell->cellRect), r_.record, 0);
            }
        }
        Frame(table_.FrameRect());
    }

    // Rows first .. last from the top of the table, cut at the control's bottom.
    void Rows(int first, int last) {
        const qint64 b = table_.Border();
        const qint64 s = table_.CellSpacing();
        const qint64 clip = qint64(table_.Height()) - (b + s) - 1;
        qint64 y = b + s;
        const auto& rows = table_.Rows();
        for (int i = std::max(first, 0); i <= last && i < table_.RowCount(); ++i) {
            for (const auto& cell : rows[i]->Cells()) {
                const PixelRect& design = cell->cellRect;
                const qint64 bottom = std::min<qint64>(y + design.Height(), clip);
                Cell(*cell, OnDevice(design.left, y, design.right, bottom), r_.record, 0);
            }
            y += rows[i]->height + s;
        }
        const qint64 right = 2 * b + (table_.ColumnCount() + 1) * s + WidthsSum();
        Frame({0, 0, Clamped(right, 0, kMaxDesignPixels), Clamped(y + b, 0, kMaxDesignPixels)});
    }

private:
    qint64 WidthsSum() const {
        qint64 sum = 0;
        for (const int width : table_.ColumnWidths()) {
            sum += width;
        }
        return sum;
    }

    PixelRect OnDevice(qint64 left, qint64 top, qint64 right, qint64 bottom) const {
        return PixelRect{Scaled(left, r_.scaleX), Scaled(top, r_.scaleY), Scaled(right, r_.scaleX),
                         Scaled(bottom, r_.scaleY)}
            .Moved(x_, y_);
    }
    PixelRect OnDevice(const PixelRect& r) const {
        return OnDevice(r.left, r.top, r.right, r.bottom);
    }

    void Frame(const PixelRect& design) {
        if (table_.Border() > 0) {
            DrawFrame(canvas_, OnDevice(design),
                      {table_.BorderColor(), table_.BorderStyle(), table_.BorderWidth()});
        }
    }

    // The four sides, each in its own style and width: top and left in the dark colour, right
    // and bottom in the light one; a wide side keeps inside the rectangle by half its width.
    void Sides(const TRptTD& cell, const PixelRect& r) {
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

    void Cell(const TRptTD& cell, PixelRect r, int record, int nested) {
        CanvasStateGuard guard(canvas_);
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
            cell.DataType() != 0 && r_.lookup
                ? r_.lookup(&table_, mmGrid, cell.Binding(), {record, nested})
                : QVariant(cell.text);
        const int inset =
            Clamped(qint64(cell.cellPadding) + 1, -kMaxDesignPixels, kMaxDesignPixels);
        r = r.Shrunk(inset, inset);
        if (const auto script =
                SelectElementScript(cell.scriptProc, cell.scriptType, cell.scriptCode, r_.page)) {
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
        // Pictures are drawn by the picture codec; other values as their text.
        if (!value || IsPictureValue(*value)) {
            return;
        }
        const QString text = ValueText(*value);
        if (!text.isEmpty()) {
            DrawElementText(canvas_, r, text, {cell.align, cell.vAlign, false, cell.shadow});
        }
    }

    const TRptTable& table_;
    Canvas& canvas_;
    const PageRendering& r_;
    int x_;
    int y_;
};

} // namespace

void TRptTable::Render(Canvas& canvas, const PageRendering& rendering) {
    TableDrawing drawing(*this, canvas, rendering);
    const auto* info = dynamic_cast<const TPageInfo*>(rendering.data);
    // A page of a table split by its height shows its rows; any other page the whole table
    // (pages of data come with the data expansion).
    if (IsMain() && info && !info->isDataPage) {
        drawing.Rows(info->rows.first, info->rows.last);
    } else {
        drawing.Whole();
    }
}

} // namespace vevezo
