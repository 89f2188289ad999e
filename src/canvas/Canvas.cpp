/*
 * Implements the canvas's device queries, state stack, rectangles, lines and picture drawing over
 * the QPainter it was given. Save stores the canvas's own font, pen, brush and text settings in
 * saved_ together with painter_.save(), and Restore undoes both, so the two stacks keep the same
 * depth. Shapes select the canvas pen and brush just before painting, because text drawing leaves
 * the font colour and no brush in the painter.
 */
#include "canvas/Canvas.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <limits>

namespace vevezo {

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

} // namespace

Canvas::Canvas(QPainter& painter) : painter_(painter) {}

// Unwinds any saves still open so the painter ends as deep as it started.
Canvas::~Canvas() {
    while (!saved_.empty()) {
        Restore();
    }
}

// --- device --------------------------------------------------------------------------------------

QPaintDevice* Canvas::Device() const {
    return painter_.device();
}

int Canvas::PixelsPerInchX() const {
    return Device() ? Device()->logicalDpiX() : 0;
}

int Canvas::PixelsPerInchY() const {
    return Device() ? Device()->logicalDpiY() : 0;
}

bool Canvas::IsPrinter() const {
    // -1 means SetIsPrinter was never called; once it has been, its answer replaces the device
    // type.
    if (printerOverride_ >= 0) {
        return printerOverride_ == 1;
    }
    return Device() && Device()->devType() == QInternal::Printer;
}

// --- state ---------------------------------------------------------------------------------------

void Canvas::Save() {
    saved_.push_back({font_.Value(), pen_.Value(), brush_.Value(), opaqueText_, textBackground_,
                      textFlags_, textAlign_, copyMode_});
    // The painter keeps the clip region.
    painter_.save();
}

void Canvas::Restore() {
    // An unmatched Restore skips painter_.restore too, keeping the two stacks paired.
    if (saved_.empty()) {
        return;
    }
    const SavedState& state = saved_.back();
    font_.Assign(state.font);
    pen_.Assign(state.pen);
    brush_.Assign(state.brush);
    opaqueText_ = state.opaqueText;
    textBackground_ = state.textBackground;
    textFlags_ = state.textFlags;
    textAlign_ = state.textAlign;
    copyMode_ = state.copyMode;
    saved_.pop_back();
    painter_.restore();
}

void Canvas::IntersectClip(const PixelRect& rect) {
    painter_.setClipRect(rect.ToQRect(), Qt::IntersectClip);
}

void Canvas::SelectTools(bool withPen, bool withBrush) {
    // QBrush() has no style, so shapes drawn without the brush are left unfilled.
    painter_.setPen(withPen ? pen_.ToQPen() : QPen(Qt::NoPen));
    painter_.setBrush(withBrush ? brush_.ToQBrush() : QBrush());
    // The pen mode governs brush fills as well as lines, so pmXor also XORs FillRect.
    painter_.setCompositionMode(pen_.CompositionMode());
}

// --- shapes --------------------------------------------------------------------------------------

void Canvas::FillRect(const PixelRect& rect) {
    if (rect.IsEmpty()) {
        return;
    }
    // Selected for the pen's composition mode; fillRect takes the brush directly and ignores the
    // painter's.
    SelectTools(false, true);
    painter_.fillRect(rect.ToQRect(), brush_.ToQBrush());
}

void Canvas::Rectangle(const PixelRect& rect) {
    if (rect.IsEmpty()) {
        return;
    }
    painter_.drawRect(SelectShape(rect, true));
}

void Canvas::InvertRect(const PixelRect& rect) {
    if (rect.IsEmpty()) {
        return;
    }
    painter_.save();
    // NotDestination ignores the source colour, so black merely drives the inversion; the save
    // keeps the mode from leaking.
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter_.fillRect(rect.ToQRect(), Qt::black);
    painter_.restore();
}

void Canvas::LineTo(int x, int y) {
    const QPoint to = CanvasPoint(x, y);
    if (to != penPos_) {
        SelectTools(true, false);
        painter_.drawLine(penPos_, to);
    }
    penPos_ = to;
}

void Canvas::Polyline(const QList<QPoint>& given) {
    const QList<QPoint> points = BoundedPoints(given);
    if (points.size() < 2) {
        return;
    }
    SelectTools(true, false);
    // Example: (0,0),(10,0),(10,10),(0,0) hands three corners to drawPolygon, which closes the
    // outline itself; the brush was cleared, so nothing is filled.
    if (points.size() > 2 && points.front() == points.back()) {
        // One closed outline, so that wide pens join at every corner.
        painter_.drawPolygon(points.constData(), static_cast<int>(points.size() - 1));
    } else {
        painter_.drawPolyline(points.constData(), static_cast<int>(points.size()));
    }
    penPos_ = points.back();
}

void Canvas::SetPixel(int x, int y, TColor color) {
    // Ignores the pen and the CanvasPoint bounds, and uses whatever composition mode the painter
    // has.
    painter_.fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

// --- pictures ------------------------------------------------------------------------------------

void Canvas::StretchDraw(const PixelRect& rect, const QImage& image) {
    if (rect.IsEmpty() || image.isNull()) {
        return;
    }
    CopyImage(rect.ToQRect(), image);
}

void Canvas::StretchDraw(const PixelRect& rect, const QPicture& picture) {
    const QRect source = picture.boundingRect();
    if (rect.IsEmpty() || source.isEmpty()) {
        return;
    }
    painter_.save();
    // Maps the source's top left onto the rectangle's: a source at (10,20) sized 100 x 50 into a
    // 200 x 100 rectangle at (5,5) scales by 2, and (10,20) lands on (5,5).
    painter_.translate(rect.left, rect.top);
    painter_.scale(static_cast<double>(rect.Width()) / source.width(),
                   static_cast<double>(rect.Height()) / source.height());
    painter_.translate(-source.left(), -source.top());
    painter_.drawPicture(0, 0, picture);
    painter_.restore();
}

void Canvas::Draw(int x, int y, const QImage& image) {
    if (!image.isNull()) {
        CopyImage(QRect(QPoint(x, y), image.size()), image);
    }
}

void Canvas::Draw(int x, int y, const QPicture& picture) {
    const QRect source = picture.boundingRect();
    // Sums are taken in 64 bits and clamped, so x near INT_MAX with a 10-pixel picture gives right
    // = INT_MAX instead of wrapping; an empty recording makes StretchDraw return.
    StretchDraw({x, y, Clamped(qint64(x) + source.width(), kIntMin, kIntMax),
                 Clamped(qint64(y) + source.height(), kIntMin, kIntMax)},
                picture);
}

} // namespace vevezo
