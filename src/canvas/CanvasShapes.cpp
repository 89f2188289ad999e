// The curved and many-pointed shapes of the canvas.
#include "canvas/Canvas.h"
#include "canvas/CurvePaths.h"
#include "canvas/ShapeGeometry.h"

#include <QPainter>
#include <algorithm>

namespace vevezo {

// Shared by the outlined shapes: selects the pen (and the brush when asked) and gets from
// StrokedRect, given the pen values, the rectangle to pass to Qt.
QRectF Canvas::SelectShape(const PixelRect& rect, bool withBrush) {
    SelectTools(true, withBrush);
    return StrokedRect(rect, pen_.Value());
}

void Canvas::Ellipse(const PixelRect& rect) {
    const PixelRect bounds = OrderedRect(rect);
    if (bounds.IsEmpty()) {
        return;
    }
    painter_.drawEllipse(SelectShape(bounds, true));
}

void Canvas::RoundRect(const PixelRect& rect, int cornerWidth, int cornerHeight) {
    const PixelRect bounds = OrderedRect(rect);
    if (bounds.IsEmpty()) {
        return;
    }
    const QRectF box = SelectShape(bounds, true);
    // Corner sizes count as their magnitude, at most the rectangle's own.
    const qreal width = std::min<qint64>(qAbs(qint64(cornerWidth)), bounds.Width());
    const qreal height = std::min<qint64>(qAbs(qint64(cornerHeight)), bounds.Height());
    if (width == 0 || height == 0) {
        painter_.drawRect(box);
    } else {
        painter_.drawRoundedRect(box, width / 2, height / 2);
    }
}

void Canvas::DrawArc(const PixelRect& rect, QPoint start, QPoint end, ArcKind kind) {
    const PixelRect bounds = OrderedRect(rect);
    if (bounds.IsEmpty()) {
        return;
    }
    // Only Chord and Pie are filled; an open arc gets no brush.
    const QRectF box = SelectShape(bounds, kind != ArcKind::Open);
    painter_.drawPath(ArcPath(bounds, box, CanvasPoint(start.x(), start.y()),
                              CanvasPoint(end.x(), end.y()), kind));
}

void Canvas::Arc(const PixelRect& rect, QPoint start, QPoint end) {
    DrawArc(rect, start, end, ArcKind::Open);
}

void Canvas::Chord(const PixelRect& rect, QPoint start, QPoint end) {
    DrawArc(rect, start, end, ArcKind::Chord);
}

void Canvas::Pie(const PixelRect& rect, QPoint start, QPoint end) {
    DrawArc(rect, start, end, ArcKind::Pie);
}

void Canvas::Polygon(const QList<QPoint>& points) {
    const QList<QPoint> bounded = BoundedPoints(points);
    if (bounded.size() < 2) {
        return;
    }
    SelectTools(true, true);
    // OddEvenFill is the alternate rule: an area crossed twice, as the centre of a five-pointed
    // star, stays unfilled.
    painter_.drawPolygon(bounded.constData(), static_cast<int>(bounded.size()), Qt::OddEvenFill);
}

void Canvas::PolyBezier(const QList<QPoint>& points) {
    QList<QPoint> bounded = BoundedPoints(points);
    // A start point plus one full group of three is the least that makes a curve.
    if (bounded.size() < 4) {
        return;
    }
    const QPoint start = bounded.takeFirst();
    // Receives the last curve's end, which is discarded so the pen position stays.
    QPoint end;
    SelectTools(true, false);
    painter_.drawPath(BezierPath(start, bounded, end));
}

void Canvas::PolyBezierTo(const QList<QPoint>& points) {
    const QList<QPoint> bounded = BoundedPoints(points);
    if (bounded.size() < 3) {
        return;
    }
    SelectTools(true, false);
    // penPos_ is both the start and the out parameter, so the pen ends where the last curve does.
    painter_.drawPath(BezierPath(penPos_, bounded, penPos_));
}

} // namespace vevezo
