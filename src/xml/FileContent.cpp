#include "xml/FileContent.h"

#include "common/Error.h"
#include "common/LocalFileNames.h"
#include "common/Messages.h"
#include "common/StagedFiles.h"
#include "xml/TextCodec.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vevezo {

namespace {

// Opens the file the system names by `name`'s local bytes; a file that cannot be opened
// (created) reports the system's own reason.
void Open(QFile& file, const QString& name, int flags, QIODevice::OpenMode mode) {
    const int descriptor = open(LocalFileName(name).constData(), flags | O_CLOEXEC, 0666);
    struct stat info {};
    const int error = descriptor < 0                  ? errno
                      : fstat(descriptor, &info) != 0 ? errno
                      : S_ISDIR(info.st_mode)         ? EISDIR
                                                      : 0;
    if (error != 0) {
        if (descriptor >= 0) {
            close(descriptor);
        }
        throw Error(qt_error_string(error));
    }
    file.open(descriptor, mode, QFileDevice::AutoCloseHandle);
}

// Open for writing; a file that cannot be opened is named with the system's reason.
void OpenToWrite(QFile& file, const QString& name, int flags) {
    try {
        Open(file, name, flags, QIODevice::WriteOnly);
    } catch (const Error& e) {
        throw Error(QString::fromUtf8(msg::CannotWriteBecause).arg(name, e.text()));
    }
}

void WriteAll(QFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        throw Error(QString::fromUtf8(msg::NotSavedToFile));
    }
}

} // namespace

QByteArray ReadFileContent(const QString& fileName, qsizetype limit) {
    QFile file;
    try {
        // A pipe opened for reading waits for a writer; opened without waiting, one that has
        // none reads as empty. Reads wait as usual afterwards.
        Open(file, fileName, O_RDONLY | O_NONBLOCK, QIODevice::ReadOnly);
        const int descriptor = file.handle();
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    } catch (const Error& error) {
        throw Error(QString::fromUtf8(msg::CannotReadFile).arg(fileName, error.text()));
    }
    const auto tooLarge = [&] {
        return Error(QString::fromUtf8(msg::FileTooLarge).arg(fileName).arg(limit));
    };
    // A file too large is refused by its size, unread.
    if (!file.isSequential() && file.size() > limit) {
        throw Error(
            QString::fromUtf8(msg::FileSizeTooLarge).arg(fileName).arg(file.size()).arg(limit));
    }
    // Read in pieces up to the limit: devices and pipes tell no size and may never end. A file
    // is read into room for its size and the byte that tells its end; a device's buffer grows by
    // doubling, but never past the limit and one piece.
    constexpr qsizetype kPiece = 1 << 20;
    QByteArray bytes;
    bytes.reserve(file.isSequential() ? kPiece : file.size() + 1);
    while (true) {
        const qsizetype used = bytes.size();
        qsizetype want = qMin(kPiece, limit + 1 - used);
        if (used < bytes.capacity()) {
            want = qMin(want, bytes.capacity() - used);
        } else {
            bytes.reserve(qMin(qMax(bytes.capacity() * 2, used + want), limit + 1));
        }
        bytes.resize(used + want);
        const qint64 got = file.read(bytes.data() + used, want);
        bytes.resize(used + qMax<qint64>(got, 0));
        if (got <= 0) {
            break;
        }
        if (bytes.size() > limit) {
            throw tooLarge();
        }
    }
    if (file.error() != QFileDevice::NoError) {
        throw Error(QString::fromUtf8(msg::CannotReadFile).arg(fileName, file.errorString()));
    }
    return bytes;
}

void WriteFileContent(const QString& fileName, const QVariant& content) {
    const QByteArray bytes = content.metaType().id() == QMetaType::QByteArray
                                 ? content.toByteArray()
                                 : EncodeText(content.toString());
    QFile file;
    struct stat info {};
    if (stat(LocalFileName(fileName).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        // A device or pipe is written to, never replaced by a file.
        OpenToWrite(file, fileName, O_WRONLY);
        WriteAll(file, bytes);
        return;
    }
    StagedFiles staged;
    QString stagedName;
    try {
        stagedName = staged.Stage(fileName);
    } catch (const Error&) {
        // Where no temporary file can be made beside the target (a folder we may not write
        // to), the file is written in place, as it would be without the safeguard.
        OpenToWrite(file, fileName, O_WRONLY | O_CREAT | O_TRUNC);
        WriteAll(file, bytes);
        return;
    }
    file.setFileName(stagedName);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Error(QString::fromUtf8(msg::CannotWriteBecause).arg(fileName, file.errorString()));
    }
    WriteAll(file, bytes);
    file.close();
    staged.Commit();
}

} // namespace vevezo
