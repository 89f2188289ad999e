// The files of rendered pages: their names, and what an earlier rendering left of them.
#include "pages/PageFiles.h"

#include <QFile>
#include <QFileInfo>

namespace vevezo {

namespace {

// Whether the file is a page rendering wrote: its mark stands near its start (the PNG text chunk
// comes before the image data, the SVG description before the drawing).
bool IsRenderedPage(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return file.read(4096).contains(kPageFileMark);
}

} // namespace

QString NumberedName(const QString& fileName, int number, int count) {
    if (count == 1) {
        return fileName;
    }
    const QFileInfo info(fileName);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    return QStringLiteral("%1-%2.%3").arg(base).arg(number).arg(info.suffix());
}

void RemoveEarlierPages(const QString& fileName, int count) {
    if (count > 1 && IsRenderedPage(fileName)) {
        QFile::remove(fileName);
    }
    // The numbered pages after the new ones (all of them when the new page is the name itself).
    for (int number = count > 1 ? count + 1 : 1;; ++number) {
        const QString page = NumberedName(fileName, number, 2);
        if (!IsRenderedPage(page) || !QFile::remove(page)) {
            return;
        }
    }
}

} // namespace vevezo
