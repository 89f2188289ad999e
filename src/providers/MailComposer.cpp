#include "providers/MailComposer.h"

#include "common/Error.h"
#include "xml/FileContent.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>
#include <mutex>

namespace vevezo {

namespace {

// Attachments handed to a mail program, removed when the process ends.
class KeptAttachments {
public:
    ~KeptAttachments() {
        for (const QString& file : files_) {
            QFile::remove(file);
        }
    }
    void Keep(const QString& file) {
        const std::lock_guard lock(mutex_);
        files_ << file;
    }

private:
    std::mutex mutex_;
    QStringList files_;
};

KeptAttachments& Kept() {
    static KeptAttachments kept;
    return kept;
}

// A new, unique name "ATT….htm" in the temporary directory.
QString AttachmentName() {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/ATTXXXXXX.htm"));
    file.setAutoRemove(false);
    if (!file.open()) {
        throw Error(file.errorString());
    }
    return file.fileName();
}

} // namespace

XdgMailComposer::XdgMailComposer(QString program, int waitMs)
    : program_(std::move(program)), waitMs_(waitMs) {}

bool XdgMailComposer::Compose(const QString& subject, const QString& attachment) {
    QStringList arguments{QStringLiteral("--attach"), attachment};
    if (!subject.isEmpty()) {
        arguments << QStringLiteral("--subject") << subject;
    }
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program_, arguments);
    if (!process->waitForStarted()) {
        return false;
    }
    if (!process->waitForFinished(waitMs_)) {
        // Still composing: the program goes on by itself (a QProcess destroyed would end it),
        // and its object is let go when it ends.
        QProcess* composing = process.release();
        QObject::connect(composing, &QProcess::finished, composing, &QObject::deleteLater);
        return true;
    }
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

bool SendHtmlMail(const QString& html, const QString& subject, MailComposer& composer) {
    const QString file = AttachmentName();
    try {
        WriteFileContent(file, html);
    } catch (...) {
        QFile::remove(file);
        throw;
    }
    if (composer.Compose(subject, file)) {
        Kept().Keep(file);
        return true;
    }
    QFile::remove(file);
    return false;
}

} // namespace vevezo
