#pragma once

#include <QPoint>
#include <QWidget>

class QPainter;

namespace vevezo {

class TBVReportView;
class TMergePage;

// The viewer's page area: draws the pages that are in view (each rendered on its first
// drawing), grabs pages with the mouse and scrolls with the wheel.
class ViewPad : public QWidget {
    Q_OBJECT

public:
    explicit ViewPad(TBVReportView* view);

    // Where a page is drawn now (after scrolling), in the pad's pixels: its sheet's place when
    // sheets are shown; empty for no such page.
    QRect PageRect(int report, int page) const;
    // The report and page at a point; -1 for none.
    std::pair<int, int> PageAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // A laid-out rectangle of a run (a report's pages, or the sheets) after scrolling.
    QRect Placed(int run, int index) const;
    // The report and page of the slot of a sheet at a point.
    std::pair<int, int> PageInSheet(const TMergePage& sheet, const QRect& rect, QPoint point) const;
    // A page's (or sheet's) white inside, its outline (navy for the current one) and shadow.
    static void Frame(QPainter& painter, const QRect& page, bool current);

    TBVReportView* view_;
    QPoint grab_;
    bool grabbing_ = false;
};

} // namespace vevezo
