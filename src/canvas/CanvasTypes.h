#pragma once

namespace vevezo {

// Pen styles, numbered as in the design files.
enum TPenStyle : int {
    psSolid = 0,
    psDash = 1,
    psDot = 2,
    psDashDot = 3,
    psDashDotDot = 4,
    psClear = 5,
    psInsideFrame = 6
};

// How a pen combines with what is already drawn. Other numbers draw as pmCopy.
enum TPenMode : int { pmCopy = 4, pmXor = 14, pmNotXor = 15 };

// A clear brush paints nothing; a pattern brush repeats its 8 x 8 picture.
enum TBrushStyle : int { bsSolid = 0, bsClear = 1, bsPattern = 2 };

// Horizontal alignment of text.
enum TAlignment : int { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Vertical alignment of text.
enum TTextLayout : int { tlTop = 0, tlCenter = 1, tlBottom = 2 };

// Side lines of the sunken look.
enum TBorderSide : int { bsTop = 1, bsLeft = 2, bsRight = 4, bsBottom = 8 };

// Flags of Canvas::DrawText. Tabs are always expanded and "&" is always shown as it is.
enum TextFormatFlag : unsigned {
    dtLeft = 0x0,
    dtCenter = 0x1,
    dtRight = 0x2,
    dtWordBreak = 0x10,
    dtNoClip = 0x100,
};

// Flags of text output (Canvas::TextFlags), numbered as the platform's. Opaque fills the text's
// cell with the text background even when the canvas draws text transparently; clipped cuts the
// text at the rectangle of Canvas::TextRect; right-to-left reading lays the text out from the
// right.
enum TextOutFlag : unsigned { toOpaque = 0x2, toClipped = 0x4, toRtlReading = 0x80 };

// Where the point given to Canvas::TextOut lies on the text (Canvas::TextAlign): one horizontal
// value (left, right, centre) combined with one vertical value (top, bottom, baseline).
// trUpdatePos draws at the pen position instead and moves the pen past the text.
enum TextReference : unsigned {
    trLeft = 0x0,
    trUpdatePos = 0x1,
    trRight = 0x2,
    trCenter = 0x6,
    trTop = 0x0,
    trBottom = 0x8,
    trBaseline = 0x18,
};

// Reading order of the canvas's text.
enum TCanvasOrientation : int { coLeftToRight = 0, coRightToLeft = 1 };

// How a flood fill finds its area: the pixels of the colour around the point, or the pixels up
// to a border of the colour.
enum TFillStyle : int { fsSurface = 0, fsBorder = 1 };

} // namespace vevezo
