#pragma once

#include "elements/Picture.h"

#include <QString>
#include <QVariant>

namespace vevezo {

// Reads a picture from a value holding picture bytes: a byte array as it is, an array of numbers
// as one byte each, text of hexadecimal digit pairs (as PictureToBinary writes it) as the bytes
// it spells, any other text one character a byte (Latin-1, so that no byte is changed), other
// values as their text. The bytes are tried as a keep stream, then as a JPEG file, a bitmap and
// a metafile (each after an 8-byte header of 1, 256 and the length of the rest, when there is
// one), then as an icon, PNG or GIF file (each kept as it is). None when the value is empty or
// nothing reads.
std::optional<Picture> ReadPicture(const QVariant& value);
std::optional<Picture> ReadPictureBytes(QByteArrayView bytes);

// A picture as the hexadecimal digits of its keep stream, without separators.
QString PictureToBinary(const Picture& picture);
// The picture such digits spell (blanks and line breaks between pairs skipped); none for empty
// text or digits that do not read as a picture.
std::optional<Picture> BinaryToPicture(QStringView text);

// A picture as a design's HexSource text: its picture block in runs of 32 bytes; empty text for
// an empty picture.
QString PictureToHexSource(const Picture& picture);
// The picture a HexSource text holds; none for empty text or a block that does not read.
std::optional<Picture> HexSourceToPicture(QStringView text);

} // namespace vevezo
