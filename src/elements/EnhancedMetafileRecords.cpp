#include "elements/EnhancedMetafileRecords.h"

#include "elements/MetafileBitmap.h"
#include "elements/MetafileLimits.h"
#include "elements/PictureLimits.h"
#include "xml/LittleEndian.h"

#include <array>

namespace vevezo {

namespace {

using View = LittleEndianView;

enum EmfRecord : quint32 {
    kHeader = 1,
    kPolyBezier = 2,
    kPolyLineTo = 6,
    kPolyPolyLine = 7,
    kPolyPolygon = 8,
    kEof = 14,
    kCreatePalette = 49,
    kSetPaletteEntries = 50,
    kPolyDraw = 56,
    kComment = 70,
    kFillRegion = 71,
    kFrameRegion = 72,
    kInvertRegion = 73,
    kPaintRegion = 74,
    kSelectClipRegion = 75,
    kBitBlt = 76,
    kStretchBlt = 77,
    kSetDibitsToDevice = 80,
    kStretchDibits = 81,
    kTextOutA = 83,
    kTextOutW = 84,
    kPolyBezier16 = 85,
    kPolyLineTo16 = 89,
    kPolyPolyLine16 = 90,
    kPolyPolygon16 = 91,
    kPolyDraw16 = 92,
    kCreateMonoBrush = 93,
    kCreateDibPatternBrush = 94,
    kExtCreatePen = 95,
    kSmallTextOut = 108,
    kAlphaBlend = 114,
    kTransparentBlt = 116,
    kGradientFill = 118,
    kLastRecord = 122,
};

constexpr quint32 kSignature = 0x464D4520;      // " EMF"
constexpr quint32 kEmfPlusComment = 0x2B464D45; // "EMF+"
constexpr quint32 kGlyphIndex = 0x10;           // text options: the text is glyph indices
constexpr quint32 kNoRectangle = 0x100;
constexpr quint32 kSmallChars = 0x200;
constexpr quint32 kPairedSpacing = 0x2000;

// The fixed part of each record kind in bytes, type and size included (0: not checked), ten
// kinds to a row.
// clang-format off
constexpr std::array<quint16, kLastRecord + 1> kMinimumSize = {
    0, 88, 28, 28, 28, 28, 28, 32, 32, 16,
    16, 16, 16, 16, 20, 20, 12, 12, 12, 12,
    12, 12, 12, 32, 12, 12, 16, 16, 8, 24,
    24, 24, 24, 8, 12, 32, 36, 12, 28, 24,
    12, 28, 24, 24, 32, 40, 40, 40, 12, 16,
    20, 16, 8, 24, 16, 40, 28, 12, 12, 8,
    8, 8, 24, 24, 24, 8, 8, 12, 8, 0,
    12, 32, 40, 28, 28, 16, 100, 108, 128, 140,
    76, 80, 104, 76, 76, 28, 28, 28, 28, 28,
    32, 32, 28, 32, 32, 52, 40, 40, 12, 0,
    12, 12, 12, 28, 48, 20, 20, 0, 36, 12,
    20, 24, 20, 20, 108, 12, 108, 0, 36, 12,
    16, 24, 0,
};
// clang-format on

// A bitmap's header at [header, header + headerSize) and its pixels at [bits, bits + bitsSize)
// of a record: within it, of a sane size, and with as many pixel bytes as its rows need (a JPEG
// or PNG file with no more pixels than its bytes allow).
bool BitmapFits(const View& r, quint32 header, quint32 headerSize, quint32 bits, quint32 bitsSize) {
    if (headerSize == 0 && bitsSize == 0) {
        return true; // a block transfer without a bitmap
    }
    if (header < 8 || !r.Within(header, headerSize) || !r.Within(bits, bitsSize)) {
        return false;
    }
    const std::optional<MetafileBitmap> bitmap = ReadMetafileBitmap(r.Part(header, headerSize));
    return bitmap &&
           (bitmap->carriesFile
                ? bitsSize > 0 && RasterWithinLimits(bitmap->width, bitmap->height, bitsSize)
                : bitmap->pixelBytes <= bitsSize);
}

// Region data (a 32-byte header, then its rectangles) at an offset of a record.
bool RegionFits(const View& r, quint32 at, quint32 size) {
    if (!r.Within(at, size)) {
        return false;
    }
    return size == 0 || (size >= 32 && qint64(r.UInt32(at + 8)) * 16 <= size - 32);
}

// The records of an EMF+ comment, each within it.
bool EmfPlusFits(const View& comment) {
    for (qint64 at = 0; at < comment.Size();) {
        const quint32 size = comment.UInt32(at + 4);
        if (!comment.Within(at, 12) || size < 12 || size % 4 != 0 || !comment.Within(at, size) ||
            comment.UInt32(at + 8) > size - 12) {
            return false;
        }
        at += size;
    }
    return true;
}

// Points of `pointSize` bytes, `count` of them from `at`.
bool PointsFit(const View& r, qint64 at, qint64 count, qint64 pointSize) {
    return at + count * pointSize <= r.Size();
}

bool PolyPolyFits(const View& r, qint64 pointSize) {
    const qint64 polygons = r.UInt32(24);
    const qint64 points = r.UInt32(28);
    if (32 + polygons * 4 + points * pointSize > r.Size()) {
        return false;
    }
    qint64 sum = 0;
    for (qint64 i = 0; i < polygons; ++i) {
        sum += r.UInt32(32 + 4 * i);
    }
    return sum == points;
}

bool GradientFits(const View& r) {
    const qint64 vertices = r.UInt32(24);
    const qint64 shapes = r.UInt32(28);
    const quint32 mode = r.UInt32(32);
    if (mode > 2) {
        return false;
    }
    const qint64 indices = shapes * (mode == 2 ? 3 : 2);
    const qint64 at = 36 + vertices * 16;
    if (at + indices * 4 > r.Size()) {
        return false;
    }
    for (qint64 i = 0; i < indices; ++i) {
        if (r.UInt32(at + 4 * i) >= vertices) {
            return false;
        }
    }
    return true;
}

// The text of a text record within it; glyph-index text has its count set to 0 in `record`.
bool TextFits(const View& r, quint32 type, char* record) {
    if (type == kSmallTextOut) {
        const quint32 chars = r.UInt32(16);
        const quint32 options = r.UInt32(20);
        if (options & kGlyphIndex) {
            qToLittleEndian<quint32>(0, record + 16);
            return true;
        }
        const qint64 at = 36 + ((options & kNoRectangle) ? 0 : 16);
        return PointsFit(r, at, chars, (options & kSmallChars) ? 1 : 2);
    }
    if (r.Size() < 76) {
        return false;
    }
    const quint32 chars = r.UInt32(44);
    const quint32 text = r.UInt32(48);
    const quint32 options = r.UInt32(52);
    // Without a rectangle the spacing offset comes sooner.
    const quint32 spacing = r.UInt32((options & kNoRectangle) ? 56 : 72);
    if ((options & kGlyphIndex) && chars > 0) {
        qToLittleEndian<quint32>(0, record + 44);
        return true;
    }
    if (chars > 0x10000 || text < 8 ||
        !r.Within(text, qint64(chars) * (type == kTextOutW ? 2 : 1))) {
        return false;
    }
    return spacing == 0 ||
           (spacing >= 8 &&
            r.Within(spacing, qint64(chars) * ((options & kPairedSpacing) ? 8 : 4)));
}

// Where a bitmap-carrying record keeps the offsets and sizes of its bitmap; -1 for others.
int BitmapFields(quint32 type) {
    switch (type) {
    case kSetDibitsToDevice:
    case kStretchDibits:
        return 48;
    case kBitBlt:
    case kStretchBlt:
    case kAlphaBlend:
    case kTransparentBlt:
        return 84;
    case kCreateMonoBrush:
    case kCreateDibPatternBrush:
        return 16;
    default:
        return -1;
    }
}

// One record besides the header and the end: within its fixed size, and holding what its
// counts say.
bool RecordFits(const View& r, quint32 type, char* record) {
    if (type == 0 || type > kLastRecord || r.Size() < kMinimumSize[type]) {
        return false;
    }
    switch (type) {
    case kPolyDraw:
        return PointsFit(r, 28, r.UInt32(24), 9);
    case kPolyDraw16:
        return PointsFit(r, 28, r.UInt32(24), 5);
    case kPolyPolyLine:
    case kPolyPolygon:
        return PolyPolyFits(r, 8);
    case kPolyPolyLine16:
    case kPolyPolygon16:
        return PolyPolyFits(r, 4);
    case kGradientFill:
        return GradientFits(r);
    case kCreatePalette:
        return PointsFit(r, 16, r.UInt16(14), 4);
    case kSetPaletteEntries:
        return PointsFit(r, 20, r.UInt32(16), 4);
    case kExtCreatePen:
        return PointsFit(r, 52, r.UInt32(48), 4) &&
               BitmapFits(r, r.UInt32(12), r.UInt32(16), r.UInt32(20), r.UInt32(24));
    case kSelectClipRegion:
        return RegionFits(r, 16, r.UInt32(8));
    case kFillRegion:
        return RegionFits(r, 32, r.UInt32(24));
    case kInvertRegion:
    case kPaintRegion:
        return RegionFits(r, 28, r.UInt32(24));
    case kFrameRegion:
        return RegionFits(r, 40, r.UInt32(24));
    case kTextOutA:
    case kTextOutW:
    case kSmallTextOut:
        return TextFits(r, type, record);
    case kComment: {
        const quint32 size = r.UInt32(8);
        if (!r.Within(12, size)) {
            return false;
        }
        return size < 4 || r.UInt32(12) != kEmfPlusComment || EmfPlusFits(r.Part(16, size - 4));
    }
    default:
        break;
    }
    if (type >= kPolyBezier && type <= kPolyLineTo) {
        return PointsFit(r, 28, r.UInt32(24), 8);
    }
    if (type >= kPolyBezier16 && type <= kPolyLineTo16) {
        return PointsFit(r, 28, r.UInt32(24), 4);
    }
    if (const int at = BitmapFields(type); at >= 0) {
        return r.Size() >= at + 16 &&
               BitmapFits(r, r.UInt32(at), r.UInt32(at + 4), r.UInt32(at + 8), r.UInt32(at + 12));
    }
    return true;
}

// The header's description: a text ending within the header, which the converter reads twice
// over, the second time from its end.
bool DescriptionFits(const View& file, quint32 headerSize) {
    const quint32 length = file.UInt32(60);
    const quint32 at = file.UInt32(64);
    if (at == 0 && length == 0) {
        return true;
    }
    if (at < 88 || at % 2 != 0 || length == 0 || !file.Within(at, 2 * qint64(length)) ||
        at + 2 * qint64(length) > headerSize) {
        return false;
    }
    qint64 end = 0;
    while (end < length && file.UInt16(at + 2 * end) != 0) {
        ++end;
    }
    return end < length && file.Within(at + 2 * (end + 1), 2 * qint64(length));
}

} // namespace

std::optional<QRect> PrepareEnhancedMetafile(QByteArray& bytes) {
    // Blanking text writes into the bytes: they are made the caller's own before they are read.
    char* data = bytes.data();
    const View file(QByteArrayView(data, bytes.size()));
    const quint32 headerSize = file.UInt32(4);
    const QRect frame(QPoint(file.Int32(24), file.Int32(28)),
                      QPoint(file.Int32(32), file.Int32(36)));
    // A frame beyond ten metres either way is no picture's.
    const auto sane = [](int v) { return v > -1'000'000 && v < 1'000'000; };
    if (file.Size() < 88 || file.UInt32(0) != kHeader || headerSize < 88 || headerSize % 4 != 0 ||
        headerSize > file.Size() || file.UInt32(40) != kSignature ||
        file.UInt32(48) > file.Size() || !sane(frame.left()) || !sane(frame.top()) ||
        !sane(frame.right()) || !sane(frame.bottom()) || frame.right() <= frame.left() ||
        frame.bottom() <= frame.top() || file.Int32(72) <= 0 || file.Int32(76) <= 0 ||
        file.Int32(80) <= 0 || file.Int32(84) <= 0 || !DescriptionFits(file, headerSize)) {
        return std::nullopt;
    }
    qint64 records = 0;
    for (qint64 at = headerSize; file.Within(at, 8);) {
        const quint32 type = file.UInt32(at);
        const quint32 size = file.UInt32(at + 4);
        if (size < 8 || size % 4 != 0 || !file.Within(at, size) || type == kHeader) {
            return std::nullopt;
        }
        if (type == kEof) {
            return size >= 20 ? std::optional<QRect>(frame) : std::nullopt;
        }
        if (++records > kMaxMetafileRecords || !RecordFits(file.Part(at, size), type, data + at)) {
            return std::nullopt;
        }
        at += size;
    }
    return std::nullopt;
}

} // namespace vevezo
