#pragma once

#include "elements/PictureCache.h"
#include "elements/PictureLimits.h"
#include "xml/PictureBlock.h"

#include <QImage>
#include <QSize>
#include <memory>
#include <optional>

class QPainter;
class QRect;

namespace vevezo {

// A picture: its kind and the file image it was read from, kept byte for byte so that writing it
// back gives what was read. It is decoded when read, to know that it reads and its size, and
// what it decodes to (raster kinds an image, metafiles an SVG drawing) is kept for drawing within
// the process's budget for decoded pictures; beyond it a picture is decoded again when drawn.
// Copies share their data.
class Picture {
public:
    // The empty picture.
    Picture() = default;

    // Decodes a file image of a kind; none when it does not decode or breaks the bounds.
    static std::optional<Picture> Load(PictureKind kind, QByteArray image);
    // Decodes a picture block's picture (an empty picture for an empty block).
    static std::optional<Picture> Load(const PictureBytes& bytes);
    // An image as a bitmap (its BMP file image); none for a null image.
    static std::optional<Picture> FromImage(const QImage& image);

    bool IsEmpty() const { return bytes_.kind == PictureKind::Empty; }
    PictureKind Kind() const { return bytes_.kind; }
    const PictureBytes& Bytes() const { return bytes_; }
    // Its own size in design pixels: a raster's pixels, a metafile's frame at the screen's
    // resolution.
    QSize Size() const { return size_; }
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    // Draws the picture scaled into the rectangle. A transparent bitmap (PNG and GIF files too)
    // leaves the pixels of its background colour (that of its bottom-left pixel) unpainted; the
    // other kinds paint only what they hold anyway.
    void Draw(QPainter& painter, const QRect& target, bool transparent = false) const;
    // Draws the part `source` of the picture at its own size into the target, unscaled when
    // both have one size.
    void DrawPart(QPainter& painter, const QRect& target, const QRect& source) const;
    // The picture at its own size on white, for showing and comparing.
    QImage ToImage() const;

    // Pictures are equal when their kinds and file images are.
    bool operator==(const Picture& other) const { return bytes_ == other.bytes_; }

private:
    std::shared_ptr<const DecodedPicture> Decoded() const;

    PictureBytes bytes_;
    QSize size_;
    std::shared_ptr<const picture_cache::Key> key_; // of its decoded form
};

// The name of a picture kind as people read it ("bitmap", "JPEG", "metafile", "icon", "PNG",
// "GIF"; empty for no picture).
QString PictureKindName(PictureKind kind);

} // namespace vevezo
