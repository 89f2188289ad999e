/*
 * A report preview widget made of a hidden toolbar, a drawing pad with a vertical strip of scroll
 * bar and page buttons, and a bottom bar with page setup, a report chooser, a clickable page
 * status and the horizontal bar. ShowReports keeps the makers that have pages and builds a
 * ViewPosition over them. Layout turns the page sizes (or the merged sheets when tiling) and the
 * zoom into page rectangles, which the scroll ranges and ShowCurrentPage use. Buttons, keys, the
 * chooser and the status prompt all move position_ and then scroll to the page. The last zoom
 * chosen is kept by ZoomMemory for every view.
 */
#include "viewer/BVReportView.h"

#include "common/Messages.h"
#include "pages/MergePages.h"
#include "pages/RptEMFMaker.h"
#include "pages/RptEMFMakers.h"
#include "printing/PrintReports.h"
#include "printing/SendCommands.h"
#include "printing/SystemPrinters.h"
#include "viewer/ViewPad.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace vevezo {

namespace {

// This is both the scroll bars' page step and the distance that PageUp and PageDown scroll without
// Ctrl.
constexpr int kLargeStep = 200;
constexpr int kSmallStep = 10;
constexpr int kStripWidth = 16;
// Zoom menu entries, largest first, in the order they appear in the menu.
const int kPercents[] = {300, 200, 150, 100, 75, 50, 25, 10};

QScrollBar* NewBar(Qt::Orientation orientation, QWidget* parent) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setPageStep(kLargeStep);
    bar->setSingleStep(kSmallStep);
    // Bars start empty and disabled; Layout gives them their ranges.
    bar->setRange(0, 0);
    bar->setEnabled(false);
    return bar;
}

QToolButton* NewPageButton(Qt::ArrowType arrow, const char* hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setToolTip(QString::fromUtf8(hint));
    button->setFixedSize(kStripWidth, kStripWidth);
    return button;
}

} // namespace

ViewZoom& ZoomMemory() {
    // A function-local static: SetZoom writes it, and views and newly shown report sets start from
    // it.
    static ViewZoom memory;
    return memory;
}

TBVReportView::TBVReportView(QWidget* parent)
    : QWidget(parent), zoom_(ZoomMemory()), toolbar_(new QWidget(this)),
      zoomButton_(new QToolButton(toolbar_)), zoomMenu_(new QMenu(this)),
      sendMenu_(new QMenu(this)), pad_(new ViewPad(this)), vertical_(NewBar(Qt::Vertical, this)),
      horizontal_(NewBar(Qt::Horizontal, this)),
      pageUp_(NewPageButton(Qt::UpArrow, msg::PreviousPage, this)),
      pageDown_(NewPageButton(Qt::DownArrow, msg::NextPage, this)), reports_(new QComboBox(this)),
      status_(new QLabel(this)) {
    BuildToolbar();
    auto* strip = new QVBoxLayout;
    strip->setSpacing(0);
    strip->addWidget(vertical_, 1);
    strip->addWidget(pageUp_);
    strip->addWidget(pageDown_);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(pad_, 1);
    middle->addLayout(strip);

    auto* bottom = new QHBoxLayout;
    auto* pageSetup = new QToolButton(this);
    pageSetup->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    pageSetup->setToolTip(QString::fromUtf8(msg::PageSetupHint));
    pageSetup->setAutoRaise(true);
    connect(pageSetup, &QToolButton::clicked, this, &TBVReportView::PageSetup);
    bottom->addWidget(pageSetup);
    reports_->setMaxVisibleItems(12);
    reports_->setFixedWidth(205);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setAlignment(Qt::AlignCenter);
    status_->setMinimumWidth(80);
    // A click on the status opens the go-to-page prompt through eventFilter.
    status_->installEventFilter(this);
    bottom->addWidget(reports_);
    bottom->addWidget(status_);
    bottom->addWidget(horizontal_, 1);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addWidget(toolbar_);
    all->addLayout(middle, 1);
    all->addLayout(bottom);

    // printItem_, pageSetupItem_ and runOnItem_ are made here, and ShowPrintItems and ShowReports
    // use them, so neither may run before this.
    BuildZoomMenu();
    // Scrolling moves what is drawn already; only the band it uncovers is painted.
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int value) {
        // scrolled_ holds the previous value, so going from 300 to 500 moves the drawn content by
        // -200.
        pad_->scroll(0, scrolled_.y() - value);
        scrolled_.setY(value);
    });
    connect(horizontal_, &QScrollBar::valueChanged, this, [this](int value) {
        pad_->scroll(scrolled_.x() - value, 0);
        scrolled_.setX(value);
    });
    connect(pageUp_, &QToolButton::clicked, this, [this] {
        if (position_.Previous()) {
            ShowCurrentPage();
        }
    });
    connect(pageDown_, &QToolButton::clicked, this, [this] {
        if (position_.Next()) {
            ShowCurrentPage();
        }
    });
    // activated fires only on a user's choice, and its index counts only the shown reports.
    connect(reports_, &QComboBox::activated, this, [this](int index) {
        position_.SelectReport(index);
        ShowCurrentPage();
    });
    // For the pad, a resize lays out again and key presses are sent to keyPressEvent.
    pad_->installEventFilter(this);
    // Renderings depend on the display, so a DPI or geometry change of the primary screen drops
    // them and lays out again.
    if (QScreen* display = QGuiApplication::primaryScreen()) {
        connect(display, &QScreen::logicalDotsPerInchChanged, this, &TBVReportView::DisplayChanged);
        connect(display, &QScreen::geometryChanged, this, &TBVReportView::DisplayChanged);
    }
    setFocusPolicy(Qt::StrongFocus);
    // The chooser stays hidden until ShowReports has more than one report to show.
    reports_->hide();
}

