#pragma once

#include "printing/SentReports.h"

#include <QString>

class QWidget;

namespace vevezo {

// Asks where to save in a file dialog: its title, its filters ("caption|patterns|…", each
// patterns list separated by ";") and the extension a name without one gets. The services'
// question for a file to save (common/Services.h) that library start puts in force.
QString SaveFileDialog(QWidget* owner, const QString& title, const QString& filters,
                       const QString& extension);
// Asks the services' question for a file to save; empty when cancelled or when none is in force.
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
