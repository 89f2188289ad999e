#include "elements/WindowsMetafileRecords.h"

#include "elements/MetafileBitmap.h"
#include "elements/MetafileLimits.h"
#include "xml/LittleEndian.h"

#include <functional>
#include <numeric>
#include <queue>
#include <vector>

namespace vevezo {

namespace {

using View = LittleEndianView;

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qint64 kPlaceableSize = 22;
constexpr qint64 kStandardHeaderSize = 18;

enum WmfFunction : quint16 {
    kEnd = 0x0000,
    kSaveDc = 0x001E,
    kSelectObject = 0x012D,
    kRestoreDc = 0x0127,
    kDeleteObject = 0x01F0,
    kDibCreatePatternBrush = 0x0142,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kCreatePalette = 0x00F7,
    kCreateRegion = 0x06FF,
    kCreatePatternBrush = 0x01F9,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kEscape = 0x0626,
    kDrawText = 0x062F,
    kExtTextOut = 0x0A32,
    kSetDibToDevice = 0x0D33,
    kDibBitBlt = 0x0940,
    kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
};

// A bitmap's header at an offset of a record's parameters and, unless its rows are counted
// elsewhere, its pixels after it: within the record and of a sane size. Pixels held as a JPEG
// or PNG file are not taken.
bool BitmapFits(const View& p, qint64 at, bool withPixels = true) {
    const std::optional<MetafileBitmap> bitmap = ReadMetafileBitmap(p.Part(at, p.Size() - at));
    return bitmap && !bitmap->carriesFile &&
           (!withPixels || p.Within(at + bitmap->headerBytes, bitmap->pixelBytes));
}

// One record's parameters (after its size and function): what its counts say lies within them.
bool RecordFits(quint16 function, const View& p, qint64 words) {
    switch (function) {
    case kPolygon:
    case kPolyline:
        return p.Size() >= 2 && 2 + qint64(p.UInt16(0)) * 4 <= p.Size();
    case kPolyPolygon: {
        const qint64 polygons = p.UInt16(0);
        if (p.Size() < 2 || 2 + polygons * 2 > p.Size()) {
            return false;
        }
        qint64 points = 0;
        for (qint64 i = 0; i < polygons; ++i) {
            points += p.UInt16(2 + 2 * i);
        }
        return 2 + polygons * 2 + points * 4 <= p.Size();
    }
    case kTextOut:
        // The count, the text padded to an even length, then y and x.
        return p.Size() >= 2 && 2 + ((qint64(p.UInt16(0)) + 1) & ~qint64(1)) + 4 <= p.Size();
    case kExtTextOut: {
        // y, x, count, options, a rectangle when clipped or opaque, then the text.
        const qint64 at = 8 + ((p.UInt16(6) & 0x0006) ? 8 : 0);
        return p.Size() >= 8 && at + p.UInt16(4) <= p.Size();
    }
    case kCreateFontIndirect:
        return p.Size() >= 18;
    case kEscape:
        return p.Size() >= 4 && 4 + qint64(p.UInt16(2)) <= p.Size();
    // Block transfers have a form without a bitmap, told by their size.
    case kDibBitBlt:
        return words == 12 || BitmapFits(p, 16);
    case kDibStretchBlt:
        return words == 14 || BitmapFits(p, 20);
    case kStretchDib:
        return BitmapFits(p, 22);
    case kSetDibToDevice:
        return BitmapFits(p, 18, false);
    case kDibCreatePatternBrush:
        // A pattern of style 3 holds an old bitmap, not a device-independent one.
        return p.Size() >= 4 && (p.UInt16(0) == 3 || BitmapFits(p, 4));
    default:
        return true;
    }
}

// Walks the records after the headers, answering for each whether to go on.
template <typename Visit> bool WalkRecords(const View& file, qint64 largest, Visit visit) {
    for (qint64 at = kPlaceableSize + kStandardHeaderSize; file.Within(at, 6);) {
        const qint64 words = file.UInt32(at);
        const quint16 function = file.UInt16(at + 4);
        if (words < 3 || words > largest || !file.Within(at, words * 2)) {
            return false;
        }
        if (function == kEnd) {
            return true;
        }
        if (!visit(function, file.Part(at + 6, words * 2 - 6), words)) {
            return false;
        }
        at += words * 2;
    }
    return false;
}

} // namespace

std::optional<PlaceableFrame> CheckWindowsMetafile(QByteArrayView bytes) {
    const View file(bytes);
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i) {
        checksum ^= file.UInt16(2 * i);
    }
    const QRect rect(QPoint(file.Int16(6), file.Int16(8)),
                     QPoint(file.Int16(10) - 1, file.Int16(12) - 1));
    const int inch = file.UInt16(14);
    const qint64 h = kPlaceableSize;
    const quint16 version = file.UInt16(h + 4);
    const qint64 declaredWords = file.UInt32(h + 6);
    // The player takes room for the largest record the header names; no record is larger than
    // the file. Writers differ on whether the declared size counts the placeable header.
    const qint64 largest = file.UInt32(h + 12);
    if (!file.Within(0, h + kStandardHeaderSize) || file.UInt32(0) != kPlaceableKey ||
        file.UInt16(4) != 0 || checksum != file.UInt16(20) || inch == 0 || rect.isEmpty() ||
        (file.UInt16(h) != 1 && file.UInt16(h) != 2) || file.UInt16(h + 2) != 9 ||
        (version != 0x0100 && version != 0x0300) || declaredWords < 12 ||
        declaredWords * 2 > file.Size() || largest < 3 || largest * 2 > file.Size()) {
        return std::nullopt;
    }
    const qint64 objectSlots = file.UInt16(h + 10);
    qint64 records = 0;
    if (!WalkRecords(file, largest, [&](quint16 function, const View& p, qint64 words) {
            ++records;
            return records <= kMaxMetafileRecords &&
                   objectSlots * records <= kMaxObjectSlotsTimesRecords &&
                   RecordFits(function, p, words);
        })) {
        return std::nullopt;
    }
    return PlaceableFrame{QRect(rect.topLeft(), rect.size()), inch};
}

