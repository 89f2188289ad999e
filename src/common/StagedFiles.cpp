#include "common/StagedFiles.h"

#include "common/Error.h"
#include "common/LocalFileNames.h"
#include "common/Messages.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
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

constexpr char kMarker[] = ".vevezo-";

void CloseOnce(int& descriptor) {
    if (descriptor >= 0) {
        close(descriptor);
        descriptor = -1;
    }
}

// The process a temporary name of ours was made by; 0 for a name of another kind.
pid_t MakerOf(const QByteArray& name) {
    // ".NAME.vevezo-PID.XXXXXX"
    const qsizetype marker = name.lastIndexOf(kMarker);
    if (!name.startsWith('.') || marker < 1 || name.size() < 7 || name[name.size() - 7] != '.') {
        return 0;
    }
    const qsizetype from = marker + qsizetype(sizeof(kMarker) - 1);
    bool ok = false;
    const qint64 pid = name.mid(from, name.size() - 7 - from).toLongLong(&ok);
    return ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

// Removes the temporary files that processes no longer running left in the folder.
void RemoveLeftovers(const QByteArray& folder) {
    DIR* entries = opendir(folder.isEmpty() ? "." : folder.constData());
    if (!entries) {
        return;
    }
    while (const dirent* entry = readdir(entries)) {
        const pid_t maker = MakerOf(QByteArray(entry->d_name));
        if (maker > 0 && kill(maker, 0) != 0 && errno == ESRCH) {
            unlinkat(dirfd(entries), entry->d_name, 0);
        }
    }
    closedir(entries);
}

} // namespace

StagedFiles::~StagedFiles() {
    for (Staged& file : staged_) {
        unlink(file.temporary.constData());
        CloseOnce(file.descriptor);
    }
}

QString StagedFiles::Stage(const QString& finalName) {
    const QByteArray final = LocalFileName(finalName);
    const qsizetype slash = final.lastIndexOf('/');
    const QByteArray folder = final.left(slash + 1);
    if (staged_.empty() || folder != cleanedFolder_) {
        RemoveLeftovers(folder);
        cleanedFolder_ = folder;
    }
    QByteArray temporary = folder + '.' + final.sliced(slash + 1) + kMarker +
                           QByteArray::number(qint64(getpid())) + QByteArrayLiteral(".XXXXXX");
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        throw Error(
            QString::fromUtf8(msg::CannotWriteBecause).arg(finalName, qt_error_string(errno)));
    }
    staged_.push_back({temporary, finalName, descriptor});
    fchmod(descriptor, FinalMode(final));
    return QtFileName(FileNameFromLocal(temporary), descriptor);
}

void StagedFiles::Written(const QString& finalName) {
    for (auto file = staged_.rbegin(); file != staged_.rend(); ++file) {
        if (file->final == finalName) {
            CloseOnce(file->descriptor);
            return;
        }
    }
}

QStringList StagedFiles::Commit() {
    QStringList finals;
    for (const Staged& file : staged_) {
        // rename() replaces the old file in one step, so that it is never lost half-way.
        if (std::rename(file.temporary.constData(), LocalFileName(file.final).constData()) != 0) {
            throw Error(
                QString::fromUtf8(msg::CannotWriteBecause).arg(file.final, qt_error_string(errno)));
        }
        finals << file.final;
    }
    for (Staged& file : staged_) {
        CloseOnce(file.descriptor);
    }
    staged_.clear();
    return finals;
}

} // namespace vevezo
