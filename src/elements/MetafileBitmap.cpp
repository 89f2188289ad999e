/*
 * Reads the fixed fields of a bitmap information header through a little-endian view, rejects
 * values out of range, and works out how many bytes the header with its masks and colour table
 * takes and how many the uncompressed rows take. Compressed JPEG or PNG pixels are only flagged,
 * and their size is left to the caller.
 */
#include "elements/MetafileBitmap.h"

#include "elements/PictureLimits.h"

namespace vevezo {

namespace {

constexpr qint64 kMaxSide = 32768;

enum Compression : quint32 { kRgb = 0, kBitFields = 3, kJpeg = 4, kPng = 5 };

} // namespace

std::optional<MetafileBitmap> ReadMetafileBitmap(const LittleEndianView& info) {
    const qint64 size = info.UInt32(0);
    const qint64 width = info.Int32(4);
    // A negative height marks rows stored top-down; only its magnitude counts for the sizes below.
    const qint64 height = info.Int32(8) < 0 ? -qint64(info.Int32(8)) : info.Int32(8);
    const int depth = info.UInt16(14);
    const quint32 compression = info.UInt32(16);
    const qint64 used = info.UInt32(32);
    if (size < 40 || size > info.Size() || width <= 0 || width > kMaxSide || height == 0 ||
        height > kMaxSide || width * height > kMaxPicturePixels || info.UInt16(12) != 1 ||
        (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)) {
        return std::nullopt;
    }
    // A zero colour count means the full palette for depths up to 8 bits and none above; for
    // example depth 4 with 0 used gives 16 entries, which is 64 table bytes.
    const qint64 colours = used ? used : (depth <= 8 ? qint64(1) << depth : 0);
    if (depth <= 8 && colours > (qint64(1) << depth)) {
        return std::nullopt;
    }
    MetafileBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // Bit-field compression adds three 4-byte colour masks, which is the 12 here.
    bitmap.headerBytes = size + (compression == kBitFields ? 12 : 0) + 4 * colours;
    if (bitmap.headerBytes > info.Size()) {
        return std::nullopt;
    }
    if (compression == kRgb || compression == kBitFields) {
        // Each row is padded to a multiple of 4 bytes: width 3 at depth 24 gives (72 + 31) / 32 *
        // 4 = 12 bytes, and 24 bytes for a height of 2.
        bitmap.pixelBytes = (width * depth + 31) / 32 * 4 * height;
    } else if (compression == kJpeg || compression == kPng) {
        bitmap.carriesFile = true;
    } else {
        // Any other compression value, run-length coding included, is refused.
        return std::nullopt;
    }
    return bitmap;
}

} // namespace vevezo
