#pragma once

#include "printing/SentReports.h"

#include <QString>
#include <functional>

class QWidget;

namespace vevezo {

class MailComposer;

// Asks where to save: the dialog's title, its filters ("caption|patterns|caption|patterns", each
// patterns list separated by ";") and the extension a name without one gets. Empty: cancelled.
using SaveFileChooser = std::function<QString(QWidget* owner, const QString& title,
                                              const QString& filters, const QString& extension)>;
// The chooser save commands ask (a file dialog unless another is put in its place; none
// restores the dialog).
void SetSaveFileChooser(SaveFileChooser chooser);
QString AskSaveFileName(QWidget* owner, const QString& title, const QString& filters,
                        const QString& extension);

// Asks for a file and saves the reports there, in the form its extension names (.zrp
// compressed, .rpp XML text, anything else an HTML page). A file that cannot be written is
// told in a message box; nothing is lost.
void SaveReportSetAs(QWidget* owner, const SentReports& reports);

// Hands the reports as an HTML page to the user's mail program. When the page cannot be made
// ready, offers to save it as a file instead.
void MailReportSet(QWidget* owner, const SentReports& reports);

} // namespace vevezo
