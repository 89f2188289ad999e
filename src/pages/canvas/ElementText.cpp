/*
 * Draws an element's text word-wrapped inside its rectangle. The text is placed across by its
 * alignment and down by measuring it, with an optional shadow one pixel down and right.
 */
#include "pages/canvas/ElementText.h"

#include "pages/canvas/Canvas.h"

namespace vevezo {

// Left alignment adds no flag, so any value other than centre or right justify draws flush left.
unsigned ElementTextFormat(int alignment) {
    unsigned format = dtWordBreak;
    if (alignment == taCenter) {
        format |= dtCenter;
    } else if (alignment == taRightJustify) {
        format |= dtRight;
    }
    return format;
}

namespace {

// The top of the text: integer halves truncate toward zero.
int TextTop(Canvas& canvas, const PixelRect& rect, const QString& text, unsigned format,
            int vAlign) {
    if (vAlign == tlTop) {
        return rect.top;
    }
    const int height = canvas.MeasureText(rect, text, format);
    // For a 51-pixel rectangle at top 10 and 20-pixel text: 10 + 25 - 10 = 25.
    if (vAlign == tlCenter) {
        return rect.top + rect.Height() / 2 - height / 2;
    }
    // Text taller than the rectangle gets a top above rect.top, which the clip in DrawElementText
    // cuts off.
    return rect.bottom - height;
}

} // namespace

void DrawElementText(Canvas& canvas, const PixelRect& rect, const QString& text,
                     const TextPlacement& placement) {
    const unsigned format = ElementTextFormat(placement.alignment);
    CanvasStateGuard guard(canvas);
    // Text moved above the rectangle is still cut off at its top.
    canvas.IntersectClip(rect);
    PixelRect textRect = rect;
    textRect.top = TextTop(canvas, rect, text, format, placement.vAlign);

    canvas.SetOpaqueText(placement.greyBackground);
    canvas.SetTextBackground(kBoundTextBackground);
    if (placement.shadow) {
        const TColor color = canvas.Font().Color();
        // A font already in the shadow colour casts a black shadow instead, so the shadow stays
        // visible. The font's own colour is restored before the main text is drawn.
        canvas.Font().SetColor(ColorToRGB(color) == kShadowColor ? clBlack : kShadowColor);
        canvas.DrawText(textRect.Moved(1, 1), text, format);
        canvas.Font().SetColor(color);
    }
    canvas.DrawText(textRect, text, format);
}

} // namespace vevezo
