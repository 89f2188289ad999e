/*
 * Paints the viewer's page area and turns mouse input into page selection and scrolling. It keeps
 * no layout of its own: every rectangle is the view's last layout shifted by the scroll bars'
 * values, so painting, hit testing and grabbing agree. When sheets are shown, a hit inside a sheet
 * is mapped back to a report page through the sheet's slots. Drags and wheel turns only change the
 * view's scroll bar values.
 */
#include "viewer/ViewPad.h"

#include "canvas/Canvas.h"
#include "pages/MergePages.h"
#include "pages/RptEMFMaker.h"
#include "viewer/BVReportView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace vevezo {

namespace {

const QColor kCurrentOutline(0, 0, 128);
// The pages move five times as far as the mouse that grabs them.
constexpr int kGrabFactor = 5;
constexpr int kWheelStep = 10;

} // namespace

// Opaque painting skips Qt's background erase, so paintEvent must fill every pixel it is asked
// for; strong focus lets a click or Tab give the pad the keyboard.
ViewPad::ViewPad(TBVReportView* view) : QWidget(view), view_(view) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(40, 40);
}

QRect ViewPad::Placed(int run, int index) const {
    const auto& laid = view_->Laid();
    // An index outside the layout yields a null rectangle, which callers read as no such page.
    const QRect rect = laid ? laid->rects.value(run).value(index) : QRect();
    return rect.isNull()
               ? QRect()
               : rect.translated(-view_->HorizontalBar()->value(), -view_->VerticalBar()->value());
}

QRect ViewPad::PageRect(int report, int page) const {
    if (!view_->Tiling()) {
        return Placed(report, page - 1);
    }
    // Pages are 1-based here and 0-based in the layout.
    return Placed(0, view_->Sheets()->SheetOf(view_->MakerIndex(report), page - 1));
}

std::pair<int, int> ViewPad::PageAt(QPoint point) const {
    const auto& laid = view_->Laid();
    if (!laid) {
        return {-1, -1};
    }
    if (view_->Tiling()) {
        for (int s = 0; s < view_->Sheets()->Count(); ++s) {
            const QRect sheet = Placed(0, s);
            if (sheet.contains(point)) {
                return PageInSheet(*view_->Sheets()->Items(s), sheet, point);
            }
        }
        return {-1, -1};
    }
    for (qsizetype r = 0; r < laid->rects.size(); ++r) {
        for (qsizetype p = 0; p < laid->rects[r].size(); ++p) {
            if (Placed(int(r), int(p)).contains(point)) {
                return {int(r), int(p) + 1};
            }
        }
    }
    return {-1, -1};
}

std::pair<int, int> ViewPad::PageInSheet(const TMergePage& sheet, const QRect& rect,
                                         QPoint point) const {
    // The slots divide the sheet across (side by side) or down (stacked).
    const int slotCount = std::max(sheet.Count(), 1);
    // For example, a 400-pixel-wide sheet split across into two slots maps a point 300 pixels in
    // to slot 300 * 2 / 400 = 1.
    const int slot = sheet.Orient() == 1 ? (point.x() - rect.left()) * slotCount / rect.width()
                                         : (point.y() - rect.top()) * slotCount / rect.height();
    // Clamping to the last entry makes points on the far edge, or past the filled slots, still
    // name a page.
    const size_t entry = std::min<size_t>(size_t(std::max(slot, 0)), sheet.Pages().size() - 1);
    // The key's first field is read as the maker index and the second as a 0-based page number.
    const QStringList key = sheet.Pages().at(entry).key.split(u'.');
    const int report = view_->ReportOfMaker(key.value(0).toInt());
    return report < 0 ? std::pair{-1, -1} : std::pair{report, key.value(1).toInt() + 1};
}

