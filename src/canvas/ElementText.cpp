/*
 * Places and draws an element's text. It lays the text out once with the canvas, positions the
 * block vertically in the rectangle, and draws the optional shadow and then the text from the same
 * layout. The canvas's opaque setting and text background are changed for the drawing and restored
 * afterwards.
 */
#include "canvas/ElementText.h"

#include "canvas/Canvas.h"

namespace vevezo {

unsigned ElementTextFormat(int alignment) {
    // Word breaking is always on; taLeftJustify and any unknown alignment add nothing, which is
    // dtLeft.
    unsigned format = dtWordBreak;
    if (alignment == taCenter) {
        format |= dtCenter;
    } else if (alignment == taRightJustify) {
        format |= dtRight;
    }
    return format;
}

void DrawElementText(Canvas& canvas, const PixelRect& rect, const QString& text,
                     const TextPlacement& placement) {
    // One layout serves to place the text and to draw it (and its shadow).
    const WrappedText laidOut =
        canvas.LayOutText(rect, text, ElementTextFormat(placement.alignment));
    // Integer halves truncate toward zero.
    int top = rect.top;
    if (placement.vAlign == tlCenter) {
        // Each half is truncated on its own. For example, with a rectangle from 0 to 21 and a text
        // height of 10, top = 0 + 10 - 5 = 5.
        top = rect.top + rect.Height() / 2 - laidOut.Height() / 2;
    } else if (placement.vAlign == tlBottom) {
        // Text taller than the rectangle gives a top above rect.top.
        top = rect.bottom - laidOut.Height();
    }
    // The caller's settings are kept so that they can be put back after drawing.
    const bool opaque = canvas.OpaqueText();
    const TColor background = canvas.TextBackground();
    canvas.SetOpaqueText(placement.greyBackground);
    canvas.SetTextBackground(kBoundTextBackground);
    const TColor color = canvas.Font().Color();
    if (placement.shadow) {
        // A font already in the shadow colour gets a black shadow, so the shadow differs from the
        // text. Both colours are compared after ColorToRGB.
        const TColor shadow = ColorToRGB(color) == kShadowColor ? clBlack : kShadowColor;
        canvas.DrawLaidOutText(laidOut, QPoint(rect.left + 1, top + 1), rect, shadow);
    }
    canvas.DrawLaidOutText(laidOut, QPoint(rect.left, top), rect, color);
    canvas.SetOpaqueText(opaque);
    canvas.SetTextBackground(background);
}

} // namespace vevezo
