#pragma once

#include "printing/SentReports.h"
#include "viewer/ViewLayout.h"
#include "viewer/ViewPosition.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QMenu;
class QScrollBar;
class QToolButton;

namespace vevezo {

class TMergePages;
class TPrinterSettings;
class TRptEMFMaker;
class ViewPad;

// The viewer window: the pages of every shown report laid out on a grey area at a zoom, the
// current page outlined, moved between by keys, wheel, mouse, the page buttons and the report
// selector. Pages are made before and drawn (rendered on first use) only when they come into
// view, so that a report of thousands of pages shows its first page at once.
class TBVReportView : public QWidget {
    Q_OBJECT

public:
    explicit TBVReportView(QWidget* parent = nullptr);
    ~TBVReportView() override;

    // Shows the makers' pages (the viewer does not own them), the reports named in maker order;
    // a report without pages is not shown. With sheets (built over these makers, in this
    // order), the sheets are shown instead of the pages.
    void ShowReports(const QList<TRptEMFMaker*>& makers, const QStringList& names,
                     bool runOnNumbers, const TMergePages* sheets = nullptr);
    // The reports the shown pages come from, which the print and send commands hand on (with
    // numbers running on as the menu says); without providers there is nothing to print or send.
    void SetReportsToSend(const SentReports& reports);
    // The printers printing goes to (the system's unless set).
    void SetPrinterSettings(TPrinterSettings* settings) { printerSettings_ = settings; }
    // The toolbar (zoom, send, print, close), which windows of their own show; the menu's print
    // item is shown only without it.
    void SetToolbarShown(bool shown);
    // Opens the print dialog for the shown reports and prints as it is told; failures are
    // told in a message box. Nothing without pages or reports.
    void PrintReports();
    // Hands the shown reports to the user's mail program, or saves them where the user says.
    void MailReports();
    void SaveReports();
    // Tells that page setup is not available yet.
    void PageSetup();
    // The window the viewer's dialogs belong to: the viewer's own unless another is given.
    QWidget* DialogOwner() { return dialogOwner_ ? dialogOwner_.data() : this; }
    void SetDialogOwner(QWidget* owner) { dialogOwner_ = owner; }
    // Whether sheets of tiled pages are shown, and the one holding the current page (-1: none).
    bool Tiling() const;
    int CurrentSheet() const;
    const TMergePages* Sheets() const { return sheets_; }
    // Where a shown report stands among the makers given, and back; -1 for none.
    int MakerIndex(int report) const { return makerIndex_.value(report, -1); }
    int ReportOfMaker(int index) const { return static_cast<int>(makerIndex_.indexOf(index)); }

    const ViewPosition& Position() const { return position_; }
    // The layout of the last Layout: the zoom and each page's rectangle before scrolling.
    const std::optional<ViewLayoutResult>& Laid() const { return laid_; }
    ViewZoom Zoom() const { return zoom_; }
    // Chooses a zoom as the menu does, and remembers it for every viewer that follows.
    void SetZoom(ViewZoom zoom);
    // The page status ("2/5[7/12]").
    QString PageStatus() const;
    QScrollBar* VerticalBar() const { return vertical_; }
    QScrollBar* HorizontalBar() const { return horizontal_; }
    QComboBox* ReportSelector() const { return reports_; }
    ViewPad* Pad() const { return pad_; }
    const QList<TRptEMFMaker*>& Makers() const { return makers_; }

    // Moves to a report's page and scrolls it to the top of the page area.
    void ShowPage(int report, int page);
    void ShowCurrentPage();
    // The page area's background (grey at first).
    const QColor& PadColor() const { return padColor_; }
    void SetPadColor(const QColor& color);
    // The menu of the page area (page setup, run-on numbers, zoom), at a point of the screen.
    void ShowMenu(const QPoint& global);
    // Numbers the pages on across reports, or each report from 1, and draws them anew.
    void SetRunOnNumbers(bool on);
    QMenu* Menu() const { return zoomMenu_; }
    QMenu* SendMenu() const { return sendMenu_; }
    QWidget* Toolbar() const { return toolbar_; }
    // The display's resolution or size changed: every page is drawn anew, laid out again.
    void DisplayChanged();
    // Makes a page current where it stands, as a click on it does.
    void SelectPage(int report, int page);

signals:
    // The left button went down on the current page (a host reacts as to a double click).
    void OnDblClick();
    // The window was closed.
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void UpdateStatus();
    void AskForPage();
    void BuildZoomMenu();
    void BuildToolbar();
    void ShowPrintItems();
    // The reports to send, with numbers running on as the menu says; none without pages.
    std::optional<SentReports> Sendable() const;

    QList<TRptEMFMaker*> makers_;
    QList<int> makerIndex_; // of each shown report among the makers given
    const TMergePages* sheets_ = nullptr;
    QColor padColor_{128, 128, 128};
    QPoint scrolled_; // the scroll bars' positions the pad shows
    ViewPosition position_;
    ViewZoom zoom_;
    std::optional<ViewLayoutResult> laid_;
    QWidget* toolbar_;
    QToolButton* zoomButton_;
    QMenu* zoomMenu_;
    QMenu* sendMenu_;
    QAction* runOnItem_ = nullptr;
    QAction* printItem_ = nullptr;
    QAction* pageSetupItem_ = nullptr;
    SentReports sendable_;
    QPointer<QWidget> dialogOwner_;
    TPrinterSettings* printerSettings_ = nullptr;
    ViewPad* pad_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    QToolButton* pageUp_;
    QToolButton* pageDown_;
    QComboBox* reports_;
    QLabel* status_;
};

// The last zoom chosen in any viewer of the process; a new viewer starts from it.
ViewZoom& ZoomMemory();

} // namespace vevezo
