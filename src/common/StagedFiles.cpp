#include "common/StagedFiles.h"

#include "common/Error.h"
#include "common/LocalFileNames.h"
#include "common/Messages.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vevezo {

namespace {

// The process's file-creation mask, read where the system shows it: setting it to read it
// back would change it for a moment under every other thread.
mode_t CreationMask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok) {
                    return static_cast<mode_t>(mask);
                }
            }
        }
    }
    return 022;
}

// The permissions of the file being replaced, or those a new file gets under the mask.
mode_t FinalMode(const QByteArray& final) {
    struct stat info {};
    if (stat(final.constData(), &info) == 0) {
        return info.st_mode & 07777;
    }
    return 0666 & ~CreationMask();
}

} // namespace

StagedFiles::~StagedFiles() {
    for (const Staged& file : staged_) {
        unlink(file.temporary.constData());
        close(file.descriptor);
    }
}

QString StagedFiles::Stage(const QString& finalName) {
    const QByteArray final = LocalFileName(finalName);
    const qsizetype slash = final.lastIndexOf('/');
    QByteArray temporary =
        final.left(slash + 1) + '.' + final.sliced(slash + 1) + QByteArrayLiteral(".XXXXXX");
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        throw Error(QString::fromUtf8(msg::CannotWrite).arg(finalName));
    }
    staged_.push_back({temporary, finalName, descriptor});
    fchmod(descriptor, FinalMode(final));
    return QtFileName(FileNameFromLocal(temporary), descriptor);
}

QStringList StagedFiles::Commit() {
    QStringList finals;
    for (const Staged& file : staged_) {
        // rename() replaces the old file in one step, so that it is never lost half-way.
        if (std::rename(file.temporary.constData(), LocalFileName(file.final).constData()) != 0) {
            throw Error(QString::fromUtf8(msg::CannotWrite).arg(file.final));
        }
        finals << file.final;
    }
    for (const Staged& file : staged_) {
        close(file.descriptor);
    }
    staged_.clear();
    return finals;
}

} // namespace vevezo
