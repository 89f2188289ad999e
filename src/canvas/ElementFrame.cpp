/*
 * Draws element frames and the side lines of the sunken look through a Canvas's pen and line
 * calls. Every line first assigns the pen, so afterwards the canvas keeps the pen of the last line
 * drawn.
 */
#include "canvas/ElementFrame.h"

#include "canvas/Canvas.h"

namespace vevezo {

void DrawFrame(Canvas& canvas, const PixelRect& rect, const FrameStyle& style) {
    PixelRect r = rect;
    // The outline moves inwards by half the pen width, rounded down: width 2 or 3 moves it 1 pixel
    // and width 5 moves it 2. Width 1 keeps the rectangle as given.
    if (style.width > 1) {
        r = r.Shrunk(style.width / 2, style.width / 2);
    }
    canvas.Pen().Assign({style.color, style.penStyle, style.width, pmCopy});
    // The fifth point repeats the first, which closes the outline.
    canvas.Polyline({QPoint(r.left, r.top), QPoint(r.right, r.top), QPoint(r.right, r.bottom),
                     QPoint(r.left, r.bottom), QPoint(r.left, r.top)});
}

namespace {

void SideLine(Canvas& canvas, QPoint from, QPoint to, TColor color) {
    canvas.Pen().Assign({color, psSolid, 1, pmCopy});
    // MoveTo and LineTo leave the canvas pen position at `to`.
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

} // namespace

void DrawSideLines(Canvas& canvas, const PixelRect& rect, int sides, TColor dark, TColor light) {
    const QPoint leftTop(rect.left, rect.top);
    const QPoint rightTop(rect.right, rect.top);
    const QPoint leftBottom(rect.left, rect.bottom);
    const QPoint rightBottom(rect.right, rect.bottom);
    // The sides are drawn in the order top, left, right, bottom, so a later side draws over an
    // earlier one where they share a corner pixel.
    if (sides & bsTop) {
        SideLine(canvas, leftTop, rightTop, dark);
    }
    if (sides & bsLeft) {
        SideLine(canvas, leftTop, leftBottom, dark);
    }
    if (sides & bsRight) {
        SideLine(canvas, rightTop, rightBottom, light);
    }
    if (sides & bsBottom) {
        SideLine(canvas, leftBottom, rightBottom, light);
    }
}

} // namespace vevezo
