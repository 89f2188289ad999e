/*
 * Fits a square grid of modules into a rectangle and paints a symbol there. PlaceQRGrid works out
 * the square, the whole-pixel module size and the centred grid origin, and PaintQRSymbol fills the
 * square light, then paints dark modules run by run.
 */
#include "script/QRCodePainting.h"

#include "canvas/Canvas.h"
#include "script/QRCodeSymbol.h"

#include <algorithm>

namespace vevezo {

std::optional<QRPlacement> PlaceQRGrid(const PixelRect& rect, int modules) {
    // A right of 0 sets the width to the module count, one pixel a module, whatever the left.
    const int width = rect.right == 0 ? modules : rect.right - rect.left;
    const int height = rect.bottom == 0 ? modules : rect.bottom - rect.top;
    const int side = std::min(width, height);
    if (modules <= 0 || side < modules) {
        return std::nullopt;
    }
    QRPlacement placement;
    // The shorter side sets the square, centred along the longer: for (0, 0, 100, 60), side 60 at
    // left 20, top 0.
    const int left = width < height ? rect.left : rect.left + (width - height) / 2;
    const int top = width < height ? rect.top + (height - width) / 2 : rect.top;
    placement.square = {left, top, left + side, top + side};
    // Side 60 with 23 modules gives 2 pixels a module and a margin of (60 - 46) / 2 = 7.
    placement.moduleSize = side / modules;
    const int margin = (side - placement.moduleSize * modules) / 2;
    placement.gridLeft = left + margin;
    placement.gridTop = top + margin;
    return placement;
}

bool PaintQRSymbol(Canvas& canvas, const PixelRect& rect, const QRSymbol& symbol, int quietZone,
                   TColor light, TColor dark) {
    const int side = symbol.Side();
    const auto placement = PlaceQRGrid(rect, side + 2 * quietZone);
    if (!placement) {
        return false;
    }
    // The guard restores the canvas's brush state after painting.
    const CanvasStateGuard guard(canvas);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(light);
    canvas.FillRect(placement->square);
    canvas.Brush().SetColor(dark);
    const int size = placement->moduleSize;
    // The quiet zone is skipped here; the light fill above already covers it.
    const int left = placement->gridLeft + quietZone * size;
    const int top = placement->gridTop + quietZone * size;
    for (int row = 0; row < side; ++row) {
        // Each run of dark modules along a row is one rectangle.
        int column = 0;
        while (column < side) {
            if (!symbol.IsDark(row, column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < side && symbol.IsDark(row, column)) {
                ++column;
            }
            const int y = top + row * size;
            // The run covers columns first up to, not including, column.
            canvas.FillRect({left + first * size, y, left + column * size, y + size});
        }
    }
    return true;
}

} // namespace vevezo
