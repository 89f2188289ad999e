#pragma once

#include <QImage>
#include <QSize>
#include <mutex>

class QPainter;
class QRect;

namespace vevezo {

// The size in device pixels that a picture drawn into `target` needs on the painter's device:
// on devices that keep the images drawn on them (PDF, SVG, printers) the pixels the target
// covers there at the device's resolution; elsewhere none, the picture being drawn at its own
// size and scaled by the device as it draws.
QSize KeptImageSize(const QPainter& painter, const QRect& target);

// The form of a raster that is drawn: scaled down to a device size when it has more pixels
// than that size shows, without its background colour when asked. The last form made is kept,
// so that a picture drawn alike on every page is one image to the device (PDF writers keep an
// image drawn again once).
class ShownRaster {
public:
    // `device`: the size it is drawn at, or none for its own size.
    QImage For(const QImage& raster, QSize device, bool withoutBackground);

private:
    std::mutex mutex_;
    QSize size_;
    bool withoutBackground_ = false;
    QImage image_;
};

} // namespace vevezo
