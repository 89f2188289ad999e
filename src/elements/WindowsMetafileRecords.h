#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <optional>

namespace vevezo {

// The frame a placeable Windows metafile gives: its rectangle in its own units, and how many of
// them make an inch.
struct PlaceableFrame {
    QRect rect;
    int unitsPerInch = 0;
};

// Checks a placeable Windows metafile before it is played: its header's checksum, its standard
// header, and that every record up to the end record lies within the file and holds what its
// counts say (points, text, bitmaps). None for a metafile that is not sound.
std::optional<PlaceableFrame> CheckWindowsMetafile(QByteArrayView bytes);

// The character set of the font each text record draws with, in the order the records come:
// the player writes the text's bytes as they are.
QList<int> TextCharsets(QByteArrayView bytes);

} // namespace vevezo
