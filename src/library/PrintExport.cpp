// The plain C entry that prints a report-set file without a host.
#include "common/Messages.h"
#include "library/ProcessApplication.h"
#include "printing/PrintReports.h"
#include "printing/SystemPrinters.h"
#include "providers/ReportSetFiles.h"

#include <QFileInfo>
#include <QMessageBox>
#include <vevezo.h>
#include <vevezo/ReportSet.h>

namespace vevezo {

namespace {

// A print dialog that owns the report set it prints.
class TDocsRptPrintForm : public TRptPrintForm {
public:
    TDocsRptPrintForm() : TRptPrintForm(PrinterSettings()) {}
    vevezo::ReportSet& ReportSet() { return set_; }

private:
    vevezo::ReportSet set_;
};

// The PDF-file printer writes beside the printed file, with ".pdf" in place of its extension.
class PdfBesideFile {
public:
    explicit PdfBesideFile(const QString& name) {
        const QFileInfo file(name);
        SystemPrintBackend().SetPdfFile(file.path() + u'/' + file.completeBaseName() +
                                        QStringLiteral(".pdf"));
    }
    ~PdfBesideFile() { SystemPrintBackend().SetPdfFile({}); }
    PdfBesideFile(const PdfBesideFile&) = delete;
    PdfBesideFile& operator=(const PdfBesideFile&) = delete;
};

} // namespace

} // namespace vevezo

extern "C" int BVPrintReportFile(void* /*window*/, void* /*instance*/, const char* commandLine,
                                 int /*show*/) {
    using namespace vevezo;
    const QString name = StartFileEntry(commandLine);
    if (name.isEmpty()) {
        return -1;
    }
    TDocsRptPrintForm form;
    if (!form.ReportSet().OpenFile(name)) {
        form.close();
        QMessageBox::critical(nullptr, form.windowTitle(),
                              QString::fromUtf8(msg::OpenFailed).arg(name));
        return 0;
    }
    form.setWindowTitle(form.windowTitle() + QStringLiteral(" - ") + name);
    const auto& providers = static_cast<const TRptDocs&>(form.ReportSet().Providers());
    const PdfBesideFile pdf(name);
    PrintReports({ListLiveProviders(providers), providers.CoPages(), {}}, {}, PrinterSettings(),
                 nullptr, &form);
    return 0;
}
