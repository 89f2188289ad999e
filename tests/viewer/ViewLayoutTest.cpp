#include "viewer/ViewLayout.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A4 at 96 pixels an inch.
constexpr QSize kA4(794, 1123);

QList<QSize> Pages(int count, QSize size = kA4) {
    return QList<QSize>(count, size);
}

} // namespace

TEST(ViewLayout, PagesThatDoNotFitTwoARowAreCentredOneARow) {
    // 10 + 794 + 10 + 794 + 10 > 1000: one column, each page centred.
    const auto out = LayOutPages({{1000, 700}, {Pages(3)}, kA4, vzmPercent, 1.0});
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->columns, 1);
    EXPECT_EQ(out->rects[0], (QList<QRect>{QRect(103, 10, 794, 1123), QRect(103, 1143, 794, 1123),
                                           QRect(103, 2276, 794, 1123)}));
    EXPECT_EQ(out->horizontalMax, 0);
    // The lowest edge, 2276 + 1123, and its gap below the area's height.
    EXPECT_EQ(out->verticalMax, 3399 + 10 - 700);
}

TEST(ViewLayout, EachModeGivesItsZoomAndColumns) {
    struct Case {
        const char* what;
        QSize pad;
        int mode;
        double zoom;
        double expectedZoom;
        int columns;
        QRect first;
        QRect second;
    };
    const Case cases[] = {
        // Three A4 pages at 50% fit a row of 1300: 10 + 3 x (397 + 10).
        {"percentage",
         {1300, 800},
         vzmPercent,
         0.5,
         0.5,
         3,
         {10, 10, 397, 562},
         {417, 10, 397, 562}},
        {"page width",
         {814, 600},
         vzmPageWidth,
         1.0,
         1.0,
         1,
         {10, 10, 794, 1123},
         {10, 1143, 794, 1123}},
        // (1143 - 20) / 1123 = 1: a page as high as the area, alone and centred.
        {"whole page",
         {2000, 1143},
         vzmWholePage,
         0.3,
         1.0,
         1,
         {603, 10, 794, 1123},
         {603, 1143, 794, 1123}},
        {"two pages",
         {1618, 900},
         vzmTwoPages,
         0.3,
         1.0,
         2,
         {10, 10, 794, 1123},
         {814, 10, 794, 1123}},
    };
    for (const Case& c : cases) {
        const auto out = LayOutPages({c.pad, {Pages(3)}, kA4, c.mode, c.zoom});
        ASSERT_TRUE(out.has_value()) << c.what;
        EXPECT_DOUBLE_EQ(out->zoom, c.expectedZoom) << c.what;
        EXPECT_EQ(out->columns, c.columns) << c.what;
        EXPECT_EQ(out->rects[0].value(0), c.first) << c.what;
        EXPECT_EQ(out->rects[0].value(1), c.second) << c.what;
    }
}

TEST(ViewLayout, EachReportStartsARowAndTheScrollRangesReachTheLastEdges) {
    // Reports of 3 and 1 landscape pages at 50%, two to a row of 900.
    const QSize landscape(1123, 794);
    const auto out = LayOutPages(
        {{900, 500}, {Pages(3, landscape), Pages(1, landscape)}, landscape, vzmPercent, 0.5});
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->columns, 1);
    // 562 wide: 10 + 562 + 10 + 562 + 10 > 900, so one column, centred at (900 - 562) / 2.
    EXPECT_EQ(out->rects[1][0], QRect(169, 10 + 3 * (397 + 10), 562, 397));
    EXPECT_EQ(out->horizontalMax, 0);
    // Four rows of 397 with their gaps, and the gap below the last.
    EXPECT_EQ(out->verticalMax, 10 + 4 * 397 + 3 * 10 + 10 - 500);

    // Wider than the area: the horizontal range reaches the right edge and its gap.
    const auto wide = LayOutPages({{600, 500}, {Pages(2)}, kA4, vzmPercent, 1.0});
    EXPECT_EQ(wide->rects[0][0].left(), 10);
    EXPECT_EQ(wide->horizontalMax, 10 + 794 - 600 + 10);
}

TEST(ViewLayout, NothingIsLaidOutWithoutPagesOrACurrentPage) {
    EXPECT_FALSE(LayOutPages({{800, 600}, {}, kA4, vzmPercent, 1.0}).has_value());
    EXPECT_FALSE(LayOutPages({{800, 600}, {{}}, kA4, vzmPercent, 1.0}).has_value());
    EXPECT_FALSE(LayOutPages({{800, 600}, {Pages(1)}, QSize(), vzmPageWidth, 1.0}).has_value());
}

TEST(ViewLayout, ZoomCaptionAndDoubleClick) {
    EXPECT_EQ(ZoomButtonCaption(1.0), QStringLiteral("比例100%(&R)"));
    EXPECT_EQ(ZoomButtonCaption(0.754), QStringLiteral("比例75%(&R)"));
    // 150% goes to 100%, 100% to the whole page, the whole page back to 100%.
    EXPECT_EQ(ZoomAfterDoubleClick({vzmPercent, 1.5}), (ViewZoom{vzmPercent, 1.0}));
    EXPECT_EQ(ZoomAfterDoubleClick({vzmPercent, 1.0}).mode, vzmWholePage);
    EXPECT_EQ(ZoomAfterDoubleClick({vzmWholePage, 1.0}), (ViewZoom{vzmPercent, 1.0}));
}
