#pragma once

#include <QString>
#include <QStringList>

namespace vevezo {

// The mark a page file written by rendering carries (PNG text "Software", SVG description), by
// which a later rendering knows the pages it may remove.
inline constexpr const char* kPageFileMark = "vevezo report page";

// The file of page `number` of `count`: the file name itself for one page, else the name with
// "-1", "-2", ... before the extension.
QString NumberedName(const QString& fileName, int number, int count);

// Removes the page files of an earlier rendering to `fileName` that the files just written
// (`count` of them) did not replace: numbered pages beyond the new last one and, when
// the new pages are numbered, the single page of the name itself; only files that carry the mark
// go, and numbered ones only up to the first number that has none.
void RemoveEarlierPages(const QString& fileName, int count);

} // namespace vevezo
