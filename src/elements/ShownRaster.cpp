#include "elements/ShownRaster.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace vevezo {

namespace {

// The bitmap without the pixels of the colour of its bottom-left one.
QImage WithoutBackground(const QImage& image) {
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = masked.pixel(0, masked.height() - 1);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if (line[x] == background) {
                line[x] = 0;
            }
        }
    }
    return masked;
}

bool KeepsImages(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine) {
        return false;
    }
    const QPaintEngine::Type type = engine->type();
    return type == QPaintEngine::Pdf || type == QPaintEngine::SVG ||
           painter.device()->devType() == QInternal::Printer;
}

} // namespace

QSize KeptImageSize(const QPainter& painter, const QRect& target) {
    if (!KeepsImages(painter)) {
        return {};
    }
    const QRectF covered = painter.combinedTransform().mapRect(QRectF(target));
    // Whole pixels, at least one, never beyond what any picture may have on a side.
    const auto side = [](double length) {
        return static_cast<int>(std::clamp(std::ceil(length), 1.0, 1'000'000.0));
    };
    return QSize(side(covered.width()), side(covered.height()));
}

QImage ShownRaster::For(const QImage& raster, QSize device, bool withoutBackground) {
    const QSize size = device.isValid() ? device.boundedTo(raster.size()) : raster.size();
    if (size == raster.size() && !withoutBackground) {
        return raster;
    }
    const std::lock_guard lock(mutex_);
    if (image_.isNull() || size != size_ || withoutBackground != withoutBackground_) {
        // Masked at its own size, so that scaling blends the edges of what is left.
        QImage shown = withoutBackground ? WithoutBackground(raster) : raster;
        if (size != raster.size()) {
            shown = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        image_ = shown;
        size_ = size;
        withoutBackground_ = withoutBackground;
    }
    return image_;
}

} // namespace vevezo
