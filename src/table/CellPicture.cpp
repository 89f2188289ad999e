#include "table/CellPicture.h"

#include "canvas/Canvas.h"
#include "canvas/CanvasTypes.h"
#include "common/Numbers.h"
#include "elements/PictureCodec.h"
#include "table/TableRows.h"

namespace vevezo {

namespace {

// The start of a length placed in a room by an alignment (before, centre, after).
int Placed(int start, int room, int length, int alignment, int centre, int after) {
    if (alignment == after) {
        return start + room - length;
    }
    if (alignment == centre) {
        return start + (room - length) / 2;
    }
    return start;
}

// One direction of a picture drawn at its own size: where it goes (start and length) and which
// part of it is shown (from, to).
struct Span {
    int start, length, from, to;
};

// A length not larger than its room is placed by the alignment and shown whole; a larger one
// fills the room with the part the alignment shows.
Span OwnSizeSpan(int start, int room, int length, int alignment, int centre, int after) {
    if (length <= room) {
        return {Placed(start, room, length, alignment, centre, after), length, 0, length};
    }
    if (alignment == after) {
        return {start, room, length - room, length};
    }
    const int from = alignment == centre ? (length - room) / 2 : 0;
    return {start, room, from, from + room};
}

} // namespace

CellPicturePlace PlaceCellPicture(const PixelRect& r, QSize picture, bool stretch, int align,
                                  int vAlign) {
    const int W = r.Width();
    const int H = r.Height();
    const int w = picture.width() > 0 ? picture.width() : 1;
    const int h = picture.height() > 0 ? picture.height() : 1;
    CellPicturePlace place;
    place.source = QRect(0, 0, w, h);
    if (stretch) {
        int c = RoundToInt(double(W) * h / w);
        int d = W;
        if (H < c) {
            c = H;
            d = RoundToInt(double(H) * w / h);
        }
        place.target = QRect(Placed(r.left, W, d, align, taCenter, taRightJustify),
                             Placed(r.top, H, c, vAlign, tlCenter, tlBottom), d, c);
        return place;
    }
    // At its own size; where it is larger, the part the alignment shows fills the room.
    const Span x = OwnSizeSpan(r.left, W, w, align, taCenter, taRightJustify);
    const Span y = OwnSizeSpan(r.top, H, h, vAlign, tlCenter, tlBottom);
    place.cut = w > W || h > H;
    place.target = QRect(x.start, y.start, x.length, y.length);
    place.source = QRect(x.from, y.from, x.to - x.from, y.to - y.from);
    return place;
}

void DrawCellPicture(Canvas& canvas, const PixelRect& r, const TRptTD& cell,
                     const QVariant& value) {
    const std::optional<Picture> picture = ReadPicture(value);
    if (!picture || picture->IsEmpty() || r.IsEmpty()) {
        return;
    }
    const CellPicturePlace place =
        PlaceCellPicture(r, picture->Size(), cell.imageStretch, cell.align, cell.vAlign);
    if (place.cut) {
        picture->DrawPart(canvas.Painter(), place.target, place.source);
    } else {
        picture->Draw(canvas.Painter(), place.target);
    }
}

} // namespace vevezo
