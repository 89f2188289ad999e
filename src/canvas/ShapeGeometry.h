#pragma once

#include "canvas/CanvasPen.h"
#include "canvas/PixelRect.h"
#include "common/Units.h"

#include <QList>
#include <QPoint>
#include <QRectF>

namespace vevezo {

// Coordinates handed to the shape operations are taken within +-kMaxCanvasPixels: a design at
// its largest drawn at eight times the screen's resolution, and still exact for the rasteriser.
inline constexpr int kMaxCanvasPixels = 8 * kMaxDesignPixels;
// Point lists longer than this are cut to their first kMaxShapePoints points.
inline constexpr int kMaxShapePoints = 100'000;

inline int CanvasCoordinate(qint64 value) {
    return Clamped(value, -kMaxCanvasPixels, kMaxCanvasPixels);
}

inline QPoint CanvasPoint(int x, int y) {
    return {CanvasCoordinate(x), CanvasCoordinate(y)};
}

// The rectangle with its edges within the canvas bounds and swapped where they are inverted, so
// that (10, 10, 0, 0) is the rectangle (0, 0, 10, 10).
PixelRect OrderedRect(const PixelRect& rect);

// The at most kMaxShapePoints first points, within the canvas bounds.
QList<QPoint> BoundedPoints(const QList<QPoint>& points);

// The rectangle the pen strokes so that the outline of a shape bounded by `rect` ends on its
// right - 1 and bottom - 1 (a stroke covers its rectangle plus the pen); a shape drawn without a
// pen is filled over `rect` itself. An inside-frame pen wider than a pixel is moved inwards by
// half its width, so that all of it lies within the rectangle.
QRectF StrokedRect(const PixelRect& rect, const PenValues& pen);

} // namespace vevezo
