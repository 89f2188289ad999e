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

void WriteAll(QFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        throw Error(QString::fromUtf8(msg::NotSavedToFile));
    }
}

} // namespace

QByteArray ReadFileContent(const QString& fileName, qsizetype limit) {
    QFile file;
    try {
        Open(file, fileName, O_RDONLY, QIODevice::ReadOnly);
    } catch (const Error& error) {
        throw Error(QString::fromUtf8(msg::CannotReadFile).arg(fileName, error.text()));
    }
    // Read in pieces up to the limit: devices and pipes tell no size and may never end.
    QByteArray bytes;
    if (file.size() > 0) {
        bytes.reserve(static_cast<qsizetype>(qMin<qint64>(file.size(), limit + 1)));
    }
    constexpr qint64 kPiece = 1 << 20;
    while (true) {
        const QByteArray piece = file.read(qMin<qint64>(kPiece, limit + 1 - bytes.size()));
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
        if (bytes.size() > limit) {
            throw Error(QString::fromUtf8(msg::FileTooLarge).arg(fileName).arg(limit));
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
        Open(file, fileName, O_WRONLY, QIODevice::WriteOnly);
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
        Open(file, fileName, O_WRONLY | O_CREAT | O_TRUNC, QIODevice::WriteOnly);
        WriteAll(file, bytes);
        return;
    }
    file.setFileName(stagedName);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Error(file.errorString());
    }
    WriteAll(file, bytes);
    file.close();
    staged.Commit();
}

} // namespace vevezo
