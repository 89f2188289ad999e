#pragma once

#include "canvas/PixelRect.h"
#include "common/Color.h"

#include <optional>

namespace vevezo {

class Canvas;
class QRSymbol;

// Where a square grid of modules goes in a rectangle.
struct QRPlacement {
    // The largest square centred along the rectangle's longer side.
    PixelRect square;
    // The side of one module in whole pixels.
    int moduleSize = 0;
    // The top-left corner of the grid, centred in the square.
    int gridLeft = 0;
    int gridTop = 0;
};

// The placement of a grid of `modules` a side in the rectangle; a right or bottom of 0 stands
// for one pixel a module. Nothing when the square is smaller than the grid.
std::optional<QRPlacement> PlaceQRGrid(const PixelRect& rect, int modules);

// Paints the symbol with a quiet zone of `quietZone` modules into the rectangle: the square in
// the light colour, the dark modules as rectangles of whole pixels. False when it does not fit.
bool PaintQRSymbol(Canvas& canvas, const PixelRect& rect, const QRSymbol& symbol, int quietZone,
                   TColor light, TColor dark);

} // namespace vevezo
