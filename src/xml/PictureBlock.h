#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vevezo/Enums.h>

namespace vevezo {

// A picture as its bytes: its kind and the file image of that kind (a BMP file, a JPEG file, an
// enhanced or placeable Windows metafile, an icon file, a PNG or GIF file), kept as they were
// read.
struct PictureBytes {
    PictureKind kind = PictureKind::Empty;
    QByteArray image;

    bool operator==(const PictureBytes&) const = default;
};

// The picture block: the kind's name (one length byte, then at most 63 characters: "TBitmap",
// "TJPEGImage", "TMetafile", "TIcon", "TPngImage", "TGIFImage"; a single 0 byte for an empty
// picture), then the image: a 32-bit little-endian count before a bitmap or JPEG image, a count
// that includes its own four bytes before a metafile image, no count before an icon, PNG or GIF
// file (it runs to the end).
QByteArray WritePictureBlock(const PictureBytes& picture);
// None for a kind that is not known or an image cut short.
std::optional<PictureBytes> ReadPictureBlock(QByteArrayView block);

// The keep stream: a binary component stream of one component of class "TImageKeep" whose one
// property "Picture.Data" holds the picture block; an empty picture has no property.
QByteArray WriteKeepStream(const PictureBytes& picture);
// None for bytes that are not such a stream.
std::optional<PictureBytes> ReadKeepStream(QByteArrayView stream);

// The picture block as the text of a design's HexSource attribute: upper-case hexadecimal, a
// block of 32 bytes or more in runs of at most 32 bytes, each after a line break (CR LF) and four
// blanks; a shorter one as one run.
QString HexSourceText(const QByteArray& block);

} // namespace vevezo
