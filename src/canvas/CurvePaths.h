#pragma once

#include "canvas/PixelRect.h"

#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>

namespace vevezo {

enum class ArcKind {
    Open,  // the arc alone
    Chord, // closed by the line between its ends
    Pie,   // closed by the lines from its ends to the centre
};

// The part of the ellipse in `box` from the ray through `start` to the ray through `end`, both
// rays leaving the centre of `bounds` (the rectangle the caller gave; `box` is the one stroked
// or filled), counter-clockwise on the screen. Rays that coincide give the whole ellipse.
QPainterPath ArcPath(const PixelRect& bounds, const QRectF& box, QPoint start, QPoint end,
                     ArcKind kind);

// Cubic Bezier segments from `start`, each taking the next three points (two control points
// and an end point). A last group of fewer than three points is left out. `end` becomes the end
// point of the last segment, or `start` when there is none.
QPainterPath BezierPath(QPoint start, const QList<QPoint>& points, QPoint& end);

} // namespace vevezo
