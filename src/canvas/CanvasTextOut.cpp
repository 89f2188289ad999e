// Single lines of text placed at a point of the canvas.
#include "canvas/Canvas.h"
#include "common/Units.h"

#include <QFontMetrics>
#include <QPainter>

namespace vevezo {

namespace {

// The left edge of text `width` wide whose reference point lies at x.
qint64 TextLeft(qint64 x, int width, unsigned align) {
    // The mask keeps the horizontal bits (0x6): trRight leaves 0x2, trCenter 0x6, and trLeft 0
    // falls to the default. For example, text 40 wide centred at x = 100 starts at 80.
    switch (align & trCenter) {
    case trCenter:
        return x - width / 2;
    case trRight:
        return x - width;
    default:
        return x;
    }
}

// The top edge of a line whose reference point lies at y.
qint64 TextTop(qint64 y, const QFontMetrics& metrics, unsigned align) {
    // The mask keeps the vertical bits (0x18): trBottom leaves 0x8, trBaseline 0x18, and trTop 0
    // falls to the default. A baseline reference moves the top up by the ascent, so the glyphs sit
    // on y.
    switch (align & trBaseline) {
    case trBaseline:
        return y - metrics.ascent();
    case trBottom:
        return y - metrics.height();
    default:
        return y;
    }
}

} // namespace

TCanvasOrientation Canvas::Orientation() const {
    return (textFlags_ & toRtlReading) ? coRightToLeft : coLeftToRight;
}

void Canvas::TextOut(int x, int y, const QString& text) {
    DrawTextLine(x, y, text, nullptr);
}

void Canvas::TextRect(const PixelRect& rect, int x, int y, const QString& text) {
    DrawTextLine(x, y, text, &rect);
}

void Canvas::DrawTextLine(int x, int y, const QString& text, const PixelRect* box) {
    const bool opaque = opaqueText_ || (textFlags_ & toOpaque);
    // With trUpdatePos, x and y are ignored and the line starts at the pen position.
    const QPoint at = (textAlign_ & trUpdatePos) ? penPos_ : CanvasPoint(x, y);
    SelectFont();
    // The clip and layout direction changed below are undone by the restore, so they affect this
    // line only.
    painter_.save();
    // The box of TextRect is filled before any clipping and whether or not there is text, so an
    // empty string still paints its background.
    if (box && opaque && !box->IsEmpty()) {
        painter_.fillRect(box->ToQRect(), ToQColor(textBackground_));
    }
    if (box && (textFlags_ & toClipped)) {
        painter_.setClipRect(box->ToQRect(), Qt::IntersectClip);
    }
    // The metrics are taken for the painter's device, so widths and heights follow that device's
    // resolution.
    const QFontMetrics metrics(painter_.font(), painter_.device());
    const int width = metrics.horizontalAdvance(text);
    const int left = CanvasCoordinate(TextLeft(at.x(), width, textAlign_));
    const int top = CanvasCoordinate(TextTop(at.y(), metrics, textAlign_));
    if (!text.isEmpty()) {
        if (opaque) {
            painter_.fillRect(QRect(left, top, width, metrics.height()), ToQColor(textBackground_));
        }
        painter_.setLayoutDirection((textFlags_ & toRtlReading) ? Qt::RightToLeft
                                                                : Qt::LeftToRight);
        // drawText places the baseline at the point, so the ascent is added back to the top edge.
        painter_.drawText(QPoint(left, top + metrics.ascent()), text);
    }
    painter_.restore();
    if (textAlign_ & trUpdatePos) {
        // Right-aligned text moves the pen left by the width and left-aligned text moves it right;
        // centred text leaves it where it was. For example, at x = 100 and width 40, left
        // alignment gives 140. Empty text has width 0 and leaves the pen in place.
        const qint64 moved = (textAlign_ & trCenter) == trRight  ? qint64(at.x()) - width
                             : (textAlign_ & trCenter) == trLeft ? qint64(at.x()) + width
                                                                 : at.x();
        penPos_ = QPoint(CanvasCoordinate(moved), at.y());
    }
}

} // namespace vevezo