void ViewPad::Frame(QPainter& painter, const QRect& page, bool current) {
    painter.setPen(current ? kCurrentOutline : QColor(Qt::black));
    painter.setBrush(Qt::white);
    // With a one-pixel pen, Qt's outline reaches one pixel past width and height, so the rectangle
    // is shrunk to keep the frame inside the page.
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    // A one-pixel shadow below and along the right side.
    painter.setPen(Qt::black);
    painter.drawLine(page.left() + 1, page.bottom() + 1, page.right() + 1, page.bottom() + 1);
    painter.drawLine(page.right() + 1, page.bottom() + 1, page.right() + 1, page.top() + 1);
}

void ViewPad::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const auto& laid = view_->Laid();
    const QList<TRptEMFMaker*>& makers = view_->Makers();
    if (!laid || makers.isEmpty()) {
        // With nothing laid out, the whole pad gets the button colour instead of the pad colour.
        painter.fillRect(rect(), palette().button());
        return;
    }
    painter.fillRect(event->rect(), view_->PadColor());
    Canvas canvas(painter);
    if (view_->Tiling()) {
        const TMergePages& sheets = *view_->Sheets();
        for (int s = 0; s < sheets.Count(); ++s) {
            const QRect sheet = Placed(0, s);
            if (sheet.intersects(event->rect())) {
                Frame(painter, sheet, s == view_->CurrentSheet());
                sheets.Items(s)->DrawInRect(canvas, PixelRect::FromQRect(sheet));
            }
        }
        return;
    }
    const ViewPosition& position = view_->Position();
    // Only pages crossing the dirty rectangle are drawn, which keeps pages out of view from being
    // rendered; the makers bound keeps the index valid.
    for (qsizetype r = 0; r < laid->rects.size() && r < makers.size(); ++r) {
        for (qsizetype p = 0; p < laid->rects[r].size(); ++p) {
            const QRect page = Placed(int(r), int(p));
            if (page.intersects(event->rect())) {
                Frame(painter, page, position.Report() == r && position.Page() == p + 1);
                makers[r]->Pages().DrawPage(int(p), canvas, PixelRect::FromQRect(page));
            }
        }
    }
}

void ViewPad::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        view_->ShowMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const auto [report, page] = PageAt(event->position().toPoint());
    if (report < 0) {
        return;
    }
    const ViewPosition& position = view_->Position();
    // A press on the page that is already current signals the host; when sheets are shown, every
    // press only selects.
    if (!view_->Tiling() && report == position.Report() && page == position.Page()) {
        emit view_->OnDblClick();
    } else {
        view_->SelectPage(report, page);
    }
    setFocus();
    setCursor(Qt::ClosedHandCursor);
    // A press outside every page returned above, so only presses on a page start a grab.
    grab_ = event->position().toPoint();
    grabbing_ = true;
}

void ViewPad::mouseReleaseEvent(QMouseEvent* event) {
    if (!grabbing_) {
        return;
    }
    grabbing_ = false;
    unsetCursor();
    // The bar moves against the drag, five times as far: dragging down 20 pixels lowers the
    // vertical value by 100.
    const QPoint travel = event->position().toPoint() - grab_;
    for (auto [bar, distance] : {std::pair{view_->VerticalBar(), travel.y()},
                                 std::pair{view_->HorizontalBar(), travel.x()}}) {
        if (bar->isEnabled() && distance != 0) {
            bar->setValue(bar->value() - kGrabFactor * distance);
        }
    }
}

void ViewPad::mouseDoubleClickEvent(QMouseEvent*) {
    if (view_->Position().HasPages()) {
        view_->SetZoom(ZoomAfterDoubleClick(view_->Zoom()));
    }
}

void ViewPad::wheelEvent(QWheelEvent* event) {
    QScrollBar* bar = view_->VerticalBar();
    // Each wheel event moves a fixed 10 pixels whatever its delta; turning up (positive y) scrolls
    // toward the top.
    if (bar->isEnabled() && event->angleDelta().y() != 0) {
        bar->setValue(bar->value() + (event->angleDelta().y() > 0 ? -kWheelStep : kWheelStep));
    }
}

} // namespace vevezo
