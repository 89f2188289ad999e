/*
 * Implements PrintBackend over Qt's print system: the printers are the system's queues plus a PDF
 * printer at the index just past them. One QPrinter for the current printer is made on demand and
 * dropped when another becomes current; the settings block maps onto its page layout, sizes in
 * tenths of a millimetre. A job runs BeginJob, then BeginDoc, NewPage and EndDoc (or Abort) for
 * each document, then EndJob; PDF documents go to staged files that EndJob commits only for a
 * completed job.
 */
#include "printing/QtPrintBackend.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Units.h"
#include "printing/PaperCodes.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrinterInfo>

namespace vevezo {

namespace {

// The papers the PDF printer offers.
constexpr QPageSize::PageSizeId kPdfPapers[] = {
    QPageSize::A3,    QPageSize::A4,    QPageSize::A5,     QPageSize::A6,
    QPageSize::JisB4, QPageSize::JisB5, QPageSize::Letter, QPageSize::Legal};

constexpr int kAllFields =
    dmOrientationField | dmPaperSizeField | dmPaperLengthField | dmPaperWidthField;

// A portrait size in tenths of a millimetre.
QSize PortraitTenths(const QPageSize& size) {
    const QSizeF mm = size.size(QPageSize::Millimeter);
    const QSize tenths(RoundToInt(mm.width() * 10), RoundToInt(mm.height() * 10));
    // Sizes are answered portrait: 297 × 210 mm gives 2970 × 2100 tenths, turned into 2100 × 2970.
    return tenths.width() > tenths.height() ? tenths.transposed() : tenths;
}

} // namespace

QtPrintBackend::QtPrintBackend() {
    queues_ = QPrinterInfo::availablePrinterNames();
    // indexOf answers -1 when the default printer is not among the queues.
    const int preferred = queues_.indexOf(QPrinterInfo::defaultPrinterName());
    // Without a queue of the print system the PDF printer is current.
    current_ = preferred >= 0 ? preferred : static_cast<int>(queues_.size());
}

QtPrintBackend::~QtPrintBackend() {
    // Ends a document still being drawn when the backend goes away.
    if (painter_.isActive()) {
        painter_.end();
    }
}

QStringList QtPrintBackend::Printers() {
    return queues_ + QStringList{QString::fromUtf8(kPdfPrinterName)};
}

void QtPrintBackend::SetCurrentIndex(int index) {
    if (index != current_) {
        // The cached QPrinter belongs to the old printer, so Current makes a new one for this
        // index.
        current_ = index;
        printer_.reset();
    }
}

bool QtPrintBackend::IsPdfPrinter() const {
    return current_ == static_cast<int>(queues_.size());
}

QPrinter* QtPrintBackend::Current() {
    // A negative index, or one past the PDF printer's, names no printer.
    if (current_ < 0 || current_ > static_cast<int>(queues_.size())) {
        return nullptr;
    }
    if (!printer_) {
        if (IsPdfPrinter()) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setPageSize(QPageSize(QPageSize::A4));
        } else {
            const QPrinterInfo info = QPrinterInfo::printerInfo(queues_[current_]);
            if (info.isNull()) {
                return nullptr;
            }
            printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        }
        // Full-page mode puts the page origin at the paper's corner, not the printable area's.
        printer_->setFullPage(true);
    }
    return printer_.get();
}

