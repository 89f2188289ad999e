#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace vevezo {

// How the viewer sizes its pages.
enum ViewZoomMode : int {
    vzmPercent = 0,   // a chosen factor
    vzmPageWidth = 1, // the current page as wide as the page area
    vzmWholePage = 2, // the current page as high as the page area, one page a row
    vzmTwoPages = 3,  // two of the current page side by side
};

// What the page area lays out.
struct ViewLayoutInput {
    QSize pad; // the page area, in screen pixels
    // Page sizes in design pixels: each report's pages in order, or one run of tiled sheets.
    QList<QList<QSize>> runs;
    QSize reference; // the current page (or sheet)
    int mode = vzmPercent;
    double zoom = 1.0; // the factor in percentage mode
};

// Where the pages go: each page's rectangle in page-area pixels before scrolling, run by run.
struct ViewLayoutResult {
    double zoom = 1.0; // design pixels to screen pixels, as the mode gave it
    int columns = 1;   // pages a row
    QList<QList<QRect>> rects;
    // The scroll bars' maxima; 0 where the pages fit.
    int horizontalMax = 0;
    int verticalMax = 0;
};

// The page area's gap around and between pages.
inline constexpr int kPageGap = 10;

// Lays the pages out: the zoom by the mode, as many columns as fit (one for a whole page, two
// for two pages), each run starting a row, a lone column centred; none without pages or
// without a current page.
std::optional<ViewLayoutResult> LayOutPages(const ViewLayoutInput& input);

// The zoom button's caption: "比例" + the zoom in percent + "%(&R)".
QString ZoomButtonCaption(double zoom);

// The zoom a double click on the page area chooses: 100% from a whole page or any other zoom,
// and the whole page from 100%.
struct ViewZoom {
    int mode = vzmPercent;
    double zoom = 1.0;

    bool operator==(const ViewZoom&) const = default;
};
ViewZoom ZoomAfterDoubleClick(ViewZoom current);

} // namespace vevezo
