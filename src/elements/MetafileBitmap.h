#pragma once

#include "xml/LittleEndian.h"

#include <optional>

namespace vevezo {

// How a bitmap inside a metafile is laid out, read from its information header.
struct MetafileBitmap {
    qint64 headerBytes = 0;   // the information header with its colour masks and colour table
    qint64 pixelBytes = 0;    // the rows of uncompressed pixels; 0 for JPEG and PNG pixels
    bool carriesFile = false; // the pixels are a JPEG or PNG file
    qint64 width = 0;
    qint64 height = 0;
};

// Reads a bitmap's information header (at the start of `info`): none for one of no size, more
// than 32768 pixels a side or 32 mega-pixels, an unknown depth, more colours than its depth
// has, run-length coded pixels, or a header reaching beyond `info`.
std::optional<MetafileBitmap> ReadMetafileBitmap(const LittleEndianView& info);

} // namespace vevezo
