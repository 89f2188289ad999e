#pragma once

#include "viewer/ViewLayout.h"
#include "viewer/ViewPosition.h"

#include <QColor>
#include <QWidget>

class QComboBox;
class QLabel;
class QMenu;
class QScrollBar;
class QToolButton;

namespace vevezo {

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
    // a report without pages is not shown.
    void ShowReports(const QList<TRptEMFMaker*>& makers, const QStringList& names,
                     bool runOnNumbers);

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

    QList<TRptEMFMaker*> makers_;
    QColor padColor_{128, 128, 128};
    ViewPosition position_;
    ViewZoom zoom_;
    std::optional<ViewLayoutResult> laid_;
    QToolButton* zoomButton_;
    QMenu* zoomMenu_;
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
