#pragma once

#include <QtGlobal>

namespace vevezo {

// A metafile is converted to SVG and parsed into a tree of some 1.5 KB a drawing command, so its
// cost is bounded by what it holds, not by its bytes alone: at most 100,000 records (some 150 MB
// to parse at worst), and at most 16 MiB of SVG text from the converters (a record of many
// points or a large bitmap makes much text). A metafile beyond either reads as no picture.
inline constexpr qint64 kMaxMetafileRecords = 100'000;
inline constexpr qint64 kMaxMetafileSvgBytes = qint64(16) << 20;

} // namespace vevezo
