/*
 * Records drawing into a QPicture through a Canvas built on a QPainter that the page owns, then
 * replays it scaled. Begin opens a recording, End closes it, and Play draws only when no recording
 * is open.
 */
#include "canvas/MetafilePage.h"

namespace vevezo {

MetafilePage::MetafilePage(QSize pixelSize) : size_(pixelSize) {}

MetafilePage::~MetafilePage() {
    End();
}

Canvas& MetafilePage::Begin() {
    // Any recording still open is ended and dropped first, so each Begin starts from an empty
    // picture.
    Discard();
    picture_ = QPicture();
    painter_ = std::make_unique<QPainter>(&picture_);
    canvas_ = std::make_unique<Canvas>(*painter_);
    return *canvas_;
}

void MetafilePage::End() {
    if (!painter_) {
        return;
    }
    // The canvas goes before the painter it draws through is ended and freed.
    canvas_.reset();
    painter_->end();
    painter_.reset();
    // The page keeps its size however much of it was drawn on.
    picture_.setBoundingRect(QRect(QPoint(0, 0), size_));
}

void MetafilePage::Discard() {
    canvas_.reset();
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    picture_ = QPicture();
}

void MetafilePage::Play(Canvas& canvas, const PixelRect& target) const {
    // Nothing is played while a recording is open; a closed page is played even if nothing was
    // drawn on it.
    if (!IsRecording()) {
        canvas.StretchDraw(target, picture_);
    }
}

} // namespace vevezo
