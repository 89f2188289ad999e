#pragma once

#include <QByteArrayView>
#include <QImage>
#include <memory>
#include <optional>

namespace vevezo {

class SvgDrawing;

// Decoders of file images, each bounded: bytes that are not of the kind, that declare more than
// they hold, or whose pixels would exceed kMaxPicturePixels give none, and nothing is allocated
// for what they declare before it is checked.

// A JPEG file (libjpeg). Data that ends before the image does is refused.
std::optional<QImage> DecodeJpeg(QByteArrayView bytes);
// A BMP file with its file header.
std::optional<QImage> DecodeBitmap(QByteArrayView bytes);
// An icon file: its first image.
std::optional<QImage> DecodeIcon(QByteArrayView bytes);
// Whether the bytes begin like an icon file.
bool LooksLikeIcon(QByteArrayView bytes);
// A PNG file.
std::optional<QImage> DecodePng(QByteArrayView bytes);
// A GIF file (its first frame).
std::optional<QImage> DecodeGif(QByteArrayView bytes);
// Whether a GIF file's screen and every frame it holds lie within the limits for its bytes.
// Qt's reader decodes the first frame to tell its size, so sizes are read here first.
bool GifWithinLimits(QByteArrayView bytes);

// A metafile ready for drawing, with its own size in design pixels.
struct DecodedMetafile {
    std::shared_ptr<SvgDrawing> drawing;
    QSize size;
};
// An enhanced metafile or a placeable Windows metafile.
std::optional<DecodedMetafile> DecodeMetafile(QByteArrayView bytes);

} // namespace vevezo