TBVReportView::~TBVReportView() = default;

void TBVReportView::BuildToolbar() {
    auto* layout = new QHBoxLayout(toolbar_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    zoomButton_->setMenu(zoomMenu_);
    zoomButton_->setPopupMode(QToolButton::InstantPopup);
    zoomButton_->setFixedWidth(111);
    // Each call appends an auto-raised, fixed-width button, so the toolbar order is zoom, Send,
    // Print, Close.
    const auto button = [this, layout](const char* caption) {
        auto* added = new QToolButton(toolbar_);
        added->setText(QString::fromUtf8(caption));
        added->setAutoRaise(true);
        added->setFixedWidth(79);
        layout->addWidget(added);
        return added;
    };
    layout->addWidget(zoomButton_);
    QToolButton* send = button(msg::SendButton);
    send->setMenu(sendMenu_);
    send->setPopupMode(QToolButton::InstantPopup);
    connect(button(msg::PrintButton), &QToolButton::clicked, this, &TBVReportView::PrintReports);
    connect(button(msg::ViewerClose), &QToolButton::clicked, this, [this] { window()->close(); });
    layout->addStretch();
    toolbar_->setFixedHeight(22);
    // The toolbar starts hidden; SetToolbarShown shows it.
    toolbar_->hide();

    connect(sendMenu_->addAction(QString::fromUtf8(msg::SendMailItem)), &QAction::triggered, this,
            &TBVReportView::MailReports);
    sendMenu_->addSeparator();
    connect(sendMenu_->addAction(QString::fromUtf8(msg::SaveAsFileItem)), &QAction::triggered, this,
            &TBVReportView::SaveReports);
    sendMenu_->addSeparator();
}

void TBVReportView::SetToolbarShown(bool shown) {
    toolbar_->setVisible(shown);
    toolbar_->setEnabled(shown);
    ShowPrintItems();
}

void TBVReportView::ShowPrintItems() {
    // Without the toolbar the menu prints, when there is something to print; page setup goes
    // with it.
    const bool shown = !toolbar_->isVisibleTo(this) && !sendable_.providers.isEmpty();
    // isVisibleTo(this) reads the toolbar's own visibility, so the answer does not depend on
    // whether this widget is on screen yet.
    printItem_->setVisible(shown);
    pageSetupItem_->setVisible(shown);
}

void TBVReportView::BuildZoomMenu() {
    printItem_ = zoomMenu_->addAction(QString::fromUtf8(msg::PrintItem));
    connect(printItem_, &QAction::triggered, this, &TBVReportView::PrintReports);
    pageSetupItem_ = zoomMenu_->addAction(QString::fromUtf8(msg::PageSetupItem));
    connect(pageSetupItem_, &QAction::triggered, this, &TBVReportView::PageSetup);
    ShowPrintItems();
    runOnItem_ = zoomMenu_->addAction(QString::fromUtf8(msg::RunOnNumbersItem));
    runOnItem_->setCheckable(true);
    // ShowReports shows this item only when more than one report is shown.
    runOnItem_->setVisible(false);
    connect(runOnItem_, &QAction::triggered, this, &TBVReportView::SetRunOnNumbers);
    zoomMenu_->addSeparator();
    auto* group = new QActionGroup(this);
    const auto add = [&](const QString& text, ViewZoom zoom) {
        QAction* action = zoomMenu_->addAction(text);
        action->setCheckable(true);
        // Fit modes are ticked by mode alone, because Layout recomputes their factor; percentages
        // need both the mode and the exact factor.
        action->setChecked(zoom == zoom_ || (zoom.mode != vzmPercent && zoom.mode == zoom_.mode));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, zoom] { SetZoom(zoom); });
    };
    add(QString::fromUtf8(msg::ZoomWholePage), {vzmWholePage, 1.0});
    add(QString::fromUtf8(msg::ZoomTwoPages), {vzmTwoPages, 1.0});
    add(QString::fromUtf8(msg::ZoomPageWidth), {vzmPageWidth, 1.0});
    zoomMenu_->addSeparator();
    for (const int percent : kPercents) {
        // A percentage becomes a factor: 150 gives 1.5.
        add(QStringLiteral("%1%").arg(percent), {vzmPercent, percent / 100.0});
    }
}

