/*
 * Brings shape input within the canvas coordinate bounds and works out the rectangle a pen strokes
 * for a shape.
 */
#include "canvas/ShapeGeometry.h"

#include <algorithm>

namespace vevezo {

PixelRect OrderedRect(const PixelRect& rect) {
    // Each edge is clamped before the edges are ordered.
    const int left = CanvasCoordinate(rect.left);
    const int right = CanvasCoordinate(rect.right);
    const int top = CanvasCoordinate(rect.top);
    const int bottom = CanvasCoordinate(rect.bottom);
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

QList<QPoint> BoundedPoints(const QList<QPoint>& points) {
    const qsizetype count = std::min<qsizetype>(points.size(), kMaxShapePoints);
    QList<QPoint> bounded;
    bounded.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        bounded.append(CanvasPoint(points[i].x(), points[i].y()));
    }
    return bounded;
}

QRectF StrokedRect(const PixelRect& rect, const PenValues& pen) {
    if (pen.style == psClear) {
        return QRectF(rect.left, rect.top, rect.Width(), rect.Height());
    }
    // `room` limits the inset to about half the shorter side. For example, a rectangle 10 by 7
    // gives room (7 - 1) / 2 = 3, so a pen 9 wide is moved in by 3 rather than 4.
    const int room = (std::min(rect.Width(), rect.Height()) - 1) / 2;
    const int inset = pen.style == psInsideFrame ? std::clamp((pen.width - 1) / 2, 0, room) : 0;
    // One is taken off the width and height so the stroke ends on right - 1 and bottom - 1. For
    // example, (0, 0, 10, 10) with a one-pixel pen strokes the rectangle from 0 to 9 in each
    // direction.
    return QRectF(rect.left + inset, rect.top + inset, rect.Width() - 1 - 2 * inset,
                  rect.Height() - 1 - 2 * inset);
}

} // namespace vevezo
