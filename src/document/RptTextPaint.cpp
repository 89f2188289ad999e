// How a text element paints itself on the design surface and draws itself onto pages.
#include "canvas/Canvas.h"
#include "canvas/ElementFrame.h"
#include "canvas/ElementText.h"
#include "common/Numbers.h"
#include "common/VariantType.h"
#include "data/format/ValueText.h"
#include "document/RptDesigner.h"
#include "document/RptText.h"

namespace vevezo {

// Gathers the element's five data settings into the one binding that the source lookup, the script
// request and ListBindings all pass on.
ValueBinding TRptText::Binding() const {
    return {dataType_, dataSource_, dataField_, formatType_, format_};
}

// Only a bound element (dataType_ other than rdtNone) adds itself, under its name, so plain text
// elements never show up in the list.
void TRptText::ListBindings(std::vector<BoundReference>& into) const {
    if (dataType_ != rdtNone) {
        into.push_back({Name(), Binding()});
    }
}

// The solid brush in color_ set here is what the later FillRect calls paint with, and
// PaintOnSurface switches it to white and back.
void TRptText::SelectTools(Canvas& canvas) const {
    canvas.Font().Assign(font_);
    canvas.Pen().SetWidth(1);
    canvas.Brush().SetColor(color_);
    canvas.Brush().SetStyle(bsSolid);
}

FrameStyle TRptText::Frame() const {
    return {borderColor_, borderStyle_, borderWidth_};
}

std::optional<ElementScript> TRptText::SelectedScript(const TRptDesigner* page) const {
    return SelectElementScript(scriptProc_, scriptType_, scriptCode_, page);
}

// The request also carries the rect inside border and padding, so a script draws in the same area
// as the text. The run's errors go into lastScriptErrors_. Nothing comes back when the script drew
// the element itself, and the caller then draws no text.
std::optional<QString> TRptText::RunScript(const ElementScript& script, const QVariant& value,
                                           Canvas& canvas, const PixelRect& rect, double sx,
                                           double sy, TRptDesigner* page) {
    ScriptedDrawRequest request;
    request.script = script;
    request.value = value;
    request.binding = Binding();
    request.rect = rect;
    request.canvas = &canvas;
    request.scaleX = sx;
    request.scaleY = sy;
    request.element = this;
    request.page = page;
    const std::optional<QVariant> shown = RunElementScript(request, lastScriptErrors_);
    return shown ? std::optional<QString>(ValueText(*shown)) : std::nullopt;
}

void TRptText::DrawValue(Canvas& canvas, const PixelRect& rect, const QString& text,
                         bool greyBackground) const {
    // Empty text draws nothing at all, so neither the grey background nor the shadow appears.
    if (!text.isEmpty()) {
        DrawElementText(canvas, rect, text, {alignment_, vAlign_, greyBackground, shadow_});
    }
}

// Paints in the element's own coordinates starting at 0,0. The rect shrinks by 1, then by border_,
// then by padding_ + 1. For example, border 2 and padding 3 put the text 1 + 2 + 4 pixels in from
// each side.
void TRptText::PaintOnSurface(Canvas& canvas) {
    lastScriptErrors_.clear();
    CanvasStateGuard guard(canvas);
    TRptDesigner* page = Page();
    PixelRect r = PixelRect{0, 0, Width(), Height()}.Shrunk(1, 1);
    SelectTools(canvas);
    canvas.SetOpaqueText(!transparent_);
    // An opaque element is first filled white under its frame. The brush goes back to color_ so
    // that only the area inside the border gets the element's color.
    if (!transparent_) {
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect(r);
        canvas.Brush().SetColor(color_);
    }
    if (border_ > 0) {
        // The outline keeps inside the element's right and bottom edges.
        DrawFrame(canvas, {r.left, r.top, r.right - 1, r.bottom - 1}, Frame());
        r = r.Shrunk(border_, border_);
    }
    if (!transparent_) {
        canvas.FillRect(r);
    }
    DrawSideLines(canvas, r, borders_, borderColorDark_, borderColorLight_);

    QVariant value = text_;
    // A bound element shows a placeholder. Only outside show-source mode is it replaced by the
    // preview row's value, and an empty value keeps the placeholder.
    if (dataType_ != rdtNone) {
        value = BindingPlaceholder(dataType_, dataField_);
        if (page && !page->ShowSource()) {
            const QVariant data = page->SourceValue(Binding(), {page->PreviewRow(), 0});
            if (!IsEmpty(data)) {
                value = data;
            }
        }
    }
    r = r.Shrunk(padding_ + 1, padding_ + 1);

    std::optional<QString> shown = ValueText(value);
    if (const auto script = SelectedScript(page)) {
        // In show-source mode the script's text is shown instead of running it.
        shown = page && page->ShowSource() ? std::optional<QString>(script->text)
                                           : RunScript(*script, value, canvas, r, 1.0, 1.0, page);
    }
    if (shown) {
        // Bound elements get a grey background on the design surface only.
        DrawValue(canvas, r, *shown, dataType_ != rdtNone);
    }
}

// ox and oy shift the element before scaling by sx and sy. record picks the row the lookup reads.
void TRptText::RenderOnPage(Canvas& canvas, int record, TRptDesigner* page,
                            const ValueLookup& lookup, double sx, double sy, int ox, int oy) {
    lastScriptErrors_.clear();
    // The +1 is the page's frame.
    const int x = Scaled(Left() + ox + 1, sx);
    const int y = Scaled(Top() + oy + 1, sy);
    PixelRect r = PixelRect{0, 0, Scaled(Width(), sx), Scaled(Height(), sy)}.Moved(x, y);

    CanvasStateGuard guard(canvas);
    SelectTools(canvas);
    // The font is matched to the output device only when drawing is scaled vertically and a page
    // exists.
    if (sy != 1.0 && page) {
        RptFont font = canvas.Font().Value();
        page->AdjustFontToDevice(font, canvas.Device());
        canvas.Font().Assign(font);
    }
    if (border_ > 0) {
        DrawFrame(canvas, r, Frame());
        r = r.Shrunk(Scaled(border_, sx), Scaled(border_, sy));
    }
    // Pages are white already.
    if (!transparent_ && ColorToRGB(color_) != clWhite) {
        canvas.FillRect(r);
    }
    DrawSideLines(canvas, r, borders_, borderColorDark_, borderColorLight_);
    r = r.Shrunk(Scaled(padding_ + 1, sx), Scaled(padding_ + 1, sy));

    QVariant value = text_;
    // Without a lookup, a bound element prints its plain text_.
    if (dataType_ != rdtNone && lookup) {
        value = lookup(this, MotherType::mmText, Binding(), {record, 0});
    }
    std::optional<QString> shown = ValueText(value);
    if (const auto script = SelectedScript(page)) {
        // On pages the script always runs, even in show-source mode, and it gets the real scale
        // factors.
        shown = RunScript(*script, value, canvas, r, sx, sy, page);
    }
    if (shown) {
        // Printed pages never get the grey background.
        DrawValue(canvas, r, *shown, false);
    }
}

} // namespace vevezo