QList<int> TextCharsets(QByteArrayView bytes) {
    const View file(bytes);
    // The object table: a font's character set, -1 for another object, -2 for a free slot.
    // A new object takes the lowest free slot, kept at the top of a heap of the free ones.
    constexpr int kFree = -2;
    std::vector<int> objects(file.UInt16(kPlaceableSize + 10), kFree);
    std::vector<int> numbers(objects.size());
    std::iota(numbers.begin(), numbers.end(), 0);
    std::priority_queue<int, std::vector<int>, std::greater<>> free(std::greater<>(),
                                                                    std::move(numbers));
    std::vector<int> saved;
    int current = 0;
    QList<int> charsets;
    const auto place = [&](int value) {
        if (!free.empty()) {
            objects[static_cast<size_t>(free.top())] = value;
            free.pop();
        }
    };
    WalkRecords(file, file.Size() / 2, [&](quint16 function, const View& p, qint64) {
        const quint16 index = p.UInt16(0);
        switch (function) {
        case kCreateFontIndirect:
            place(p.Byte(13));
            break;
        case kCreatePenIndirect:
        case kCreateBrushIndirect:
        case kCreatePalette:
        case kDibCreatePatternBrush:
        case kCreatePatternBrush:
        case kCreateRegion:
            place(-1);
            break;
        case kDeleteObject:
            if (index < objects.size() && objects[index] != kFree) {
                objects[index] = kFree;
                free.push(index);
            }
            break;
        case kSelectObject:
            if (index < objects.size() && objects[index] >= 0) {
                current = objects[index];
            }
            break;
        case kSaveDc:
            saved.push_back(current);
            break;
        case kRestoreDc:
            // A negative count goes back that many saves.
            for (int k = -p.Int16(0); k > 0 && !saved.empty(); --k) {
                current = saved.back();
                saved.pop_back();
            }
            break;
        case kTextOut:
        case kExtTextOut:
        case kDrawText:
            charsets << current;
            break;
        default:
            break;
        }
        return true;
    });
    return charsets;
}

} // namespace vevezo
