/*
 * Runs a print job through the print dialog: it makes sure some printer has a settings block,
 * shows the dialog unless silent, asks for a PDF file when the PDF printer has none, then calls
 * the dialog's Print. Every early stop answers 0, with Error texts shown in a message box and a
 * cancel shown in none.
 */
#include "printing/PrintReports.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "printing/PrinterSettings.h"
#include "printing/QtPrintBackend.h"
#include "printing/SendCommands.h"

#include <QMessageBox>

namespace vevezo {

namespace {

void Tell(QWidget* owner, const QString& text) {
    QMessageBox::critical(owner, QString::fromUtf8(msg::PrintJobTitle), text);
}

// The PDF-file printer writes where the user says when no file is given it; the file is chosen
// for this job only. Nothing is printed when the user cancels.
class PdfFileForJob {
public:
    PdfFileForJob(TPrinterSettings& settings, QWidget* owner)
        : backend_(dynamic_cast<QtPrintBackend*>(&settings.Backend())) {
        // Only the Qt backend with its PDF printer current and no file set yet (Names gives the
        // file as the port) needs asking; otherwise backend_ is null and the destructor does
        // nothing.
        if (!backend_ || settings.GetPrinterInfo(0) != QString::fromUtf8(kPdfPrinterName) ||
            !backend_->Names().port.isEmpty()) {
            backend_ = nullptr;
            return;
        }
        const QString file =
            AskSaveFileName(owner, QString::fromUtf8(msg::PrintCaption),
                            QString::fromUtf8(msg::PdfFileFilter), QStringLiteral("pdf"));
        cancelled_ = file.isEmpty();
        backend_->SetPdfFile(file);
    }
    ~PdfFileForJob() {
        if (backend_) {
            // Clears the file after the job, so the next job on the PDF printer asks again.
            backend_->SetPdfFile({});
        }
    }
    PdfFileForJob(const PdfFileForJob&) = delete;
    PdfFileForJob& operator=(const PdfFileForJob&) = delete;
    bool Cancelled() const { return cancelled_; }

private:
    QtPrintBackend* backend_;
    bool cancelled_ = false;
};

} // namespace

qint64 PrintReports(const SentReports& reports, const PrintReportsOptions& options,
                    TPrinterSettings& settings, QWidget* owner, TRptPrintForm* form) {
    // With tryOthers this may make another printer current when the current one has no settings
    // block.
    if (!settings.CheckDeviceMode(true)) {
        Tell(owner, QString::fromUtf8(msg::NoPrinterFound));
        return 0;
    }
    std::unique_ptr<TRptPrintForm> own;
    if (!form) {
        own = std::make_unique<TRptPrintForm>(settings, owner);
        form = own.get();
    }
    SentReports live = reports;
    // Null providers are dropped from a copy, leaving the caller's list as it was.
    live.providers.removeAll(nullptr);
    form->LoadReports(live, options.currentPage);
    form->SetPreview(options.preview);
    if (!options.silent && form->exec() != QDialog::Accepted) {
        return 0;
    }
    // Built only after the dialog is accepted, so the file is asked for a job that will run; its
    // destructor clears the file on each return below.
    const PdfFileForJob pdf(settings, form);
    if (pdf.Cancelled()) {
        return 0;
    }
    try {
        return form->Print();
    } catch (const Cancelled&) {
        // The user stopped it; there is nothing to tell.
        return 0;
    } catch (const Error& error) {
        Tell(form, error.text());
        return 0;
    }
}

} // namespace vevezo
