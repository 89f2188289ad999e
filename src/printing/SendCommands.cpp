/*
 * Turns a SentReports list into a saved file or a mail attachment. Saving runs through the
 * services' save-file question, which SaveFileDialog answers with a Qt dialog whose filters come
 * from the "caption|patterns" form. SaveWhereAsked shows any Error from the writing in a message
 * box. Mailing builds the set's HTML page in its mail form, and when sending throws it offers to
 * save that same page instead.
 */
#include "printing/SendCommands.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "common/Services.h"
#include "providers/MailComposer.h"
#include "providers/ReportSetFiles.h"
#include "xml/FileContent.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace vevezo {

namespace {

// "caption(*.a)|*.a;*.b|..." as Qt's file dialog filters "caption(*.a *.b);;...".
QStringList DialogFilters(const QString& filters) {
    // Parts pair up as caption and patterns, and a trailing unpaired part is dropped. E.g. "Page
    // (*.htm)|*.htm;*.html" gives "Page (*.htm *.html)": the caption's own parenthesis is cut and
    // replaced by the patterns, with ';' turned into spaces.
    const QStringList parts = filters.split(u'|');
    QStringList dialog;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& caption = parts[i];
        const qsizetype paren = caption.lastIndexOf(u'(');
        dialog << (paren < 0 ? caption : caption.left(paren)) + u'(' +
                      QString(parts[i + 1]).replace(u';', u' ') + u')';
    }
    return dialog;
}

// The extension a filter's first pattern names ("*.zrp": "zrp").
QString FilterExtension(const QString& filter) {
    // E.g. "Page (*.htm *.html)": the pattern starts after "*." and ends at the first space or
    // ')', giving "htm". A filter without "*." gives empty, so a name typed under it gets no
    // extension.
    const qsizetype dot = filter.indexOf(QLatin1String("*."));
    if (dot < 0) {
        return {};
    }
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ )]")), dot);
    return filter.mid(dot + 2, end < 0 ? -1 : end - dot - 2);
}

// Asks for a file of the given kinds and writes it; a file that cannot be written is told.
void SaveWhereAsked(QWidget* owner, const char* filters, const QString& extension,
                    const std::function<void(const QString&)>& write) {
    const QString file = AskSaveFileName(owner, QString::fromUtf8(msg::SaveSetTitle),
                                         QString::fromUtf8(filters), extension);
    // An empty name means a cancelled dialog or no question in force, and nothing is written then.
    if (file.isEmpty()) {
        return;
    }
    try {
        write(file);
    } catch (const Error& error) {
        QMessageBox::critical(owner, QString::fromUtf8(msg::SaveSetTitle), error.text());
    }
}

} // namespace

QString SaveFileDialog(QWidget* owner, const QString& title, const QString& filters,
                       const QString& extension) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(DialogFilters(filters));
    dialog.setDefaultSuffix(extension);
    // A name typed without an extension gets the one of the chosen kind.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterExtension(filter)); });
    // Cancel, or no chosen file, gives empty, which callers take as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString AskSaveFileName(QWidget* owner, const QString& title, const QString& filters,
                        const QString& extension) {
    // A services set without a chooser yields empty, so every save then does nothing and shows
    // nothing.
    const SaveFileChooser& choose = CurrentServices().chooseSaveFile;
    return choose ? choose(owner, title, filters, extension) : QString();
}

void SaveReportSetAs(QWidget* owner, const SentReports& reports) {
    // No shared sources are passed, so each report carries its own used sources; "zrp" is the
    // extension a bare name gets.
    SaveWhereAsked(owner, msg::SaveSetFilters, QStringLiteral("zrp"), [&](const QString& file) {
        SaveReportSet(file, reports.providers, nullptr, reports.runOn, reports.frameSource);
    });
}

void MailReportSet(QWidget* owner, const SentReports& reports) {
    // This is the mail form of the page. It is empty only when there are no reports, and then
    // nothing is sent.
    const QString page =
        ReportSetPage(reports.providers, nullptr, reports.runOn, true, reports.frameSource);
    if (page.isEmpty()) {
        return;
    }
    try {
        // Whether the mail program took it is its own business: it tells the user itself.
        if (MailComposer* composer = CurrentServices().mailComposer) {
            SendHtmlMail(page, {}, *composer);
        }
    } catch (const Error& error) {
        const auto answer =
            QMessageBox::warning(owner, QString::fromUtf8(msg::PrintJobTitle),
                                 QString::fromUtf8(msg::MailFailed).arg(error.text()),
                                 QMessageBox::Yes | QMessageBox::No);
        // Yes saves the very page that was to be mailed, with .htm as the default extension.
        if (answer == QMessageBox::Yes) {
            SaveWhereAsked(owner, msg::HtmlPageFilter, QStringLiteral("htm"),
                           [&](const QString& file) { WriteFileContent(file, page); });
        }
    }
}

} // namespace vevezo
