/*
 * Turns page sizes and a zoom mode into a layout for the page area. ModeZoom picks the factor from
 * the current page's size, Columns counts how many zoomed pages fit a row, and LayOutPages places
 * every page row by row, run after run, and derives the scroll ranges.
 */
#include "viewer/ViewLayout.h"

#include "common/Messages.h"
#include "common/Numbers.h"

#include <algorithm>

namespace vevezo {

namespace {

// The fitting modes size the reference page, not each page. For example, with an 800-pixel pad and
// a 600-pixel page, page width gives (800 - 20) / 600 = 1.3, and two pages give (800 - 30) / 1200
// ≈ 0.64.
double ModeZoom(const ViewLayoutInput& in) {
    const QSize page = in.reference;
    switch (in.mode) {
    case vzmPageWidth:
        return double(in.pad.width() - 2 * kPageGap) / page.width();
    case vzmWholePage:
        return double(in.pad.height() - 2 * kPageGap) / page.height();
    case vzmTwoPages:
        return double(in.pad.width() - 3 * kPageGap) / (2.0 * page.width());
    default:
        return in.zoom;
    }
}

QSize Zoomed(QSize page, double zoom) {
    return {RoundToInt(page.width() * zoom), RoundToInt(page.height() * zoom)};
}

// The most pages that stand side by side: walking over every page, a page that does not fit
// ends a row (and is not counted in the next).
int Columns(const ViewLayoutInput& in, double zoom) {
    int columns = 0;
    int x = kPageGap;
    int count = 0;
    for (const QList<QSize>& run : in.runs) {
        for (const QSize& page : run) {
            const int end = Zoomed(page, zoom).width() + x + kPageGap;
            if (end > in.pad.width()) {
                columns = std::max(columns, count);
                x = kPageGap;
                count = 0;
            } else {
                x = end;
                ++count;
            }
        }
        columns = std::max(columns, count);
    }
    // The fixed modes override the counted width, whatever the pages' sizes.
    if (in.mode == vzmWholePage) {
        return 1;
    }
    if (in.mode == vzmTwoPages) {
        return 2;
    }
    // There is at least one column, so the modulo in LayOutPages never divides by zero, even when
    // no page fits.
    return std::max(columns, 1);
}

} // namespace

std::optional<ViewLayoutResult> LayOutPages(const ViewLayoutInput& in) {
    const bool anyPage =
        std::any_of(in.runs.begin(), in.runs.end(), [](const auto& run) { return !run.isEmpty(); });
    // A zero reference size would make ModeZoom divide by zero.
    if (!anyPage || in.reference.width() <= 0 || in.reference.height() <= 0) {
        return std::nullopt;
    }
    ViewLayoutResult out;
    out.zoom = ModeZoom(in);
    out.columns = Columns(in, out.zoom);
    int y = kPageGap;
    int right = 0;
    int bottom = 0;
    for (const QList<QSize>& run : in.runs) {
        QList<QRect> rects;
        int x = kPageGap;
        int rowHeight = 0;
        for (qsizetype i = 0; i < run.size(); ++i) {
            const QSize size = Zoomed(run[i], out.zoom);
            // A lone column is centred in the pad; a page wider than the pad stays at the left gap
            // so that it can be scrolled to.
            const int left = out.columns == 1 && size.width() < in.pad.width()
                                 ? (in.pad.width() - size.width()) / 2
                                 : x;
            rects << QRect(QPoint(left, y), size);
            right = std::max(right, left + size.width());
            bottom = std::max(bottom, y + size.height());
            x += size.width() + kPageGap;
            rowHeight = std::max(rowHeight, size.height());
            // A full row, or the run's end, closes the row.
            if ((i + 1) % out.columns == 0 || i + 1 == run.size()) {
                y += rowHeight + kPageGap;
                x = kPageGap;
                rowHeight = 0;
            }
        }
        out.rects << rects;
    }
    // The range is how far the rightmost edge plus its trailing gap sticks out; for example, right
    // 1210 on an 800-pixel pad gives 420.
    out.horizontalMax = std::max(0, right - in.pad.width() + kPageGap);
    out.verticalMax = std::max(0, bottom - in.pad.height() + kPageGap);
    return out;
}

QString ZoomButtonCaption(double zoom) {
    return QString::fromUtf8(msg::ZoomButton).arg(RoundToInt(zoom * 100));
}

// Page-width or two-page mode at exactly 1.0 also counts as 100% and goes to the whole page.
ViewZoom ZoomAfterDoubleClick(ViewZoom current) {
    if (current.mode == vzmWholePage || current.zoom != 1.0) {
        return {vzmPercent, 1.0};
    }
    return {vzmWholePage, current.zoom};
}

} // namespace vevezo