PrinterIdentity QtPrintBackend::Names() {
    if (current_ < 0 || current_ > static_cast<int>(queues_.size())) {
        return {};
    }
    if (IsPdfPrinter()) {
        // The port of the PDF printer is the chosen file, empty until SetPdfFile gives one.
        return {QString::fromUtf8(kPdfPrinterName), QStringLiteral("PDF"), pdfFile_};
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(queues_[current_]);
    return {queues_[current_], info.makeAndModel(), info.location()};
}

std::optional<DeviceMode> QtPrintBackend::ReadDeviceMode() {
    QPrinter* printer = Current();
    if (!printer) {
        return std::nullopt;
    }
    const QPageLayout layout = printer->pageLayout();
    const QSize tenths = PortraitTenths(layout.pageSize());
    DeviceMode mode;
    // All four fields are declared, so TPrinterSettings::SetPaper writes both code and orientation
    // on this backend.
    mode.fields = kAllFields;
    mode.orientation =
        layout.orientation() == QPageLayout::Landscape ? dmOrientLandscape : dmOrientPortrait;
    mode.paperSize = PaperCodeOfPageSize(layout.pageSize().id());
    mode.paperWidth = tenths.width();
    mode.paperLength = tenths.height();
    return mode;
}

bool QtPrintBackend::WriteDeviceMode(const DeviceMode& mode) {
    QPrinter* printer = Current();
    if (!printer) {
        return false;
    }
    const auto id = PageSizeOfPaperCode(mode.paperSize);
    // A code with a Qt page size uses it; any other code is a custom size from the block: 1500 and
    // 2000 tenths become 150 × 200 mm.
    const QPageSize size = id ? QPageSize(*id)
                              : QPageSize(QSizeF(mode.paperWidth / 10.0, mode.paperLength / 10.0),
                                          QPageSize::Millimeter);
    if (!size.isValid()) {
        return false;
    }
    // The PDF check comes before the printer is touched, so a too-large page throws with the old
    // size kept; below, orientation is set only once the size is taken, and false means either was
    // refused.
    const QSizeF mm = size.size(QPageSize::Millimeter);
    if (IsPdfPrinter() &&
        (mm.width() > kMaxPdfSideMillimetres || mm.height() > kMaxPdfSideMillimetres)) {
        throw Error(PdfPageTooLarge(mm));
    }
    // A page that is being drawn keeps its paper: the next one takes this.
    return printer->setPageSize(size) &&
           printer->setPageOrientation(mode.orientation == dmOrientLandscape
                                           ? QPageLayout::Landscape
                                           : QPageLayout::Portrait);
}

QSize QtPrintBackend::Resolution() {
    QPrinter* printer = Current();
    // Qt gives one resolution, used for both directions; the empty size without a printer lets
    // TPrinterSettings fall back to its default.
    return printer ? QSize(printer->resolution(), printer->resolution()) : QSize();
}

QSize QtPrintBackend::PhysicalPage() {
    QPrinter* printer = Current();
    return printer ? PortraitTenths(printer->pageLayout().pageSize()) : QSize();
}

std::vector<DriverPaper> QtPrintBackend::Papers() {
    std::vector<DriverPaper> papers;
    const auto add = [&papers](const QPageSize& size) {
        const QSize tenths = PortraitTenths(size);
        papers.push_back({PaperCodeOfPageSize(size.id()), tenths.width(), tenths.height()});
    };
    // The PDF printer offers the fixed kPdfPapers, a queue what Qt reports it supports, no printer
    // none.
    if (IsPdfPrinter()) {
        for (const QPageSize::PageSizeId id : kPdfPapers) {
            add(QPageSize(id));
        }
    } else if (current_ >= 0 && current_ < static_cast<int>(queues_.size())) {
        for (const QPageSize& size :
             QPrinterInfo::printerInfo(queues_[current_]).supportedPageSizes()) {
            add(size);
        }
    }
    return papers;
}

void QtPrintBackend::BeginJob() {
    // Numbering restarts so the job's first document takes the file name as chosen.
    documents_ = 0;
    pdfFiles_ = std::make_unique<StagedFiles>();
}

void QtPrintBackend::EndJob(bool completed) {
    // Files not put in place go with their staging.
    const std::unique_ptr<StagedFiles> files = std::move(pdfFiles_);
    // Only a completed job puts its files in place; pdfFiles_ is null afterwards, so BeginDoc
    // refuses PDF documents until the next BeginJob.
    if (completed && files) {
        files->Commit();
    }
}

bool QtPrintBackend::BeginDoc(const QString& title) {
    QPrinter* printer = Current();
    // The PDF printer needs both a chosen file and a running job.
    if (!printer || (IsPdfPrinter() && (pdfFile_.isEmpty() || !pdfFiles_))) {
        return false;
    }
    printer->setDocName(title);
    if (IsPdfPrinter()) {
        // Each further document of a job gets a file of its own: "-2", "-3", ... before the
        // extension.
        ++documents_;
        // With pdfFile_ "/out/r.pdf" the second document is "/out/r-2.pdf" and the third
        // "/out/r-3.pdf"; the printer writes to the name Stage answers.
        const QFileInfo file(pdfFile_);
        printer->setOutputFileName(
            pdfFiles_->Stage(documents_ == 1 ? pdfFile_
                                             : QStringLiteral("%1/%2-%3.%4")
                                                   .arg(file.path(), file.completeBaseName())
                                                   .arg(documents_)
                                                   .arg(file.suffix())));
    }
    // False when the painter cannot start on the printer; no document is then open.
    return painter_.begin(printer);
}

void QtPrintBackend::NewPage() {
    // Does nothing before Current has made a printer.
    if (printer_) {
        printer_->newPage();
    }
}

void QtPrintBackend::EndDoc() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void QtPrintBackend::Abort() {
    if (printer_) {
        // The printer's job is aborted first, then the painter is ended if still active.
        printer_->abort();
    }
    EndDoc();
}

} // namespace vevezo
