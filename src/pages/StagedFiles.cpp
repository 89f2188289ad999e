/*
 * Gives each output a hidden temporary name in its final folder. Commit renames every staged file
 * into place. The destructor removes any temporary still listed.
 */
#include "pages/StagedFiles.h"

#include "common/Error.h"
#include "common/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace vevezo {

// After a successful Commit the list is empty, so only files never put in place are removed here.
StagedFiles::~StagedFiles() {
    for (const auto& [temporary, final] : staged_) {
        QFile::remove(temporary);
    }
}

QString StagedFiles::Stage(const QString& finalName) {
    const QFileInfo info(finalName);
    // The temporary sits in the final file's own folder, so the later rename never crosses file
    // systems. QTemporaryFile replaces XXXXXX with a unique suffix.
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX"));
    // Without this, the QTemporaryFile would delete the new file when it goes out of scope at the
    // end of Stage.
    file.setAutoRemove(false);
    if (!file.open()) {
        throw Error(QString::fromUtf8(msg::CannotWrite).arg(finalName));
    }
    staged_.emplace_back(file.fileName(), finalName);
    return file.fileName();
}

QStringList StagedFiles::Commit() {
    QStringList finals;
    for (const auto& [temporary, final] : staged_) {
        // rename() replaces the old file in one step, so that it is never lost half-way.
        if (std::rename(QFile::encodeName(temporary).constData(),
                        QFile::encodeName(final).constData()) != 0) {
            throw Error(QString::fromUtf8(msg::CannotWrite).arg(final));
        }
        finals << final;
    }
    staged_.clear();
    return finals;
}

} // namespace vevezo