void TBVReportView::ShowReports(const QList<TRptEMFMaker*>& makers, const QStringList& names,
                                bool runOnNumbers, const TMergePages* sheets) {
    makers_.clear();
    makerIndex_.clear();
    sheets_ = sheets;
    // The reports to send are cleared; the caller gives new ones through SetReportsToSend.
    SetReportsToSend({});
    QList<ShownReport> shown;
    QStringList shownNames;
    // Makers with no pages are left out, and makerIndex_ maps each shown report back to its index
    // in makers for SheetOf. For example, makers with 3, 0 and 5 pages give two reports with
    // makerIndex_ {0, 2}.
    for (qsizetype i = 0; i < makers.size(); ++i) {
        TEMFPages& pages = makers[i]->Pages();
        if (pages.Count() > 0) {
            makers_ << makers[i];
            makerIndex_ << static_cast<int>(i);
            shown << ShownReport{names.value(i), pages.Count(), pages.NumberOffset()};
            shownNames << names.value(i);
        }
    }
    position_ = ViewPosition(shown, runOnNumbers);
    runOnItem_->setChecked(runOnNumbers);
    runOnItem_->setVisible(shown.size() > 1);
    reports_->clear();
    reports_->addItems(shownNames);
    reports_->setVisible(shown.size() > 1);
    // Each new set of reports starts from the remembered zoom, not from the current one.
    zoom_ = ZoomMemory();
    horizontal_->setValue(0);
    vertical_->setValue(0);
    Layout();
    pad_->update();
}

void TBVReportView::SetZoom(ViewZoom zoom) {
    // Without pages, the request is neither applied nor remembered.
    if (!position_.HasPages()) {
        return;
    }
    zoom_ = zoom;
    horizontal_->setValue(0);
    Layout();
    ZoomMemory() = {zoom_.mode, zoom_.zoom};
    pad_->update();
}

