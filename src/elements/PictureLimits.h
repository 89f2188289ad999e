#pragma once

#include <QtGlobal>

namespace vevezo {

// The most pixels a picture may have, counted over its decoded size (a metafile over its own
// size in design pixels): 32 mega-pixels, 128 MiB once decoded. A picture declaring more is
// refused before anything is allocated for it.
inline constexpr qint64 kMaxPicturePixels = qint64(1) << 25;

// A raster file may decode to a mega-pixel whatever its size, and beyond that to at most 1,024
// pixels for each byte it has: so a file of a few bytes cannot declare a size that takes
// hundreds of megabytes to decode. Flat pictures compress better than this only in files made
// to; photos, scans and drawings stay far below it.
inline constexpr qint64 kFreePicturePixels = qint64(1) << 20;
inline constexpr qint64 kMaxPicturePixelsPerByte = 1024;

// Whether a raster of a size may be decoded from a file of `bytes` bytes: of some size, within
// the absolute limit and within the pixels its bytes allow.
constexpr bool RasterWithinLimits(qint64 width, qint64 height, qint64 bytes) {
    if (width <= 0 || height <= 0 || width > kMaxPicturePixels ||
        height > kMaxPicturePixels / width) {
        return false;
    }
    return width * height <= kFreePicturePixels + kMaxPicturePixelsPerByte * qMax<qint64>(bytes, 0);
}

} // namespace vevezo
