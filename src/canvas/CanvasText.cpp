// The text operations of the canvas.
#include "canvas/Canvas.h"
#include "canvas/WrappedText.h"

#include <QFontMetrics>
#include <QPainter>

namespace vevezo {

namespace {

// dtCenter wins when both it and dtRight are set.
Qt::Alignment HorizontalAlignment(unsigned format) {
    if (format & dtCenter) {
        return Qt::AlignHCenter;
    }
    return (format & dtRight) ? Qt::AlignRight : Qt::AlignLeft;
}

// Measures with the painter's current font and device, so callers run SelectFont first.
WrappedText Wrap(QPainter& painter, const PixelRect& rect, const QString& text, unsigned format) {
    return WrappedText(text, painter.font(), painter.device(), rect.Width(),
                       (format & dtWordBreak) != 0, HorizontalAlignment(format));
}

} // namespace

void Canvas::SelectFont() {
    // Text is drawn with the painter's pen, so the font colour goes there; the brush is cleared
    // and the mode reset so a pmXor pen left selected does not affect glyphs.
    painter_.setFont(font_.Value().ToQFont());
    painter_.setPen(ToQColor(font_.Color()));
    painter_.setBrush(QBrush());
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::DrawText(const PixelRect& rect, const QString& text, unsigned format) {
    // Empty text returns before SelectFont, leaving the painter's tools as they were.
    if (text.isEmpty()) {
        return;
    }
    SelectFont();
    const WrappedText wrapped = Wrap(painter_, rect, text, format);
    const QBrush background(ToQColor(textBackground_));
    // The save keeps the clip below from outlasting this call.
    painter_.save();
    const QRectF visible(rect.ToQRect());
    const bool clipped = !(format & dtNoClip);
    if (clipped) {
        painter_.setClipRect(rect.ToQRect(), Qt::IntersectClip);
    }
    // A background brush is passed only for opaque text.
    wrapped.Draw(painter_, QPoint(rect.left, rect.top), opaqueText_ ? &background : nullptr,
                 clipped ? &visible : nullptr);
    painter_.restore();
}

WrappedText Canvas::LayOutText(const PixelRect& rect, const QString& text, unsigned format) {
    SelectFont();
    return Wrap(painter_, rect, text, format);
}

void Canvas::DrawLaidOutText(const WrappedText& text, QPoint topLeft, const PixelRect& clip,
                             TColor color) {
    // No SelectFont here: only the pen colour is set before the laid-out text is drawn.
    painter_.setPen(ToQColor(color));
    const QBrush background(ToQColor(textBackground_));
    // Clipping costs a change of the device's state for every text: only text that reaches
    // beyond its rectangle is clipped.
    const bool inside = QRectF(clip.ToQRect()).contains(text.Bounds().translated(topLeft));
    // Save and restore run only when clipping is set, keeping them paired.
    if (!inside) {
        painter_.save();
        painter_.setClipRect(clip.ToQRect(), Qt::IntersectClip);
    }
    const QRectF visible(clip.ToQRect());
    text.Draw(painter_, topLeft, opaqueText_ ? &background : nullptr, &visible);
    if (!inside) {
        painter_.restore();
    }
}

int Canvas::MeasureText(const PixelRect& rect, const QString& text, unsigned format) {
    if (text.isEmpty()) {
        return 0;
    }
    SelectFont();
    return Wrap(painter_, rect, text, format).Height();
}

int Canvas::TextWidth(const QString& text) {
    SelectFont();
    return QFontMetrics(painter_.font(), painter_.device()).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& text) {
    SelectFont();
    // Every line of a font has the same height, so the text is not measured.
    Q_UNUSED(text);
    return QFontMetrics(painter_.font(), painter_.device()).height();
}

} // namespace vevezo
