#include "elements/Picture.h"

#include "elements/PictureDecoders.h"

#include <QPainter>

namespace vevezo {

std::optional<Picture> Picture::Load(PictureKind kind, QByteArray image) {
    Picture picture;
    picture.bytes_ = {kind, std::move(image)};
    const QByteArrayView bytes = picture.bytes_.image;
    std::optional<QImage> raster;
    switch (kind) {
    case PictureKind::Empty:
        return picture;
    case PictureKind::Bitmap:
        raster = DecodeBitmap(bytes);
        break;
    case PictureKind::Jpeg:
        raster = DecodeJpeg(bytes);
        break;
    case PictureKind::Icon:
        raster = DecodeIcon(bytes);
        break;
    case PictureKind::Metafile: {
        std::optional<DecodedMetafile> metafile = DecodeMetafile(bytes);
        if (!metafile) {
            return std::nullopt;
        }
        picture.drawing_ = std::move(metafile->drawing);
        picture.size_ = metafile->size;
        return picture;
    }
    }
    if (!raster) {
        return std::nullopt;
    }
    picture.raster_ = std::move(*raster);
    picture.size_ = picture.raster_.size();
    return picture;
}

std::optional<Picture> Picture::Load(const PictureBytes& bytes) {
    return Load(bytes.kind, bytes.image);
}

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

} // namespace

void Picture::Draw(QPainter& painter, const QRect& target, bool transparent) const {
    if (IsEmpty() || target.isEmpty()) {
        return;
    }
    if (!raster_.isNull()) {
        painter.drawImage(target, transparent && Kind() == PictureKind::Bitmap
                                      ? WithoutBackground(raster_)
                                      : raster_);
        return;
    }
    if (size_.isEmpty()) {
        return;
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(double(target.width()) / size_.width(), double(target.height()) / size_.height());
    painter.drawPicture(0, 0, drawing_);
    painter.restore();
}

void Picture::DrawPart(QPainter& painter, const QRect& target, const QRect& source) const {
    if (IsEmpty() || target.isEmpty() || source.isEmpty()) {
        return;
    }
    if (!raster_.isNull()) {
        painter.drawImage(target, raster_, source);
        return;
    }
    painter.drawImage(target, ToImage(), source);
}

QImage Picture::ToImage() const {
    if (!raster_.isNull()) {
        return raster_;
    }
    QImage image(size_, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(painter, image.rect());
    return image;
}

QString PictureKindName(PictureKind kind) {
    switch (kind) {
    case PictureKind::Bitmap:
        return QStringLiteral("bitmap");
    case PictureKind::Jpeg:
        return QStringLiteral("JPEG");
    case PictureKind::Metafile:
        return QStringLiteral("metafile");
    case PictureKind::Icon:
        return QStringLiteral("icon");
    case PictureKind::Empty:
        break;
    }
    return {};
}

} // namespace vevezo
