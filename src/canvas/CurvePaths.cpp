#include "canvas/CurvePaths.h"

#include <QtMath>
#include <cmath>

namespace vevezo {

namespace {

// The angle, in degrees counter-clockwise from three o'clock, of the ellipse point where the ray
// from the centre towards `point` meets the ellipse. Painter paths take the angle of the
// ellipse's parameter, which differs from the ray's own angle unless the ellipse is a circle.
qreal ParameterAngle(QPointF centre, const QRectF& box, QPoint point) {
    const qreal dx = point.x() - centre.x();
    const qreal up = centre.y() - point.y();
    return qRadiansToDegrees(std::atan2(up * box.width(), dx * box.height()));
}

} // namespace

QPainterPath ArcPath(const PixelRect& bounds, const QRectF& box, QPoint start, QPoint end,
                     ArcKind kind) {
    const QPointF centre((qint64(bounds.left) + bounds.right) / 2.0,
                         (qint64(bounds.top) + bounds.bottom) / 2.0);
    const qreal from = ParameterAngle(centre, box, start);
    qreal span = ParameterAngle(centre, box, end) - from;
    if (span <= 0) {
        span += 360;
    }
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        path.moveTo(box.center());
    } else {
        path.arcMoveTo(box, from);
    }
    path.arcTo(box, from, span);
    if (kind != ArcKind::Open) {
        path.closeSubpath();
    }
    return path;
}

QPainterPath BezierPath(QPoint start, const QList<QPoint>& points, QPoint& end) {
    QPainterPath path(start);
    end = start;
    for (qsizetype i = 0; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
        end = points[i + 2];
    }
    return path;
}

} // namespace vevezo
