// A print job: the pages of a report set sent to the current printer in documents, report by
// report or sheet by sheet, copies collated or not, each report's or sheet's paper put on the
// printer before its pages.
#include "printing/PrintJob.h"

#include "canvas/Canvas.h"
#include "common/Error.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/ScopeGuard.h"
#include "common/Units.h"
#include "pages/MergePages.h"
#include "pages/PageRanges.h"
#include "pages/RptEMFMakers.h"
#include "printing/PaperCodes.h"
#include "printing/PrinterSettings.h"

#include <QHash>
#include <algorithm>

namespace vevezo {

namespace {

// The paper of a sheet, found among the driver's papers by its size.
struct SheetPaperSize {
    int code = kUserPaperCode;
    int width = 0;
    int length = 0;
    bool landscape = false;
};

class PrintJob {
public:
    PrintJob(TRptEMFMakers& makers, TPrinterSettings& settings, const PrintOptions& options,
             const PrintProgress& progress)
        : makers_(makers), settings_(settings), printer_(settings.Backend()), options_(options),
          progress_(progress), copies_(options.copies) {}

    // Answers the pages or sheets drawn.
    qint64 Run();

private:
    // Whether page i (from 0) of a report is in the range.
    bool PageSelected(const TEMFPages& pages, int i) const;
    bool SlotSelected(const SheetEntry& entry) const {
        return PageSelected(*entry.list, entry.index);
    }
    // Puts the report's paper on the printer; true when the printer changed.
    bool ApplyReportPaper(TRptEMFMaker& maker);
    bool ApplySheetPaper(const TMergePage& sheet);
    SheetPaperSize SheetPaper(const TMergePage& sheet);
    bool AnySelected(const TMergePage& sheet) const;

    void StartDoc(const QString& title);
    void EndDoc();
    // Starts a page of the open document (every page but the first needs a new one).
    QPainter& NextPage();
    void DrawPage(TRptEMFMaker& maker, int index);
    void DrawSheet(const TMergePage& sheet);
    // Counts units done and asks whether to go on; a cancel throws the document away.
    void Done(qint64 units);

    // A report's first page ends the document open and starts one on the report's paper.
    void BeginReport(TRptEMFMaker& maker);
    // Puts a sheet's paper on the printer and opens the document when none is; false, counting
    // the units it would have taken, for a sheet without a page in the range.
    bool BeginSheet(const TMergePage& sheet, qint64 units);

    void Collated();
    void Uncollated();
    void TiledCollated(const TMergePages& sheets);
    void TiledUncollated(const TMergePages& sheets);