void TBVReportView::Layout() {
    // laid_ is dropped first, so stale rectangles are never used when there are no pages or
    // LayOutPages fails.
    laid_.reset();
    if (!position_.HasPages()) {
        zoomButton_->setText(ZoomButtonCaption(zoom_.zoom));
        return;
    }
    ViewLayoutInput input;
    input.pad = pad_->size();
    input.mode = zoom_.mode;
    input.zoom = zoom_.zoom;
    // When tiling, the merged sheets are laid out as one run, and the reference is the current
    // sheet's size, or sheet 0 when there is none.
    if (Tiling()) {
        QList<QSize> run;
        for (int i = 0; i < sheets_->Count(); ++i) {
            run << QSize(sheets_->Items(i)->Width(), sheets_->Items(i)->Height());
        }
        input.runs << run;
        input.reference = run.value(std::max(CurrentSheet(), 0));
    } else {
        for (TRptEMFMaker* maker : makers_) {
            QList<QSize> run;
            TEMFPages& pages = maker->Pages();
            for (int k = 0; k < pages.Count(); ++k) {
                run << QSize(pages.Items(k)->Width(), pages.Items(k)->Height());
            }
            input.runs << run;
        }
        // Page is 1-based; value() gives an empty QSize when an index is out of range.
        input.reference = input.runs.value(position_.Report()).value(position_.Page() - 1);
    }
    laid_ = LayOutPages(input);
    if (!laid_) {
        return;
    }
    // Fit modes compute their factor in LayOutPages, so the button shows the factor actually used.
    zoom_.zoom = laid_->zoom;
    zoomButton_->setText(ZoomButtonCaption(zoom_.zoom));
    horizontal_->setRange(0, laid_->horizontalMax);
    horizontal_->setEnabled(laid_->horizontalMax != 0);
    vertical_->setRange(0, laid_->verticalMax);
    vertical_->setEnabled(laid_->verticalMax != 0);
    ShowCurrentPage();
}

QString TBVReportView::PageStatus() const {
    return position_.Status();
}

void TBVReportView::UpdateStatus() {
    status_->setText(position_.Status());
    // Setting the index in code does not emit activated, so this cannot call SelectReport again.
    if (reports_->currentIndex() != position_.Report()) {
        reports_->setCurrentIndex(position_.Report());
    }
}

void TBVReportView::ShowPage(int report, int page) {
    position_.Select(report, page);
    ShowCurrentPage();
}

bool TBVReportView::Tiling() const {
    return sheets_ && sheets_->Count() > 0;
}

int TBVReportView::CurrentSheet() const {
    if (!Tiling() || !position_.HasPages()) {
        return -1;
    }
    // The report index is mapped back to the maker's original index, and the page is made 0-based.
    return sheets_->SheetOf(makerIndex_.value(position_.Report()), position_.Page() - 1);
}

void TBVReportView::SetReportsToSend(const SentReports& reports) {
    sendable_ = reports;
    ShowPrintItems();
}

std::optional<SentReports> TBVReportView::Sendable() const {
    if (sendable_.providers.isEmpty() || !position_.HasPages()) {
        return std::nullopt;
    }
    SentReports reports = sendable_;
    // runOn follows the menu item's check mark at the moment of sending.
    reports.runOn = runOnItem_->isChecked();
    return reports;
}

void TBVReportView::PrintReports() {
    if (const std::optional<SentReports> reports = Sendable()) {
        PrintReportsOptions options;
        options.currentPage = position_.Page();
        // Uses the view's printer settings when set, otherwise default ones.
        vevezo::PrintReports(*reports, options,
                             printerSettings_ ? *printerSettings_ : PrinterSettings(),
                             DialogOwner());
    }
}

void TBVReportView::MailReports() {
    if (const std::optional<SentReports> reports = Sendable()) {
        MailReportSet(DialogOwner(), *reports);
    }
}

void TBVReportView::SaveReports() {
    if (const std::optional<SentReports> reports = Sendable()) {
        SaveReportSetAs(DialogOwner(), *reports);
    }
}

void TBVReportView::PageSetup() {
    if (position_.HasPages()) {
        QMessageBox::information(DialogOwner(), QString::fromUtf8(msg::ViewerCaption),
                                 QString::fromUtf8(msg::PageSetupNotYet));
    }
}

