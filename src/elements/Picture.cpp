/*
 * Keeps a picture as its kind and its raw bytes, and keeps the decoded form in picture_cache under
 * a key of its own. Load decodes the picture once to prove the bytes and learn its size. Decoded
 * looks in the cache first and decodes again if the entry is gone. Draw and ToImage go through
 * Decoded: a raster is drawn as pixels, and a metafile as its vector drawing.
 */
#include "elements/Picture.h"

#include "elements/PictureDecoders.h"
#include "elements/SvgDrawing.h"

#include <QBuffer>
#include <QPainter>

namespace vevezo {

namespace {

// Raster kinds share the tail below, which takes the size from the image; a metafile returns at
// once with the size its decoder worked out.
std::optional<DecodedPicture> Decode(PictureKind kind, QByteArrayView bytes) {
    std::optional<QImage> raster;
    switch (kind) {
    case PictureKind::Empty:
        return std::nullopt;
    case PictureKind::Bitmap:
        raster = DecodeBitmap(bytes);
        break;
    case PictureKind::Jpeg:
        raster = DecodeJpeg(bytes);
        break;
    case PictureKind::Icon:
        raster = DecodeIcon(bytes);
        break;
    case PictureKind::Png:
        raster = DecodePng(bytes);
        break;
    case PictureKind::Gif:
        raster = DecodeGif(bytes);
        break;
    case PictureKind::Metafile: {
        std::optional<DecodedMetafile> metafile = DecodeMetafile(bytes);
        if (!metafile) {
            return std::nullopt;
        }
        DecodedPicture decoded;
        decoded.drawing = std::move(metafile->drawing);
        decoded.size = metafile->size;
        return decoded;
    }
    }
    if (!raster) {
        return std::nullopt;
    }
    DecodedPicture decoded;
    decoded.size = raster->size();
    decoded.raster = std::move(*raster);
    return decoded;
}

} // namespace

// An Empty kind is accepted without decoding and gets no key; any other kind must decode now, or
// no Picture is made.
std::optional<Picture> Picture::Load(PictureKind kind, QByteArray image) {
    Picture picture;
    picture.bytes_ = {kind, std::move(image)};
    if (kind == PictureKind::Empty) {
        return picture;
    }
    std::optional<DecodedPicture> decoded = Decode(kind, picture.bytes_.image);
    if (!decoded) {
        return std::nullopt;
    }
    picture.size_ = decoded->size;
    // Each load makes a new key, so pictures loaded separately from equal bytes still get separate
    // cache entries.
    picture.key_ = std::make_shared<const picture_cache::Key>();
    picture_cache::Keep(*picture.key_, std::make_shared<const DecodedPicture>(std::move(*decoded)));
    return picture;
}

std::shared_ptr<const DecodedPicture> Picture::Decoded() const {
    // Load sets no key for an Empty picture, so the lookup below must not be reached for one.
    if (IsEmpty()) {
        return nullptr;
    }
    // When the cache no longer holds the entry, the bytes are decoded again and the result is
    // stored under the same key.
    if (auto kept = picture_cache::Find(*key_)) {
        return kept;
    }
    std::optional<DecodedPicture> decoded = Decode(Kind(), bytes_.image);
    if (!decoded) {
        return nullptr;
    }
    auto shared = std::make_shared<const DecodedPicture>(std::move(*decoded));
    picture_cache::Keep(*key_, shared);
    return shared;
}

std::optional<Picture> Picture::Load(const PictureBytes& bytes) {
    return Load(bytes.kind, bytes.image);
}

std::optional<Picture> Picture::FromImage(const QImage& image) {
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // Saving the image as BMP into memory lets it pass through the same decoding and cache as a
    // loaded bitmap; a null image or a failed save gives none.
    if (image.isNull() || !image.save(&buffer, "BMP")) {
        return std::nullopt;
    }
    return Load(PictureKind::Bitmap, std::move(bmp));
}

void Picture::Draw(QPainter& painter, const QRect& target, bool transparent) const {
    if (target.isEmpty()) {
        return;
    }
    const std::shared_ptr<const DecodedPicture> decoded = Decoded();
    if (!decoded) {
        return;
    }
    if (!decoded->raster.isNull()) {
        // Only bitmap, PNG and GIF pictures drop their background when asked; JPEG and icon
        // pictures are drawn as decoded.
        const bool withoutBackground =
            transparent && (Kind() == PictureKind::Bitmap || Kind() == PictureKind::Png ||
                            Kind() == PictureKind::Gif);
        painter.drawImage(target,
                          decoded->shown->For(decoded->raster, KeptImageSize(painter, target),
                                              withoutBackground));
        return;
    }
    // A metafile has no raster, so its drawing is scaled into the target.
    if (decoded->drawing) {
        decoded->drawing->Draw(painter, target);
    }
}

void Picture::DrawPart(QPainter& painter, const QRect& target, const QRect& source) const {
    if (target.isEmpty() || source.isEmpty()) {
        return;
    }
    // The part is cut out of pixels, so a metafile is first rendered at its decoded size and
    // `source` is measured in those pixels.
    const QImage image = ToImage();
    if (!image.isNull()) {
        painter.drawImage(target, image, source);
    }
}

QImage Picture::ToImage() const {
    const std::shared_ptr<const DecodedPicture> decoded = Decoded();
    if (!decoded) {
        return {};
    }
    if (!decoded->raster.isNull()) {
        return decoded->raster;
    }
    // A size too large for QImage gives a null image, which is returned as it is.
    QImage image(size_, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    // Format_RGB32 starts with undefined pixels, so it is filled white before the metafile is
    // drawn over it.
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
    case PictureKind::Png:
        return QStringLiteral("PNG");
    case PictureKind::Gif:
        return QStringLiteral("GIF");
    // Empty has no name and falls through to the empty string.
    case PictureKind::Empty:
        break;
    }
    return {};
}

} // namespace vevezo
