#pragma once

#include <QString>

namespace vevezo {

// The user's own mail program: a new message with a file attached, for the user to address and
// send. The library neither addresses nor sends mail itself.
class MailComposer {
public:
    virtual ~MailComposer() = default;
    // Opens the program's compose window with the file attached; true when the program took it.
    // The file must stay until the program has read it, which may be after this returns.
    virtual bool Compose(const QString& subject, const QString& attachment) = 0;
};

// The desktop's composer through xdg-email (or another program taking its arguments). The
// program's answer is awaited for `waitMs`; one still running then is composing, and is let go on
// its own.
class XdgMailComposer : public MailComposer {
public:
    explicit XdgMailComposer(QString program = QStringLiteral("xdg-email"), int waitMs = 60000);
    bool Compose(const QString& subject, const QString& attachment) override;

private:
    QString program_;
    int waitMs_;
};

// Hands an HTML page to the composer as an attached file "ATT….htm" in the temporary directory.
// True when the composer took it; the file is then kept until the process ends, since the mail
// program may read it later, and otherwise removed at once. A file that cannot be written
// throws Error.
bool SendHtmlMail(const QString& html, const QString& subject, MailComposer& composer);

} // namespace vevezo
