#pragma once

#include <QString>
#include <functional>

namespace vevezo {

class TPrinterSettings;
class TRptEMFMakers;

// What a print job prints and how often.
struct PrintOptions {
    // The pages by number ("1,3,5-7"; empty for every page).
    QString pages;
    // Only the current page of a single report.
    bool currentOnly = false;
    int currentPage = 1;
    int copies = 1;
    // Each copy whole before the next (else each page as often as there are copies).
    bool collate = false;
    // Page numbers run on from report to report.
    bool runOn = false;
};

// Told after each page or sheet sent, with those done and all; answering false cancels.
using PrintProgress = std::function<bool(int done, int total)>;

// Sends the pages of the makers to the settings' current printer: one document a report (a
// sheet list as one document when a report tiles its pages), each report's paper put on the
// printer first. Throws Error when there is no printer, ConvertError for a page range with a
// part that is no number (before anything is sent), Cancelled when the progress cancels (the
// open document is thrown away). Answers the pages or sheets sent.
int RunPrintJob(TRptEMFMakers& makers, TPrinterSettings& settings, const PrintOptions& options,
                const PrintProgress& progress = {});

} // namespace vevezo
