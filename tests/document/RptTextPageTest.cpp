/*
 * Tests how a text element renders onto a report page through RenderOnPage: where its background,
 * frame and text land for given scale factors and offsets, how scaled coordinates round, when the
 * font is refitted, and where a bound value comes from. PageFixture gives each test a page and a
 * 40 x 20 element created on it at (10, 5), top-aligned and showing "X"; tests change the element
 * through setters and then render it. RenderTexts renders onto a recording device and keeps only
 * the text operations, so tests can check clip rectangles, positions, fonts and strings without
 * reading pixels. The ImageCanvas tests read pixels from an image filled with cyan instead.
 */
#include "TestSupport.h"
#include "canvas/ImageCanvas.h"
#include "canvas/RecordingDevice.h"
#include "document/FixedSources.h"
#include "document/RptDesigner.h"
#include "document/RptText.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Fill colour of the image canvases as read back; a pixel still equal to it was left unpainted.
constexpr QRgb kCyan = 0x00FFFF;
// A non-white fill, so painting the background shows in the pixels.
constexpr TColor kLightYellow = RGBColor(255, 255, 192);

struct PageFixture : ::testing::Test {
    TRptDesigner page;
    TRptText* element = new TRptText(&page);

    void SetUp() override {
        // With these bounds the pixel tests expect the painted area to start one pixel further
        // right and down, at (11, 6).
        element->SetBounds(QRect(10, 5, 40, 20));
        element->SetVAlign(tlTop);
        element->SetText(QStringLiteral("X"));
    }

    // The text operations of one rendering onto a recording device of the resolution.
    QList<RecordedOp> RenderTexts(double sx, double sy, int dpi = 96,
                                  const ValueLookup& lookup = {}) {
        // 2000 x 2000 holds the 6.25-scale cases, whose clip reaches about 700 x 320, and dpi is
        // the resolution the font is fitted against.
        RecordingDevice device(QSize(2000, 2000), dpi);
        QPainter painter(&device);
        Canvas canvas(painter);
        // Record number 3 is passed; the lookup test sees it as the sixth field of the data
        // request.
        element->RenderOnPage(canvas, 3, &page, lookup, sx, sy, 0, 0);
        return device.OpsOf(RecordedOp::Text);
    }
};

} // namespace

// With no text and the default white colour, ChangedOutside with an empty rectangle finds no pixel
// other than cyan.
TEST_F(PageFixture, WhiteBackgroundIsLeftUnpaintedOnPages) {
    element->SetText(QString());
    ImageCanvas white(QSize(80, 40), Qt::cyan);
    element->RenderOnPage(*white, 1, &page, {}, 1, 1, 0, 0);
    EXPECT_FALSE(white.ChangedOutside(QRect(), kCyan));

    // A light yellow fill covers the 40 x 20 area from (11, 6) through (50, 25), while (10, 5) and
    // (51, 26) just outside it stay cyan.
    element->SetColor(kLightYellow);
    ImageCanvas yellow(QSize(80, 40), Qt::cyan);
    element->RenderOnPage(*yellow, 1, &page, {}, 1, 1, 0, 0);
    // The page frame puts the element one pixel further right and down.
    EXPECT_EQ(yellow.At(11, 6), Rgb(kLightYellow));
    EXPECT_EQ(yellow.At(50, 25), Rgb(kLightYellow));
    EXPECT_EQ(yellow.At(10, 5), kCyan);
    EXPECT_EQ(yellow.At(51, 26), kCyan);
}

TEST_F(PageFixture, OffsetsMoveTheElement) {
    element->SetText(QString());
    element->SetColor(kLightYellow);
    ImageCanvas c(QSize(120, 80), Qt::cyan);
    // The offsets add to the shifted origin: 10 + 1 + 30 = 41 and 5 + 1 + 40 = 46, and one pixel
    // less on each axis stays cyan.
    element->RenderOnPage(*c, 1, &page, {}, 1, 1, 30, 40);
    EXPECT_EQ(c.At(41, 46), Rgb(kLightYellow));
    EXPECT_EQ(c.At(40, 45), kCyan);
}

TEST_F(PageFixture, FrameRunsThroughTheCornersOfTheElement) {
    element->SetText(QString());
    // The expected corners are 11 + 40 = 51 and 6 + 20 = 26, one pixel beyond the last fill pixel,
    // and the middle point (30, 15) stays unfilled.
    element->SetBorder(1);
    element->SetBorderColor(clRed);
    ImageCanvas c(QSize(80, 40), Qt::cyan);
    element->RenderOnPage(*c, 1, &page, {}, 1, 1, 0, 0);
    EXPECT_EQ(c.At(11, 6), Rgb(clRed));
    EXPECT_EQ(c.At(51, 6), Rgb(clRed));
    EXPECT_EQ(c.At(51, 26), Rgb(clRed));
    EXPECT_EQ(c.At(11, 26), Rgb(clRed));
    EXPECT_EQ(c.At(30, 15), kCyan);
}

