/*
 * Rewrites the colours in the text libwmf's SVG device writes. The constructor copies the player's
 * device function table into the thread-local `current`. It then replaces each drawing function
 * the table holds with a wrapper. Each wrapper calls the saved original, then overwrites the
 * "stroke:" and "fill:" values that call appended with hex colours taken from the device context.
 * The wrappers depend on `current`, so they only work while a scope is alive on the same thread;
 * the destructor empties it.
 */
#include "elements/WmfExactColours.h"

#include <libwmf/ipa.h>
#include <libwmf/macro.h>

namespace vevezo {

namespace {

// `original` holds the unwrapped functions the wrappers call; `text` is the output they edit in
// place.
struct Wrapping {
    wmfFunctionReference original{};
    QByteArray* text = nullptr;
};

thread_local Wrapping current;

// "#RRGGBB" is seven characters; the buffer has an eighth for snprintf's terminating null, which
// the returned array leaves out. For example, r=51, g=102, b=204 gives "#3366CC".
QByteArray Hex(const wmfRGB* rgb) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", rgb->r, rgb->g, rgb->b);
    return QByteArray(hex, 7);
}

// In the text from `from`, the value after each `property` (up to a ';', a quote or a blank)
// becomes `value`.
void Replace(QByteArray& text, qsizetype from, QByteArrayView property, const QByteArray& value) {
    // After a replacement the search resumes just past the property name. Since a hex value never
    // contains the property, each occurrence is rewritten once.
    for (qsizetype at = text.indexOf(property, from); at >= 0;
         at = text.indexOf(property, at + property.size())) {
        const qsizetype start = at + property.size();
        qsizetype end = start;
        while (end < text.size() && text[end] != ';' && text[end] != '"' && text[end] != ' ') {
            ++end;
        }
        text.replace(start, end - start, value);
    }
}

// Calls the device's own function, then puts the exact colours into what it wrote.
template <auto Function, typename Drawing, bool kText = false>
void WithExactColours(wmfAPI* api, Drawing* drawing) {
    // The output size is taken before the call, so only what this drawing appended is rewritten
    // and earlier drawings keep their own colours.
    const qsizetype from = current.text->size();
    (current.original.*Function)(api, drawing);
    wmfDC* dc = drawing->dc;
    if (!dc) {
        return;
    }
    QByteArray& text = *current.text;
    if (WMF_DC_PEN(dc)) {
        Replace(text, from, "stroke:", Hex(WMF_PEN_COLOR(WMF_DC_PEN(dc))));
    }
    // Text records take their fill from the text colour, not the brush.
    if (kText) {
        Replace(text, from, "fill:", Hex(WMF_DC_TEXTCOLOR(dc)));
    } else if (WMF_DC_BRUSH(dc)) {
        Replace(text, from, "fill:", Hex(WMF_BRUSH_COLOR(WMF_DC_BRUSH(dc))));
    }
}

template <auto Function, typename Drawing, bool kText = false>
void Wrap(wmfFunctionReference& reference) {
    // Only functions the device provides are wrapped; a null entry stays null.
    if (reference.*Function) {
        reference.*Function = &WithExactColours<Function, Drawing, kText>;
    }
}

} // namespace

ExactColourScope::ExactColourScope(wmfAPI* api, QByteArray* text) {
    auto& reference = *static_cast<wmfFunctionReference*>(api->function_reference);
    // The copy is taken before any Wrap, so the wrappers call the device's own functions and not
    // themselves.
    current.original = reference;
    current.text = text;
    using R = wmfFunctionReference;
    Wrap<&R::draw_pie, wmfDrawArc_t>(reference);
    Wrap<&R::draw_chord, wmfDrawArc_t>(reference);
    Wrap<&R::draw_arc, wmfDrawArc_t>(reference);
    Wrap<&R::draw_ellipse, wmfDrawArc_t>(reference);
    Wrap<&R::draw_line, wmfDrawLine_t>(reference);
    Wrap<&R::poly_line, wmfPolyLine_t>(reference);
    Wrap<&R::draw_polygon, wmfPolyLine_t>(reference);
    Wrap<&R::draw_polypolygon, wmfPolyPoly_t>(reference);
    Wrap<&R::draw_rectangle, wmfDrawRectangle_t>(reference);
    Wrap<&R::draw_text, wmfDrawText_t, true>(reference);
}

ExactColourScope::~ExactColourScope() {
    current = Wrapping{};
}

} // namespace vevezo