void TBVReportView::ShowMenu(const QPoint& global) {
    zoomMenu_->popup(global);
}

void TBVReportView::SetRunOnNumbers(bool on) {
    // The makers' number offsets change, so position_ is rebuilt with the new offsets and the same
    // report and page are selected again.
    vevezo::SetRunOnNumbers(makers_, on);
    QList<ShownReport> shown = position_.Reports();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        shown[i].numberOffset = makers_[i]->Pages().NumberOffset();
        // Page numbers are drawn on the pages: each is rendered anew.
        makers_[i]->Pages().ForgetRenderings();
    }
    const int report = position_.Report();
    const int page = position_.Page();
    position_ = ViewPosition(shown, on);
    position_.Select(report, page);
    runOnItem_->setChecked(on);
    UpdateStatus();
    pad_->update();
}

void TBVReportView::DisplayChanged() {
    for (TRptEMFMaker* maker : makers_) {
        // Renderings belong to the old display and are dropped before laying out again.
        maker->Pages().ForgetRenderings();
    }
    Layout();
    pad_->update();
}

void TBVReportView::SetPadColor(const QColor& color) {
    padColor_ = color;
    pad_->update();
}

void TBVReportView::SelectPage(int report, int page) {
    // Unlike ShowPage, this updates the status and repaints without scrolling to the page.
    position_.Select(report, page);
    UpdateStatus();
    pad_->update();
}

void TBVReportView::ShowCurrentPage() {
    UpdateStatus();
    if (laid_) {
        // Rectangles are indexed by report and 0-based page; a missing one is an empty QRect.
        // kPageGap leaves the gap above the page in view, and the scroll bar clamps the value to
        // its range.
        const QRect rect = laid_->rects.value(position_.Report()).value(position_.Page() - 1);
        vertical_->setValue(rect.top() - kPageGap);
    }
    pad_->update();
}

void TBVReportView::AskForPage() {
    if (!position_.HasPages()) {
        return;
    }
    bool ok = false;
    const QString answer = QInputDialog::getText(
        DialogOwner(), QString::fromUtf8(msg::ViewerCaption), position_.GoToPrompt(),
        QLineEdit::Normal, position_.GoToSuggestion(), &ok);
    // A cancelled prompt leaves ok false; GoTo decides whether the text names a page.
    if (ok && position_.GoTo(answer)) {
        ShowCurrentPage();
    }
}

void TBVReportView::keyPressEvent(QKeyEvent* event) {
    if (!position_.HasPages()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // PageUp and PageDown scroll by kLargeStep, or turn the page when Ctrl is held. Home and End
    // act only with Ctrl, yet are consumed either way.
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageUp:
        if (!control) {
            vertical_->setValue(vertical_->value() - kLargeStep);
        } else if (position_.Previous()) {
            ShowCurrentPage();
        }
        return;
    case Qt::Key_PageDown:
        if (!control) {
            vertical_->setValue(vertical_->value() + kLargeStep);
        } else if (position_.Next()) {
            ShowCurrentPage();
        }
        return;
    case Qt::Key_Home:
        if (control) {
            position_.First();
            ShowCurrentPage();
        }
        return;
    case Qt::Key_End:
        if (control) {
            position_.Last();
            ShowCurrentPage();
        }
        return;
    case Qt::Key_Menu:
        // The Menu key opens the zoom menu at the pad's centre.
        ShowMenu(pad_->mapToGlobal(pad_->rect().center()));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TBVReportView::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed is emitted after the base handling.
    emit Closed();
}

void TBVReportView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize of the pad also lays out again, through eventFilter.
    Layout();
}

bool TBVReportView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == status_ && event->type() == QEvent::MouseButtonPress) {
        AskForPage();
        // The click is consumed, so the label does nothing else with it.
        return true;
    }
    if (watched == pad_ && event->type() == QEvent::Resize) {
        // The resize is not consumed; the pad still handles it.
        Layout();
    }
    if (watched == pad_ && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        // Key presses on the pad are consumed after keyPressEvent has handled them.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vevezo