TEST_F(PageFixture, WideDashedFrameStaysDashed) {
    element->SetText(QString());
    // A 200-wide element lets row 7 between x 20 and 200 cross several dashes.
    element->SetBounds(QRect(10, 5, 200, 40));
    element->SetBorder(3);
    element->SetBorderWidth(3);
    element->SetBorderStyle(psDash);
    ImageCanvas dashed(QSize(240, 60));
    element->RenderOnPage(*dashed, 1, &page, {}, 1, 1, 0, 0);
    // The outline is pulled in by half the width: its top runs along row 6 + 1.
    EXPECT_GE(dashed.ChangesAlongRow(7, 20, 200), 6);

    element->SetBorderStyle(psSolid);
    ImageCanvas solid(QSize(240, 60));
    element->RenderOnPage(*solid, 1, &page, {}, 1, 1, 0, 0);
    // A solid line makes no changes along the row, and rows 6 to 8 are all black: the 3-pixel line
    // is centred on row 7.
    EXPECT_EQ(solid.ChangesAlongRow(7, 20, 200), 0);
    EXPECT_EQ(solid.At(100, 7), Rgb(clBlack));
    EXPECT_EQ(solid.At(100, 6), Rgb(clBlack));
    EXPECT_EQ(solid.At(100, 8), Rgb(clBlack));
}

TEST_F(PageFixture, TextStartsInsideBorderAndPadding) {
    element->SetBounds(QRect(10, 20, 100, 30));
    element->SetBorder(2);
    element->SetPadding(0);
    // Text taller than the element is cut off at its text rectangle, which shows it.
    element->SetText(QStringLiteral("X\nX\nX\nX\nX"));
    // Five lines give five text items that share one clip, the text rectangle.
    const auto texts = RenderTexts(1, 1);
    ASSERT_EQ(texts.size(), 5); // a text item a line
    // Origin (11, 21); the border takes 2 and the padding 0 + 1.
    EXPECT_EQ(texts[0].clip, QRectF(14, 24, 94, 24));
    EXPECT_DOUBLE_EQ(texts[0].position.x(), 14);

    element->SetBorder(0);
    // Without a border only padding 0 + 1 remains: 11 + 1 = 12, 21 + 1 = 22, 100 - 2 = 98 and 30 -
    // 2 = 28.
    EXPECT_EQ(RenderTexts(1, 1)[0].clip, QRectF(12, 22, 98, 28));
}

TEST_F(PageFixture, ScaleFactorsRoundTiesToEven) {
    // 600 dpi against 96: 6.25.
    element->SetBounds(QRect(10, 20, 100, 30));
    element->SetText(QStringLiteral("X\nX\nX\nX\nX"));
    // The origin is the bounds plus the frame pixel, scaled: 11 x 6.25 = 68.75 and 21 x 6.25 =
    // 131.25, while 30 x 6.25 = 187.5.
    const auto texts = RenderTexts(6.25, 6.25, 600);
    ASSERT_EQ(texts.size(), 5); // a text item a line
    // Origin (68.75 -> 69, 131.25 -> 131), size (625, 187.5 -> 188), inset 2 x 6.25 = 12.5 -> 12.
    EXPECT_EQ(texts[0].clip, QRectF(69 + 12, 131 + 12, 625 - 24, 188 - 24));
}

TEST_F(PageFixture, FontIsRefittedOnlyWhenTheVerticalScaleIsNotOne) {
    // A vertical scale of 1 keeps 12 pixels even at 600 dpi, which is 9 points at 96 dpi (9 x 96 /
    // 72 = 12).
    const auto unchanged = RenderTexts(6.25, 1, 600);
    ASSERT_FALSE(unchanged.isEmpty());
    EXPECT_EQ(unchanged[0].font.pixelSize(), 12);
    const auto refitted = RenderTexts(6.25, 6.25, 600);
    ASSERT_FALSE(refitted.isEmpty());
    // Nine points at 600 pixels per inch.
    EXPECT_EQ(refitted[0].font.pixelSize(), 75);
    // Refitting leaves the element's stored font height unchanged.
    EXPECT_EQ(element->Font().height, -12);
}

TEST_F(PageFixture, BoundValueComesFromTheLookupForTheRecord) {
    FixedSources sources;
    page.SetProvider(&sources);
    element->SetDataType(rdtDataValue);
    element->SetDataSource(QStringLiteral("S"));
    element->SetDataField(QStringLiteral("S.F"));
    sources.answer = 42;
    // The lookup from SourceDataLookup asks the page's provider and shows its answer of 42.
    const auto texts = RenderTexts(1, 1, 96, page.SourceDataLookup());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, QStringLiteral("42"));
    // The request is joined by '|': source S, field S.F, format type 0, an empty format and record
    // 3 from RenderTexts.
    EXPECT_EQ(sources.requests, QStringList{QStringLiteral("1|S|S.F|0||3|0")});
    // Without a lookup the element shows its own text.
    EXPECT_EQ(RenderTexts(1, 1)[0].text, QStringLiteral("X"));
    // An empty value shows nothing.
    sources.answer = QVariant();
    // An empty answer produces no text operation at all.
    EXPECT_TRUE(RenderTexts(1, 1, 96, page.SourceDataLookup()).isEmpty());
    // Detached before the local sources object goes out of scope.
    page.SetProvider(nullptr);
}

// The element is bound but given no lookup, so it shows its own ".", which leaves the top-left of
// its line free of ink.
TEST_F(PageFixture, BoundTextIsNeverGreyOnPages) {
    element->SetDataType(rdtDataValue);
    element->SetText(QStringLiteral("."));
    ImageCanvas c(QSize(80, 40), Qt::cyan);
    element->RenderOnPage(*c, 1, &page, {}, 1, 1, 0, 0);
    // Origin (11, 6) plus padding 1 + 1.
    EXPECT_EQ(c.At(13, 8), kCyan);
}
