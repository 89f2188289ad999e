#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vevezo/Export.h>
#include <vevezo/PageMakers.h>
#include <vevezo/Parameters.h>
#include <vevezo/Result.h>
#include <vevezo/RptProviders.h>

namespace vevezo {

// A data source bound by name to a database command (SQL or a shaping command).
struct SourceCommand {
    QString name;
    QString command;
};

// How pages are rendered to files.
struct RenderOptions {
    // Dots per inch; 0 takes 300 for PDF and 96 for PNG (SVG is always at the design resolution).
    int dpi = 0;
    // The pages by their numbers in the whole set ("1-3,5"); empty for every page.
    QString pages;
};

// How pages are shown in a viewer window.
struct ViewOptions {
    // The window's size in pixels.
    int width = 1024;
    int height = 768;
    // The window's caption; the viewer's own when empty.
    QString caption;
    bool maximized = false;
    // When set, the laid-out window is written to this PNG file and closed at once.
    QString screenshot;
};

// How pages are printed.
struct PrintRequest {
    // One of PrinterNames(); empty for the current printer.
    QString printer;
    // The pages by their numbers ("1,3,5-7"); empty for every page.
    QString pages;
    // 1 to 1000.
    int copies = 1;
    // Each copy whole before the next, else each page as often as there are copies.
    bool collate = false;
    // The file the PDF-file printer writes.
    QString pdfFile;
};

// The printers a print can go to: the print system's queues, then a printer writing PDF files.
VEVEZO_EXPORT QStringList PrinterNames();

// Told after each step of long work with the steps done and to do; answering false cancels.
using Progress = std::function<bool(int done, int total)>;

// The common job of a host in one object: open a report set (or one design), bind database
// sources by name, make the pages and render them, or save the set in another form.
class VEVEZO_EXPORT ReportSet {
public:
    ReportSet();
    ~ReportSet();
    ReportSet(const ReportSet&) = delete;
    ReportSet& operator=(const ReportSet&) = delete;

    // Opens a report set in any of its forms (.rpp, .zrp, a saved .htm page, content text) or a
    // single design, which becomes a set of one report named after the file. What the set
    // held before is dropped.
    Result OpenFile(const QString& fileName);
    // The same from the file's bytes; `name` names a single design's report.
    Result OpenBytes(const QByteArray& bytes, const QString& name = {});
    // The same from text: report-set XML, content text, or design XML.
    Result OpenText(const QString& text, const QString& name = {});
    // Whether what was opened is a single design rather than a report set.
    bool IsSingleDesign() const;

    // Adds a report of a design file, named after the file.
    Result AddDesignFile(const QString& fileName);

    // The reports; the host may change them and their sources through the interfaces.
    IRptProviders& Providers() const;

    // Binds database sources in the shared sources, else in every live report's own (made when
    // a report has none): the connection string is set, a source of the same name is replaced,
    // others are added; the first becomes the main source when there is none. Fails with the
    // database's own message when a source does not open.
    Result BindSources(const QString& connection, const QList<SourceCommand>& sources);

    // Sets a named parameter of every report, in the shared sources or else in each live
    // report's own (see IRptSources::SetParameter): database commands name it as ":name" and the
    // driver binds its value; designs read it as {Parameters.name}. Set it once the reports are
    // there and before their sources are bound; a second value of a name replaces the first.
    // Fails for a name that is no parameter name (IsParameterName) or a value XML cannot hold.
    Result SetParameter(const QString& name, const QString& value);
    // The parameters set here that no open database source's command asked for and no report's
    // design reads, in the order set: worth a warning, for they change nothing.
    QStringList UnusedParameters() const;

    // Opens the data sources of every report (and the shared ones); fails with the first that
    // does not open and its reason.
    Result OpenSources();
    // Loads the design of every report; fails with the first that does not load completely.
    Result LoadDesigns() const;

    // Makes a page maker for every live report and counts the pages. Fails when a report's
    // design does not load completely or one of its data sources does not open. The progress
    // counts a thousand steps a report, told while a report plans its pages over its records.
    Result MakePages(const Progress& progress = {});
    // Whether references that cannot resolve (below) make MakePages fail, and with it rendering,
    // printing and showing, instead of only being told. Off until set.
    void SetStrict(bool strict);
    // What the last MakePages or Check found that cannot resolve, one text each naming the
    // report and the element or cell: an element or attribute the design reader does not take
    // (a misspelt name), a source a report names that is not bound, a field its source does not
    // have, a three-part path whose middle is no chapter, a source no report uses. The pages
    // show such references empty, as designed; these texts say why.
    QStringList Warnings() const;
    // Loads every design and opens every source to find the warnings, making no pages. Fails
    // as MakePages does when a design does not load or a source does not open, and in strict
    // mode when there are warnings.
    Result Check();
    // The page makers of the last MakePages (none before).
    IRptPageMakers& PageMakers() const;
    // The names of the reports the page makers show, in their order.
    QStringList ReportNames() const;
    int PageCount() const;

    // Renders pages to PDF (one file), PNG or SVG (one file a page, numbered "-1", "-2", ...
    // before the extension when there are several), chosen by the file's extension; makes the
    // pages first when they are not made. Fails when no page is in the range, a file cannot be
    // written, or the progress cancels (files begun are removed). `written` receives the files.
    Result Render(const QString& fileName, const RenderOptions& options = {},
                  const Progress& progress = {}, QStringList* written = nullptr);

    // Prints the pages (sheets when a report tiles its pages) on a printer, making the pages
    // first when they are not made. Fails for an unknown printer, a page range with a part that
    // is no number or that picks no page, a printer that takes no document, or when the
    // progress cancels.
    Result Print(const PrintRequest& request, const Progress& progress = {});

    // Shows the pages in a viewer window, making them first when they are not made; the host
    // must have a QApplication. Returns when the window is closed, or once the screenshot is
    // written. Fails when there is no page to show or the screenshot cannot be written.
    Result View(const ViewOptions& options = {});

    // Saves the set in the form the extension names: .rpp XML text, .zrp compressed, .txt the
    // set as content text, anything else an HTML page carrying it. Only the sources the designs
    // use are saved.
    Result Save(const QString& fileName) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The number of records of a source (opening it), or -1 for an XML document, which has none.
VEVEZO_EXPORT qint64 RecordCount(IRptSource& source);

} // namespace vevezo
