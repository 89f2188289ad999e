#include "viewer/ViewPad.h"

#include "pages/RptEMFMaker.h"
#include "pages/canvas/Canvas.h"
#include "viewer/ReportView.h"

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

ViewPad::ViewPad(TBVReportView* view) : QWidget(view), view_(view) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(40, 40);
}

QRect ViewPad::PageRect(int report, int page) const {
    const auto& laid = view_->Laid();
    if (!laid) {
        return {};
    }
    const QRect rect = laid->rects.value(report).value(page - 1);
    return rect.isNull()
               ? QRect()
               : rect.translated(-view_->HorizontalBar()->value(), -view_->VerticalBar()->value());
}

std::pair<int, int> ViewPad::PageAt(QPoint point) const {
    const auto& laid = view_->Laid();
    for (qsizetype r = 0; laid && r < laid->rects.size(); ++r) {
        for (qsizetype p = 0; p < laid->rects[r].size(); ++p) {
            if (PageRect(int(r), int(p) + 1).contains(point)) {
                return {int(r), int(p) + 1};
            }
        }
    }
    return {-1, -1};
}

void ViewPad::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const auto& laid = view_->Laid();
    const QList<TRptEMFMaker*>& makers = view_->Makers();
    if (!laid || makers.isEmpty()) {
        painter.fillRect(rect(), palette().button());
        return;
    }
    painter.fillRect(event->rect(), view_->PadColor());
    const ViewPosition& position = view_->Position();
    Canvas canvas(painter);
    for (qsizetype r = 0; r < laid->rects.size() && r < makers.size(); ++r) {
        for (qsizetype p = 0; p < laid->rects[r].size(); ++p) {
            const QRect page = PageRect(int(r), int(p) + 1);
            if (!page.intersects(event->rect())) {
                continue;
            }
            const bool current = position.Report() == r && position.Page() == p + 1;
            painter.setPen(current ? kCurrentOutline : QColor(Qt::black));
            painter.setBrush(Qt::white);
            painter.drawRect(page.adjusted(0, 0, -1, -1));
            // A one-pixel shadow below and along the right side.
            painter.setPen(Qt::black);
            painter.drawLine(page.left() + 1, page.bottom() + 1, page.right() + 1,
                             page.bottom() + 1);
            painter.drawLine(page.right() + 1, page.bottom() + 1, page.right() + 1, page.top() + 1);
            makers[r]->Pages().DrawPage(int(p), canvas, PixelRect::FromQRect(page));
        }
    }
}

void ViewPad::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const auto [report, page] = PageAt(event->position().toPoint());
    if (report < 0) {
        return;
    }
    const ViewPosition& position = view_->Position();
    if (report == position.Report() && page == position.Page()) {
        emit view_->OnDblClick();
    } else {
        view_->SelectPage(report, page);
    }
    setFocus();
    setCursor(Qt::ClosedHandCursor);
    grab_ = event->position().toPoint();
    grabbing_ = true;
}

void ViewPad::mouseReleaseEvent(QMouseEvent* event) {
    if (!grabbing_) {
        return;
    }
    grabbing_ = false;
    unsetCursor();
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
    if (bar->isEnabled() && event->angleDelta().y() != 0) {
        bar->setValue(bar->value() + (event->angleDelta().y() > 0 ? -kWheelStep : kWheelStep));
    }
}

} // namespace vevezo