    TRptEMFMakers& makers_;
    TPrinterSettings& settings_;
    PrintBackend& printer_;
    const PrintOptions& options_;
    const PrintProgress& progress_;
    int copies_;
    PageRanges ranges_;
    QString title_;
    qint64 total_ = 0;
    qint64 done_ = 0;
    qint64 drawn_ = 0;
    bool open_ = false;
    bool pageStarted_ = false;
    QHash<QPair<int, int>, SheetPaperSize> papers_;
};

bool PrintJob::PageSelected(const TEMFPages& pages, int i) const {
    const qint64 number = options_.runOn && pages.TotalOverride() > 0
                              ? qint64(pages.NumberOffset()) + i + 1
                              : qint64(i) + 1;
    return ranges_.Contains(number);
}

bool PrintJob::ApplyReportPaper(TRptEMFMaker& maker) {
    const TRptDesigner& page = *maker.MakerPage();
    const int code = page.PaperConst();
    const bool landscape = page.Orientation() == PrinterOrientation::poLandscape;
    int width = page.PaperWidth();
    int length = page.PaperHeight();
    // A user size goes to the printer portrait, with the landscape flag.
    if (code == kUserPaperCode && landscape) {
        std::swap(width, length);
    }
    return settings_.SetPaper(code, width, landscape, length);
}

SheetPaperSize PrintJob::SheetPaper(const TMergePage& sheet) {
    const QPair<int, int> key(sheet.Width(), sheet.Height());
    if (const auto found = papers_.constFind(key); found != papers_.cend()) {
        return *found;
    }
    // Design pixels to tenths of a millimetre, rounded to whole millimetres.
    const double perInch = ScreenPixelsPerInch();
    const auto tenths = [perInch](int pixels) {
        return RoundToInt(pixels * 254.0 / perInch / 10.0) * 10;
    };
    SheetPaperSize paper;
    paper.width = tenths(sheet.Width());
    paper.length = tenths(sheet.Height());
    if (const FoundPaper driver = settings_.FindPaper(paper.width, paper.length); driver.found) {
        paper.code = driver.code;
        paper.landscape = driver.landscape;
    }
    papers_.insert(key, paper);
    return paper;
}

bool PrintJob::ApplySheetPaper(const TMergePage& sheet) {
    const SheetPaperSize paper = SheetPaper(sheet);
    return settings_.SetPaper(paper.code, paper.width, paper.landscape, paper.length);
}

bool PrintJob::AnySelected(const TMergePage& sheet) const {
    return std::any_of(sheet.Pages().begin(), sheet.Pages().end(),
                       [this](const SheetEntry& entry) { return SlotSelected(entry); });
}

void PrintJob::StartDoc(const QString& title) {
    const QString product = QString::fromUtf8(msg::PrintJobTitle);
    if (!printer_.BeginDoc(title.isEmpty() ? product : product + u':' + title)) {
        throw Error(QString::fromUtf8(msg::PrinterNotReady));
    }
    open_ = true;
    pageStarted_ = false;
}

void PrintJob::EndDoc() {
    if (open_) {
        printer_.EndDoc();
        open_ = false;
    }
}

QPainter& PrintJob::NextPage() {
    if (pageStarted_) {
        printer_.NewPage();
    }
    pageStarted_ = true;
    ++drawn_;
    return printer_.Painter();
}

void PrintJob::DrawPage(TRptEMFMaker& maker, int index) {
    Canvas canvas(NextPage());
    canvas.SetIsPrinter(true);
    maker.Pages().PaintPage(index, canvas, 0, 0);
}

void PrintJob::DrawSheet(const TMergePage& sheet) {
    Canvas canvas(NextPage());
    canvas.SetIsPrinter(true);
    // Slots of pages out of the range stay blank.
    sheet.DrawOnDevice(canvas, [this](const SheetEntry& entry) { return SlotSelected(entry); });
}

void PrintJob::Done(qint64 units) {
    done_ += units;
    if (progress_ && !progress_(done_, total_)) {
        throw Cancelled();
    }
}

void PrintJob::BeginReport(TRptEMFMaker& maker) {
    EndDoc();
    ApplyReportPaper(maker);
    StartDoc(maker.Caption());
}

bool PrintJob::BeginSheet(const TMergePage& sheet, qint64 units) {
    if (!AnySelected(sheet)) {
        Done(units);
        return false;
    }
    // A sheet of other paper goes on in the same document: its paper applies from the next page
    // on, so no sheet is lost to a document ended early.
    ApplySheetPaper(sheet);
    if (!open_) {
        StartDoc(title_);
    }
    return true;
}

void PrintJob::Collated() {
    for (int copy = 0; copy < copies_; ++copy) {
        for (int m = 0; m < makers_.Count(); ++m) {
            TRptEMFMaker& maker = *makers_.Items(m);
            bool first = true;
            for (int i = 0; i < maker.Pages().Count(); ++i) {
                if (!PageSelected(maker.Pages(), i)) {
                    Done(1);
                    continue;
                }
                if (first) {
                    // Each report is a document of its own, on its own paper.
                    BeginReport(maker);
                    first = false;
                }
                DrawPage(maker, i);
                Done(1);
            }
        }
    }
}

void PrintJob::Uncollated() {
    for (int m = 0; m < makers_.Count(); ++m) {
        TRptEMFMaker& maker = *makers_.Items(m);
        bool first = true;
        for (int i = 0; i < maker.Pages().Count(); ++i) {
            if (!PageSelected(maker.Pages(), i)) {
                Done(copies_);
                continue;
            }
            if (first) {
                BeginReport(maker);
                first = false;
            }
            for (int copy = 0; copy < copies_; ++copy) {
                DrawPage(maker, i);
                Done(1);
            }
        }
    }
}

void PrintJob::TiledCollated(const TMergePages& sheets) {
    for (int copy = 0; copy < copies_; ++copy) {
        for (int s = 0; s < sheets.Count(); ++s) {
            const TMergePage& sheet = *sheets.Items(s);
            if (BeginSheet(sheet, 1)) {
                DrawSheet(sheet);
                Done(1);
            }
        }
    }
}

void PrintJob::TiledUncollated(const TMergePages& sheets) {
    for (int s = 0; s < sheets.Count(); ++s) {
        const TMergePage& sheet = *sheets.Items(s);
        if (!BeginSheet(sheet, copies_)) {
            continue;
        }
        for (int copy = 0; copy < copies_; ++copy) {
            DrawSheet(sheet);
            Done(1);
        }
    }
}

qint64 PrintJob::Run() {
    if (copies_ < 1 || copies_ > kMaxCopies) {
        throw Error(QString::fromUtf8(msg::CopiesOutOfRange).arg(copies_).arg(kMaxCopies));
    }
    if (makers_.Count() == 0) {
        return 0;
    }
    if (!settings_.GetPrinter() || !settings_.CheckDeviceMode(false)) {
        throw Error(QString::fromUtf8(msg::PrinterNotReady));
    }
    if (options_.currentOnly && makers_.Count() == 1) {
        ranges_ = PageRanges::Parse(QString::number(std::max(options_.currentPage, 1)));
    } else {
        ranges_ = PageRanges::Parse(options_.pages);
    }
    QStringList titles;
    QList<TRptEMFMaker*> all;
    for (int m = 0; m < makers_.Count(); ++m) {
        TRptEMFMaker& maker = *makers_.Items(m);
        all << &maker;
        total_ += qint64(maker.Pages().Count()) * copies_;
        if (!maker.Caption().isEmpty()) {
            titles << maker.Caption();
        }
    }
    title_ = titles.join(u',');
    const DeviceResolution resolution(all, settings_.PixelsPerInchX(), settings_.PixelsPerInchY());

    printer_.BeginJob();
    bool completed = false;
    // A job that does not complete (cancelled, or failing) throws its open document away and
    // takes back what it can of those it ended.
    const ScopeExit takeBack([this, &completed] {
        if (completed) {
            return;
        }
        if (open_) {
            open_ = false;
            printer_.Abort();
        }
        printer_.EndJob(false);
    });
    if (makers_.AnyTiled()) {
        TMergePages sheets;
        sheets.Build(makers_);
        total_ = qint64(sheets.Count()) * copies_;
        if (options_.collate) {
            TiledCollated(sheets);
        } else {
            TiledUncollated(sheets);
        }
    } else if (options_.collate) {
        Collated();
    } else {
        Uncollated();
    }
    EndDoc();
    printer_.EndJob(true);
    completed = true;
    return drawn_;
}

} // namespace

qint64 RunPrintJob(TRptEMFMakers& makers, TPrinterSettings& settings, const PrintOptions& options,
                   const PrintProgress& progress) {
    return PrintJob(makers, settings, options, progress).Run();
}

} // namespace vevezo
