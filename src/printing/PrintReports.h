#pragma once

#include "printing/PrintDialog.h"

namespace vevezo {

// How reports are printed through the print dialog.
struct PrintReportsOptions {
    // The page "当前页" prints (1-based; 0: none).
    int currentPage = 0;
    // Prints at once with the dialog's defaults, without showing it.
    bool silent = false;
    // How its send menu previews the reports; none leaves the preview entry disabled.
    TRptPrintForm::Preview preview;
};

// Prints reports through the print dialog (the given one, else one of its own): asks what to
// print and runs the job when it is accepted. With the PDF-file printer and no file chosen yet
// it asks for the file. No printer, a bad page range and a printer that takes no document are
// told in message boxes. Answers the pages or sheets sent.
qint64 PrintReports(const SentReports& reports, const PrintReportsOptions& options,
                    TPrinterSettings& settings, QWidget* owner, TRptPrintForm* form = nullptr);

} // namespace vevezo
