#pragma once

#include <QList>
#include <QString>

namespace vevezo {

class TRptDoc;
class TRptEMFMakers;

// The reports a print dialog or a send menu hands on: the providers in order (not owned),
// whether page numbers run on across them, and a design that replaces the first one's (a design
// being edited; empty for none).
struct SentReports {
    QList<TRptDoc*> providers;
    bool runOn = false;
    QString frameSource;
};

// Adds a page maker for each report to the makers and makes its pages (the first report's with
// the frame design in place of its own, and its own data); numbers run on as asked.
void MakeSentPages(TRptEMFMakers& makers, const SentReports& reports);

} // namespace vevezo
