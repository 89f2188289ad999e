// How a picture element shows its picture on the design surface and draws it onto pages.
#include "canvas/Canvas.h"
#include "canvas/CanvasTypes.h"
#include "canvas/ElementText.h"
#include "common/Numbers.h"
#include "common/VariantType.h"
#include "document/RptDesigner.h"
#include "elements/PictureCodec.h"
#include "elements/RptImage.h"

namespace vevezo {

// Stretch takes precedence over centring. A centred picture is offset by half the size difference:
// a 100x60 element with a 40x20 picture gives 30,20 to 70,40. A picture larger than its element
// gets negative offsets, so its edges are cut equally on both sides.
PixelRect TRptImage::PlacedRect(QSize element, QSize picture) const {
    if (stretch_) {
        return {0, 0, element.width(), element.height()};
    }
    if (center_) {
        const int x = (element.width() - picture.width()) / 2;
        const int y = (element.height() - picture.height()) / 2;
        return {x, y, x + picture.width(), y + picture.height()};
    }
    return {0, 0, picture.width(), picture.height()};
}

void TRptImage::RefreshBound() {
    TRptDesigner* page = Page();
    QVariant value;
    // The value stays empty when there is no page or the page shows sources, so the field-name
    // placeholder is used in those cases.
    if (page && !page->ShowSource()) {
        value = page->SourceValue(Binding(), {page->PreviewRow(), 0});
    }
    if (IsEmpty(value)) {
        // The placeholder: the field's name drawn over the element.
        showsBinding_ = true;
        // The picture is cleared only when a field name exists to be drawn in its place.
        if (!dataField_.isEmpty()) {
            picture_ = {};
        }
    } else {
        // A null value, or one that cannot be read as a picture, keeps the picture shown before.
        if (!IsNull(value)) {
            if (const auto picture = ReadPicture(value)) {
                picture_ = *picture;
            }
        }
        showsBinding_ = false;
    }
    emit Changed();
}

void TRptImage::PaintOnSurface(Canvas& canvas) {
    if (dataType_ != rdtNone) {
        const TRptDesigner* page = Page();
        // Refreshes only when the source/preview mode differs from the one last applied, so a
        // change of preview row alone does not refresh here.
        if ((!page || page->ShowSource()) != showsBinding_) {
            RefreshBound();
        }
        if (showsBinding_) {
            if (!dataField_.isEmpty()) {
                CanvasStateGuard guard(canvas);
                DrawElementText(canvas, {0, 0, Width(), Height()}, dataField_,
                                {taCenter, tlCenter, true, false});
            }
            return;
        }
    }
    picture_.Draw(canvas.Painter(), PlacedRect(Bounds().size(), picture_.Size()).ToQRect(),
                  transparent_);
}

void TRptImage::RenderOnPage(Canvas& canvas, int record, const ValueLookup& lookup, double sx,
                             double sy, int ox, int oy) const {
    std::optional<vevezo::Picture> bound;
    const vevezo::Picture* shown = &picture_;
    if (dataType_ != rdtNone) {
        // A bound element with no lookup, or with a value that is not a picture, draws nothing
        // rather than its stored picture.
        if (!lookup) {
            return;
        }
        bound = ReadPicture(lookup(this, MotherType::mmImage, Binding(), {record, 0}));
        if (!bound) {
            return;
        }
        shown = &*bound;
    }
    if (shown->IsEmpty()) {
        return;
    }
    // The +1 is the page's frame.
    const int x = Scaled(qint64(Left()) + ox + 1, sx);
    const int y = Scaled(qint64(Top()) + oy + 1, sy);
    PixelRect r = PlacedRect(Bounds().size(), shown->Size());
    // Placement is worked out at design size and each edge is then scaled: with sx 2, an x range
    // of 30..70 becomes 60..140.
    r = PixelRect{Scaled(r.left, sx), Scaled(r.top, sy), Scaled(r.right, sx), Scaled(r.bottom, sy)};
    shown->Draw(canvas.Painter(), r.Moved(x, y).ToQRect(), transparent_);
}

} // namespace vevezo
