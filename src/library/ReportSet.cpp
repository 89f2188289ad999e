/*
 * Holds a set of reports and turns it into pages to view, render to files or print. ReportSet owns
 * a State with the report collection, the page makers built from it, the warnings of the last
 * check and the names of the parameters that were set. Each open resets that state and fills the
 * collection with either one design or a whole set. Adding designs, binding sources, setting
 * parameters or changing strictness clear pagesMade; View, Render and Print then rebuild the pages
 * through MakePages, which opens the sources, makes one maker per live report and checks the
 * bindings. Public work runs inside Guarded, so exceptions come back as failed results.
 */
#include "common/Messages.h"
#include "common/Units.h"
#include "data/sources/ParameterSource.h"
#include "document/BindingCheck.h"
#include "document/RptDesigner.h"
#include "library/Guarded.h"
#include "library/LibraryStart.h"
#include "library/SourceBinding.h"
#include "library/ViewerWindow.h"
#include "pages/PageOutput.h"
#include "pages/PageRanges.h"
#include "printing/PrintJob.h"
#include "printing/SystemPrinters.h"
#include "providers/ReportSetFiles.h"
#include "xml/ContentText.h"
#include "xml/FileContent.h"
#include "xml/HtmlPage.h"
#include "xml/TextCodec.h"

#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <limits>
#include <vevezo/ReportSet.h>

namespace vevezo {

namespace {

Result NotAReportFile(const QString& name) {
    return Result::Failure(QString::fromUtf8(msg::OpenFailed).arg(name));
}

// A report without sources of its own or shared gets a collection holding the System source, so
// that page numbers and dates show.
void GiveSources(TRptDoc& provider) {
    if (!provider.DataSources()) {
        provider.CreateDataSources();
        provider.DataSources()->AddSystemSource();
    }
}

// Opens each source of the collection; the first that does not open, with its reason.
Result OpenEach(TRptDSOs* sources) {
    // A null collection opens nothing and counts as success. The loop stops at the first source
    // that does not parse, so the sources after it stay unopened.
    for (int i = 0; sources && i < sources->Count(); ++i) {
        TRptDSO* source = sources->Items(i);
        source->Open();
        if (!source->Parsed()) {
            const QString name = source->DataName().isEmpty() ? QStringLiteral("#%1").arg(i + 1)
                                                              : source->DataName();
            // When the source gives no error text of its own, the reason becomes a message naming
            // the source.
            const QString reason =
                source->LastError().isEmpty()
                    ? QString::fromUtf8(msg::SourceWithoutData).arg(source->ShownName())
                    : source->LastError();
            return Result::Failure(
                QString::fromUtf8(msg::SourceNotOpened).arg(source->ShownName(), reason));
        }
    }
    return {};
}

// A print job's counts in the host's steps: pages times copies can pass the range of int, and
// then the steps are thousandths of the job.
PrintProgress InSteps(const Progress& progress) {
    if (!progress) {
        return {};
    }
    return [progress](qint64 done, qint64 total) {
        // Worked case: for a total of 3,000,000,000 pages and copies, which is past the int
        // maximum of 2,147,483,647, a done count of 1,500,000,000 becomes 1,500,000,000 * 1000 /
        // 3,000,000,000 = 500, so the host sees 500 of 1000.
        if (total <= std::numeric_limits<int>::max()) {
            return progress(int(done), int(total));
        }
        return progress(int(done * 1000 / total), 1000);
    };
}

// The sources a report reads: the shared ones, or its own.
TRptDSOs* SourcesOf(const TRptDocs& providers, const TRptDoc& report) {
    return providers.SingleDataSources() ? providers.DataSources() : report.DataSources();
}

// The source collections the live reports read: the shared one, else each report's own (made
// when a report has none).
QList<TRptDSOs*> LiveSources(const TRptDocs& providers) {
    // This can change the reports: a live report without sources is given a collection here, so
    // even read-only callers such as UnusedParameters may create collections.
    if (providers.SingleDataSources()) {
        return {providers.DataSources()};
    }
    QList<TRptDSOs*> collections;
    for (TRptDoc* provider : ListLiveProviders(providers)) {
        GiveSources(*provider);
        collections << provider->DataSources();
    }
    return collections;
}

Result OpenSourcesOf(const TRptDocs& providers, const QList<TRptDoc*>& reports) {
    // Shared sources are opened once, whichever reports are given; otherwise only the given
    // reports' own collections are opened, and a report without a collection passes.
    if (providers.SingleDataSources()) {
        return OpenEach(providers.DataSources());
    }
    for (TRptDoc* report : reports) {
        if (Result opened = OpenEach(report->DataSources()); !opened) {
            return opened;
        }
    }
    return {};
}

} // namespace

struct ReportSet::State {
    // Makers are declared after the providers whose designs they show, so they go first.
    std::unique_ptr<TRptDocs> providers = std::make_unique<TRptDocs>();
    std::unique_ptr<TRptEMFMakers> makers = std::make_unique<TRptEMFMakers>();
    bool singleDesign = false;
    // False whenever the inputs changed since the pages were last made; View, Render and Print
    // remake the pages first when it is false.
    bool pagesMade = false;
    bool strict = false;
    QStringList warnings;
    QStringList parameters; // the names SetParameter set

