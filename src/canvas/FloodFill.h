#pragma once

#include "canvas/CanvasTypes.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace vevezo {

// The pixels a flood fill from `seed` covers, as horizontal runs (rectangles one pixel high),
// within `bounds` (and the image). fsSurface takes the pixels of `colour` connected to the seed
// through left, right, upper and lower neighbours; fsBorder the connected pixels that are not
// `colour`. Colours are compared without their alpha. Nothing when the seed lies outside or does
// not qualify, or for another style. The work is bounded by the pixels of `bounds`.
QList<QRect> FloodRuns(const QImage& image, QPoint seed, QRgb colour, int fillStyle,
                       const QRect& bounds);

} // namespace vevezo
