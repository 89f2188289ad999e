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

// The player looks through its table of object slots from its start for each object a record
// makes, so what playing costs grows as the slots the header declares times the records: a
// metafile is played only while that product is at most 2^26 (a thousand slots over 65,536
// records, or 64 slots over a million).
inline constexpr qint64 kMaxObjectSlotsTimesRecords = qint64(1) << 26;

// Checks a placeable Windows metafile before it is played: its header's checksum, its standard
// header, that every record up to the end record lies within the file and holds what its
// counts say (points, text, bitmaps), that it has at most kMaxMetafileRecords records, and that
// its object slots times its records stay within kMaxObjectSlotsTimesRecords. None for a
// metafile that is not sound or too costly.
std::optional<PlaceableFrame> CheckWindowsMetafile(QByteArrayView bytes);

// The character set of the font each text record draws with, in the order the records come:
// the player writes the text's bytes as they are.
QList<int> TextCharsets(QByteArrayView bytes);

} // namespace vevezo