    // Keeps the warnings of the reports and their pages, and of the parameters given that
    // nothing used; in strict mode, any is a failure.
    Result Checked(const QList<TRptDoc*>& reports, const QList<const TRptDesigner*>& pages,
                   const QStringList& unusedParameters) {
        BindingCheck check;
        // pages must line up with reports: pages[i] is the page of reports[i], and both lists have
        // the same length.
        for (qsizetype i = 0; i < reports.size(); ++i) {
            check.Report(reports[i]->Name(), *pages[i], SourcesOf(*providers, *reports[i]));
        }
        // Warnings are replaced on each check, not added to, and a failure in strict mode still
        // leaves them readable through Warnings().
        warnings = check.Finish();
        for (const QString& name : unusedParameters) {
            warnings << QString::fromUtf8(msg::ParameterUnused).arg(name);
        }
        if (strict && !warnings.isEmpty()) {
            return Result::Failure(QString::fromUtf8(msg::StrictRefused).arg(warnings.size()));
        }
        return {};
    }

    // Forgets what was open, for a new set.
    void Reset() {
        // Replacing the makers first destroys the old ones while the old providers whose designs
        // they show still exist. Strictness is kept across a reset.
        makers = std::make_unique<TRptEMFMakers>();
        providers = std::make_unique<TRptDocs>();
        singleDesign = false;
        pagesMade = false;
        warnings.clear();
        parameters.clear();
    }

    // Opens the bytes of a report-set file or a design; `shown` names them in a failure.
    Result Open(const QByteArray& bytes, const QString& name, const QString& shown) {
        Reset();
        // The start of the text tells a design; a set is looked for in every form.
        if (IsReportDesign(DecodeText(bytes.left(4096)))) {
            OpenDesign(DecodeText(bytes), name);
            return {};
        }
        QString reason;
        if (LoadReportSetFileContent(*providers, bytes, &reason)) {
            return {};
        }
        // A loader that gives no reason gets the plain open-failed message; otherwise the reason
        // is added to the message with the shown name.
        return reason.isEmpty()
                   ? NotAReportFile(shown)
                   : Result::Failure(QString::fromUtf8(msg::OpenFailedBecause).arg(shown, reason));
    }

