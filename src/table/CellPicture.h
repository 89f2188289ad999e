#pragma once

#include "canvas/PixelRect.h"

#include <QRect>
#include <QSize>
#include <QVariant>

namespace vevezo {

class Canvas;
class TRptTD;

// Where a picture shown in a cell goes.
struct CellPicturePlace {
    QRect target;
    // The part of the picture (at its own size) drawn into the target; the whole picture when
    // `cut` is false.
    QRect source;
    bool cut = false;
};

// Places a picture of its own size in a cell's content rectangle by the cell's alignment:
// stretched, it is scaled to fit keeping its proportions; otherwise drawn at its own size, and
// where it is larger than the rectangle only the part the alignment shows (the right part when
// right-aligned, the middle part when centred, the left part when left-aligned; likewise
// vertically) is drawn.
CellPicturePlace PlaceCellPicture(const PixelRect& r, QSize picture, bool stretch, int align,
                                  int vAlign);

// Draws a cell's value holding picture bytes into its content rectangle; a value that holds no
// picture draws nothing.
void DrawCellPicture(Canvas& canvas, const PixelRect& r, const TRptTD& cell, const QVariant& value);

} // namespace vevezo
