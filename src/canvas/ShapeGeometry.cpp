#include "canvas/ShapeGeometry.h"

#include <algorithm>

namespace vevezo {

PixelRect OrderedRect(const PixelRect& rect) {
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

QRectF StrokedRect(const PixelRect& rect, bool withPen) {
    const int less = withPen ? 1 : 0;
    return QRectF(rect.left, rect.top, rect.Width() - less, rect.Height() - less);
}

} // namespace vevezo
