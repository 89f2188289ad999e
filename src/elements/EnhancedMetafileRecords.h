#pragma once

#include <QByteArray>
#include <QRect>
#include <optional>

namespace vevezo {

// Readies an enhanced metafile for the converter, which trusts the counts and offsets its
// records give: every record is checked to lie within the file and to hold what its counts
// say, so that converting it reads nothing beyond. Text drawn by glyph indices is blanked, as
// the converter cannot look such text up safely. Answers the metafile's frame in hundredths of
// a millimetre, or none for a metafile that is not sound or has more than kMaxMetafileRecords
// records.
std::optional<QRect> PrepareEnhancedMetafile(QByteArray& bytes);

} // namespace vevezo
