#pragma once

#include <QPoint>
#include <QWidget>

namespace vevezo {

class TBVReportView;

// The viewer's page area: draws the pages that are in view (each rendered on its first
// drawing), grabs pages with the mouse and scrolls with the wheel.
class ViewPad : public QWidget {
    Q_OBJECT

public:
    explicit ViewPad(TBVReportView* view);

    // Where a page is drawn now (after scrolling), in the pad's pixels; empty for no such page.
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
    TBVReportView* view_;
    QPoint grab_;
    bool grabbing_ = false;
};

} // namespace vevezo