    // A set of one report showing the design.
    void OpenDesign(const QString& design, const QString& name) {
        // The design becomes the single report of the set and gets a System source, so page
        // numbers and dates show even without data.
        TRptDoc* provider = providers->Add();
        provider->SetName(name);
        provider->SetXML(design);
        GiveSources(*provider);
        singleDesign = true;
    }
};

ReportSet::ReportSet() : state_(std::make_unique<State>()) {
    StartLibrary();
}

ReportSet::~ReportSet() = default;

Result ReportSet::OpenFile(const QString& fileName) {
    return Guarded([&] {
        // The report is named after the file: "/data/sales.q1.xml" gives "sales.q1". A failure
        // message shows the full path.
        return state_->Open(ReadFileContent(fileName), QFileInfo(fileName).completeBaseName(),
                            fileName);
    });
}

Result ReportSet::OpenBytes(const QByteArray& bytes, const QString& name) {
    return Guarded([&] { return state_->Open(bytes, name, name); });
}

Result ReportSet::OpenText(const QString& text, const QString& name) {
    return Guarded([&] {
        state_->Reset();
        // Text is tried as a design, then as a report set, then as an HTML page that carries a
        // set; only when all three fail is it refused under `name`.
        if (IsReportDesign(text)) {
            state_->OpenDesign(text, name);
            return Result();
        }
        if (LoadReportSetVariant(*state_->providers, text)) {
            return Result();
        }
        const std::optional<QString> content = HtmlPageContent(text);
        return content && LoadReportSetVariant(*state_->providers, *content) ? Result()
                                                                             : NotAReportFile(name);
    });
}

bool ReportSet::IsSingleDesign() const {
    return state_->singleDesign;
}

Result ReportSet::AddDesignFile(const QString& fileName) {
    return Guarded([&] {
        const QString design = DecodeText(ReadFileContent(fileName));
        if (!IsReportDesign(design)) {
            return NotAReportFile(fileName);
        }
        // The design joins the reports already open, without a reset, and singleDesign is left as
        // it is. Its sources are given later when pages are made.
        TRptDoc* provider = state_->providers->Add();
        provider->SetName(QFileInfo(fileName).completeBaseName());
        provider->SetXML(design);
        state_->pagesMade = false;
        return Result();
    });
}

IRptProviders& ReportSet::Providers() const {
    return *state_->providers;
}

Result ReportSet::BindSources(const QString& connection, const QList<SourceCommand>& sources) {
    return Guarded([&] {
        TRptDocs& providers = *state_->providers;
        // Every collection gets the same connection and commands: the shared one once, or the own
        // collection of each live report, made first where missing.
        if (providers.SingleDataSources()) {
            BindDatabaseSources(*providers.DataSources(), connection, sources);
        } else {
            for (TRptDoc* provider : ListLiveProviders(providers)) {
                GiveSources(*provider);
                BindDatabaseSources(*provider->DataSources(), connection, sources);
            }
        }
        state_->pagesMade = false;
        return Result();
    });
}

Result ReportSet::SetParameter(const QString& name, const QString& value) {
    return Guarded([&] {
        for (TRptDSOs* sources : LiveSources(*state_->providers)) {
            // The first collection that refuses stops the call; collections set before it keep the
            // new value, and the name is not recorded.
            if (!sources->SetParameter(name, value)) {
                return Result::Failure(sources->LastError());
            }
        }
        // Names are recorded once, ignoring case: setting "Year" and then "YEAR" keeps only
        // "Year".
        if (!state_->parameters.contains(name, Qt::CaseInsensitive)) {
            state_->parameters << name;
        }
        state_->pagesMade = false;
        return Result();
    });
}

QStringList ReportSet::UnusedParameters() const {
    const TRptDocs& providers = *state_->providers;
    const QList<TRptDoc*> live = ListLiveProviders(providers);
    // A parameter counts as used when any source of the live collections asks for it by name,
    // ignoring case, or when any live report's design mentions it; the collections are looked up
    // again for each name.
    const auto asked = [&](const QString& name) {
        for (TRptDSOs* sources : LiveSources(providers)) {
            for (int i = 0; i < sources->Count(); ++i) {
                if (sources->Items(i)->AskedParameters().contains(name, Qt::CaseInsensitive)) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto read = [&](const QString& name) {
        return std::any_of(live.begin(), live.end(), [&](const TRptDoc* report) {
            return MentionsParameter(report->XML(), name);
        });
    };
    QStringList unused;
    for (const QString& name : state_->parameters) {
        if (!asked(name) && !read(name)) {
            unused << name;
        }
    }
    return unused;
}

Result ReportSet::OpenSources() {
    return Guarded([&] {
        const TRptDocs& providers = *state_->providers;
        QList<TRptDoc*> all;
        // Unlike MakePages and Check, this opens the sources of every report in the collection,
        // not only the live ones.
        for (int i = 0; i < providers.Count(); ++i) {
            all << providers.Items(i);
        }
        return OpenSourcesOf(providers, all);
    });
}

Result ReportSet::LoadDesigns() const {
    return Guarded([&] {
        const TRptDocs& providers = *state_->providers;
        for (int i = 0; i < providers.Count(); ++i) {
            TRptDesigner page;
            // Each design is loaded into a throwaway page only to prove it reads; the first one
            // that does not read fails the call with its report's name.
            if (!page.LoadDesign(providers.Items(i)->XML())) {
                return Result::Failure(QString::fromUtf8(msg::DesignNotRead)
                                           .arg(providers.Items(i)->Name(), page.LastError()));
            }
        }
        return Result();
    });
}

Result ReportSet::MakePages(const Progress& progress) {
    return Guarded([&] {
        // Old makers are dropped and pagesMade cleared first, so a failure or a cancel part way
        // leaves no pages from before.
        state_->makers = std::make_unique<TRptEMFMakers>();
        state_->pagesMade = false;
        const QList<TRptDoc*> live = ListLiveProviders(*state_->providers);
        if (Result opened = OpenSourcesOf(*state_->providers, live); !opened) {
            return opened;
        }
        // Each report is worth 1000 steps. With 3 live reports there are 3000 steps, and a plan at
        // 5 of 10 in the second report reports 1000 + 500 = 1500 of 3000. The count is capped at
        // INT_MAX / 1000 so that count * 1000 cannot overflow int.
        const int steps = static_cast<int>(std::min<qsizetype>(live.size(), INT_MAX / 1000)) * 1000;
        for (qsizetype i = 0; i < live.size(); ++i) {
            GiveSources(*live[i]);
            TRptEMFMaker* maker = state_->makers->Add();
            const int before = static_cast<int>(i) * 1000;
            if (progress) {
                // The callback captures progress by reference and is cleared right after
                // SetProvider, so it is only called while this call is running.
                maker->SetPlanProgress([&progress, before, steps](int done, int total) {
                    return progress(before + static_cast<int>(qint64(done) * 1000 / total), steps);
                });
            }
            maker->SetProvider(live[i]);
            maker->SetPlanProgress({});
            const QString fault = maker->MakerPage()->LastError();
            if (!fault.isEmpty()) {
                return Result::Failure(
                    QString::fromUtf8(msg::DesignNotRead).arg(live[i]->Name(), fault));
            }
            // Progress returning false after a report has finished cancels the whole call.
            if (progress && !progress(before + 1000, steps)) {
                return Result::Failure(QString::fromUtf8(msg::Cancelled));
            }
        }
        QList<const TRptDesigner*> pages;
        // There is one maker per live report, added in the same order, so these pages line up with
        // `live` as Checked requires.
        for (int i = 0; i < state_->makers->Count(); ++i) {
            pages << state_->makers->Items(i)->MakerPage();
        }
        if (Result checked = state_->Checked(live, pages, UnusedParameters()); !checked) {
            return checked;
        }
        state_->makers->SetRunOn(state_->providers->CoPages());
        state_->pagesMade = true;
        return Result();
    });
}

void ReportSet::SetStrict(bool strict) {
    // Pages made before are made again (and checked) before they are next used.
    if (strict != state_->strict) {
        state_->pagesMade = false;
    }
    state_->strict = strict;
}

QStringList ReportSet::Warnings() const {
    return state_->warnings;
}

Result ReportSet::Check() {
    return Guarded([&] {
        const QList<TRptDoc*> live = ListLiveProviders(*state_->providers);
        if (Result opened = OpenSourcesOf(*state_->providers, live); !opened) {
            return opened;
        }
        // The loaded pages are owned here and live until Checked returns. This check touches
        // neither the makers nor pagesMade.
        std::vector<std::unique_ptr<TRptDesigner>> loaded;
        QList<const TRptDesigner*> pages;
        for (TRptDoc* report : live) {
            GiveSources(*report);
            auto page = std::make_unique<TRptDesigner>();
            if (!page->LoadDesign(report->XML())) {
                return Result::Failure(
                    QString::fromUtf8(msg::DesignNotRead).arg(report->Name(), page->LastError()));
            }
            pages << page.get();
            loaded.push_back(std::move(page));
        }
        return state_->Checked(live, pages, UnusedParameters());
    });
}

Result ReportSet::View(const ViewOptions& options) {
    // MakePages runs here without progress and is itself guarded; its failure is returned before
    // any window shows.
    if (!state_->pagesMade) {
        if (const Result made = MakePages(); !made) {
            return made;
        }
    }
    return Guarded([&] { return ShowViewerWindow(*this, options); });
}

QStringList ReportSet::ReportNames() const {
    QStringList names;
    const QList<TRptDoc*> live = ListLiveProviders(*state_->providers);
    // One name per maker, taken from the live report at the same index; it is empty when the live
    // list no longer reaches that index.
    for (int i = 0; i < state_->makers->Count(); ++i) {
        names << (live.value(i) ? live.value(i)->Name() : QString());
    }
    return names;
}

IRptPageMakers& ReportSet::PageMakers() const {
    return *state_->makers;
}

int ReportSet::PageCount() const {
    return state_->makers->TotalPages();
}

Result ReportSet::Render(const QString& fileName, const RenderOptions& options,
                         const Progress& progress, QStringList* written) {
    if (!state_->pagesMade) {
        if (const Result made = MakePages(); !made) {
            return made;
        }
    }
    return Guarded([&] {
        // A dpi of 0 picks the default: 300 for PDF and 96 for PNG. SVG does not use it.
        if (options.dpi < 0 || options.dpi > kMaxPixelsPerInch) {
            return Result::Failure(
                QString::fromUtf8(msg::OutOfRange).arg(options.dpi).arg(1).arg(kMaxPixelsPerInch));
        }
        // The output kind comes from the suffix with case ignored, so "Report.PDF" renders a PDF.
        const QString kind = QFileInfo(fileName).suffix().toLower();
        if (kind != QLatin1String("pdf") && kind != QLatin1String("png") &&
            kind != QLatin1String("svg")) {
            return Result::Failure(QString::fromUtf8(msg::UnknownOutputKind).arg(fileName));
        }
        const QList<SetPage> pages = PagesOf(*state_->makers, options.pages);
        if (pages.isEmpty()) {
            // A blank range that yields no pages means the set has none; a range that was given
            // but picks no page is reported along with the total page count.
            return Result::Failure(
                options.pages.trimmed().isEmpty()
                    ? QString::fromUtf8(msg::NoPages)
                    : QString::fromUtf8(msg::NoPageInRange).arg(options.pages).arg(PageCount()));
        }
        QStringList files;
        if (kind == QLatin1String("pdf")) {
            RenderToPdf(pages, fileName, options.dpi > 0 ? options.dpi : 300, progress);
            files << fileName;
        } else if (kind == QLatin1String("png")) {
            // PNG and SVG may write several files and return their names; a PDF is always one
            // file.
            files = RenderToPng(pages, fileName, options.dpi > 0 ? options.dpi : 96, progress);
        } else {
            files = RenderToSvg(pages, fileName, progress);
        }
        if (written) {
            *written = files;
        }
        return Result();
    });
}

QStringList PrinterNames() {
    StartLibrary();
    return PrinterSettings().GetPrinters();
}

Result ReportSet::Print(const PrintRequest& request, const Progress& progress) {
    if (!state_->pagesMade) {
        if (const Result made = MakePages(); !made) {
            return made;
        }
    }
    return Guarded([&] {
        // The range is checked by the rule of every command before a printer is chosen.
        PageRanges::ParsePlain(request.pages);
        TPrinterSettings& settings = PrinterSettings();
        const QStringList printers = settings.GetPrinters();
        // An empty printer name keeps the current selection; a name given must match exactly.
        if (!request.printer.isEmpty()) {
            const int index = static_cast<int>(printers.indexOf(request.printer));
            if (index < 0) {
                return Result::Failure(QString::fromUtf8(msg::NoSuchPrinter).arg(request.printer));
            }
            settings.SelectPrinter(index);
        }
        // Once a printer is chosen, the PDF-file printer is refused unless a file is given for it.
        if (settings.GetPrinterInfo(0) == QString::fromUtf8(kPdfPrinterName) &&
            request.pdfFile.isEmpty()) {
            return Result::Failure(QString::fromUtf8(msg::PdfPrinterWantsFile));
        }
        // The file name, empty or not, is set before the job so it reaches the PDF-file printer.
        SystemPrintBackend().SetPdfFile(request.pdfFile);
        PrintOptions options;
        options.pages = request.pages;
        options.copies = request.copies;
        options.collate = request.collate;
        options.runOn = state_->makers->RunOn();
        // A range that picks no page printed nothing: that is no success.
        if (RunPrintJob(*state_->makers, settings, options, InSteps(progress)) == 0) {
            return Result::Failure(
                request.pages.trimmed().isEmpty()
                    ? QString::fromUtf8(msg::NoPages)
                    : QString::fromUtf8(msg::NoPageInRange).arg(request.pages).arg(PageCount()));
        }
        return Result();
    });
}

Result ReportSet::Save(const QString& fileName) const {
    return Guarded([&] {
        const TRptDocs& providers = *state_->providers;
        // An empty set is refused. Otherwise every report is saved, not only the live ones, along
        // with the shared collection when there is one.
        if (providers.Count() == 0) {
            return Result::Failure(QString::fromUtf8(msg::NoReports));
        }
        QList<TRptDoc*> all;
        for (int i = 0; i < providers.Count(); ++i) {
            all << providers.Items(i);
        }
        TRptDSOs* shared = providers.SingleDataSources() ? providers.DataSources() : nullptr;
        // A ".txt" suffix, with case ignored, writes the set as packed text; any other name is
        // written by SaveReportSet.
        if (QFileInfo(fileName).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0) {
            WriteFileContent(
                fileName, PackText(WriteReportSet(all, shared, providers.CoPages()), kPackSixBit));
        } else {
            SaveReportSet(fileName, all, shared, providers.CoPages());
        }
        return Result();
    });
}

qint64 RecordCount(IRptSource& source) {
    auto* own = qobject_cast<TRptDSO*>(&source);
    // A source of another type gives -1; a TRptDSO is opened before its records are counted.
    if (!own) {
        return -1;
    }
    own->Open();
    return own->CountRecords();
}

} // namespace vevezo
