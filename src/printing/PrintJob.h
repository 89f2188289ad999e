#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace vevezo {

class TPrinterSettings;
class TRptEMFMakers;

// The most copies a job prints of its pages (what the print dialog offers).
inline constexpr int kMaxCopies = 1000;

// What a print job prints and how often.
struct PrintOptions {
    // The pages by number ("1,3,5-7"; empty for every page).
    QString pages;
    // Only the current page of a single report.
    bool currentOnly = false;
    int currentPage = 1;
    // 1 to kMaxCopies.
    int copies = 1;
    // Each copy whole before the next (else each page as often as there are copies).
    bool collate = false;
    // Page numbers run on from report to report.
    bool runOn = false;
};

// Told after each page or sheet sent, with those done and all; answering false cancels.
// Pages times copies can pass the range of int, so counts are 64-bit.
using PrintProgress = std::function<bool(qint64 done, qint64 total)>;

// Sends the pages of the makers to the settings' current printer: one document a report (a
// sheet list as one document when a report tiles its pages), each report's paper put on the
// printer first. Throws Error when there is no printer or the copies are not 1 to kMaxCopies
// (before anything is sent), ConvertError for a page range with a
// part that is no number (before anything is sent), Cancelled when the progress cancels (the
// open document is thrown away). Answers the pages or sheets sent.
qint64 RunPrintJob(TRptEMFMakers& makers, TPrinterSettings& settings, const PrintOptions& options,
                   const PrintProgress& progress = {});

} // namespace vevezo
