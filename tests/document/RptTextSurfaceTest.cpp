/*
 * Tests how a text element paints itself on the design surface through PaintOnSurface, which draws
 * in the element's own coordinates from (0, 0). The fixture places a 40 x 20 element at the
 * origin, so an image canvas of the same size shows every pixel it paints, and SurfaceTexts
 * records the strings painted. The tests cover the background inset by one outer pixel, frames and
 * side lines, the placeholders and grey backing of bound elements, and the preview-row value
 * fetched from the page's provider.
 */
#include "TestSupport.h"
#include "canvas/ElementText.h"
#include "canvas/ImageCanvas.h"
#include "canvas/RecordingDevice.h"
#include "document/FixedSources.h"
#include "document/RptDesigner.h"
#include "document/RptText.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

constexpr QRgb kCyan = 0x00FFFF;
constexpr TColor kLightYellow = RGBColor(255, 255, 192);

// The texts an element paints on the design surface.
QStringList SurfaceTexts(TRptText& element) {
    // A new device on each call, so texts from earlier paints never mix in.
    RecordingDevice device;
    QPainter painter(&device);
    Canvas canvas(painter);
    element.PaintOnSurface(canvas);
    QStringList texts;
    for (const RecordedOp& op : device.OpsOf(RecordedOp::Text)) {
        texts << op.text;
    }
    return texts;
}

// A 40 x 20 element on a page.
struct RptTextSurface : ::testing::Test {
    TRptDesigner page;
    TRptText* element = new TRptText(&page);

    // Bounds at the origin make canvas pixels equal to the element's own coordinates.
    void SetUp() override { element->SetBounds(QRect(0, 0, 40, 20)); }
};

} // namespace

// Unlike on a page, white is painted here, from (1, 1) through (38, 18); the outer ring at 0, 39
// and 19 stays cyan.
TEST_F(RptTextSurface, WhiteBackgroundIsPaintedInsideTheOuterPixel) {
    ImageCanvas c(QSize(40, 20), Qt::cyan);
    element->PaintOnSurface(*c);
    EXPECT_EQ(c.At(1, 1), kWhite);
    EXPECT_EQ(c.At(38, 18), kWhite);
    EXPECT_EQ(c.At(0, 0), kCyan);
    EXPECT_EQ(c.At(39, 19), kCyan);
}

TEST_F(RptTextSurface, ColouredAndTransparentBackgrounds) {
    element->SetColor(kLightYellow);
    ImageCanvas yellow(QSize(40, 20), Qt::cyan);
    element->PaintOnSurface(*yellow);
    EXPECT_EQ(yellow.At(20, 10), Rgb(kLightYellow));

    // Transparent skips the fill even though a colour is set.
    element->SetTransparent(true);
    ImageCanvas clear(QSize(40, 20), Qt::cyan);
    element->PaintOnSurface(*clear);
    EXPECT_EQ(clear.At(20, 10), kCyan);
}

// The frame runs through (1, 1) and (38, 18), inside the outer pixel, so column 39 stays cyan and
// the fill covers (2, 2) through (37, 17).
TEST_F(RptTextSurface, FrameKeepsInsideTheRightAndBottomEdges) {
    element->SetBorder(1);
    element->SetBorderColor(clRed);
    element->SetColor(kLightYellow);
    ImageCanvas c(QSize(40, 20), Qt::cyan);
    element->PaintOnSurface(*c);
    EXPECT_EQ(c.At(1, 1), Rgb(clRed));
    EXPECT_EQ(c.At(38, 1), Rgb(clRed));
    EXPECT_EQ(c.At(38, 18), Rgb(clRed));
    EXPECT_EQ(c.At(1, 18), Rgb(clRed));
    EXPECT_EQ(c.At(39, 10), kCyan);
    EXPECT_EQ(c.At(2, 2), Rgb(kLightYellow));
    EXPECT_EQ(c.At(37, 17), Rgb(kLightYellow));
}

// Dark lines sit one pixel in (row 1, column 1), while light lines lie on the outer edge (column
// 39, row 19); the middle stays white.
TEST_F(RptTextSurface, SideLinesAreDarkTopLeftAndLightBottomRight) {
    element->SetBorders(bsTop | bsLeft | bsRight | bsBottom);
    element->SetBorderColorDark(clRed);
    element->SetBorderColorLight(clBlue);
    ImageCanvas c(QSize(40, 20), Qt::cyan);
    element->PaintOnSurface(*c);
    EXPECT_EQ(c.At(10, 1), Rgb(clRed));
    EXPECT_EQ(c.At(1, 10), Rgb(clRed));
    EXPECT_EQ(c.At(39, 10), Rgb(clBlue));
    EXPECT_EQ(c.At(10, 19), Rgb(clBlue));
    EXPECT_EQ(c.At(10, 10), kWhite);
}

// While sources are shown, a bound element ignores its own text and shows a placeholder built from
// its data type and field.
TEST_F(RptTextSurface, BoundElementShowsItsPlaceholderOnGrey) {
    page.SetShowSource(true);
    element->SetBounds(QRect(0, 0, 200, 20));
    element->SetDataField(QStringLiteral("Orders.Amount"));
    element->SetText(QStringLiteral("ignored"));
    element->SetDataType(rdtDataListMask + rdtDataSum);
    // Adding rdtDataListMask gives the same placeholder as rdtDataSum alone.
    EXPECT_EQ(SurfaceTexts(*element).join(QString()), QStringLiteral("Sum(Orders.Amount)"));
    element->SetDataType(rdtDataSum);
    EXPECT_EQ(SurfaceTexts(*element).join(QString()), QStringLiteral("Sum(Orders.Amount)"));
    element->SetDataType(rdtDataCaption);
    EXPECT_EQ(SurfaceTexts(*element).join(QString()), QStringLiteral("Caption(Orders.Amount)"));
    element->SetDataType(rdtDataCount);
    EXPECT_EQ(SurfaceTexts(*element).join(QString()), QStringLiteral("Count(Orders.Amount)"));
    element->SetDataType(rdtExpress);
    // rdtExpress shows the field alone, with no wrapper.
    EXPECT_EQ(SurfaceTexts(*element).join(QString()), QStringLiteral("Orders.Amount"));

    // Bound text is backed in grey; a full stop leaves the top of its line free of ink.
    element->SetDataField(QStringLiteral("."));
    element->SetVAlign(tlTop);
    ImageCanvas c(QSize(200, 20), Qt::cyan);
    element->PaintOnSurface(*c);
    EXPECT_EQ(c.At(3, 3), Rgb(kBoundTextBackground));
}

// Unbound text is drawn as it is, and (3, 3) shows the white fill, not grey.
TEST_F(RptTextSurface, UnboundTextHasNoGreyBackground) {
    element->SetBounds(QRect(0, 0, 200, 20));
    element->SetText(QStringLiteral("."));
    element->SetVAlign(tlTop);
    EXPECT_EQ(SurfaceTexts(*element), QStringList{QStringLiteral(".")});
    ImageCanvas c(QSize(200, 20), Qt::cyan);
    element->PaintOnSurface(*c);
    EXPECT_EQ(c.At(3, 3), kWhite);
}

// A preview row with a provider replaces the placeholder with the fetched value.
TEST_F(RptTextSurface, PreviewRowValueReplacesThePlaceholderUnlessEmpty) {
    FixedSources sources;
    page.SetProvider(&sources);
    page.SetPreviewRow(7);
    element->SetBounds(QRect(0, 0, 200, 20));
    element->SetDataType(rdtDataValue);
    element->SetDataSource(QStringLiteral("Orders"));
    element->SetDataField(QStringLiteral("Orders.Amount"));
    element->SetFormatType(2);
    element->SetFormat(QStringLiteral("0.00"));
    sources.answer = QStringLiteral("12.50");
    EXPECT_EQ(SurfaceTexts(*element), QStringList{QStringLiteral("12.50")});
    // The request carries format type 2, format "0.00" and preview row 7 in place of a record
    // number.
    EXPECT_EQ(sources.requests, QStringList{QStringLiteral("1|Orders|Orders.Amount|2|0.00|7|0")});

    sources.answer = QVariant();
    // An empty answer falls back to the field placeholder.
    EXPECT_EQ(SurfaceTexts(*element), QStringList{QStringLiteral("Orders.Amount")});

    page.SetShowSource(true);
    sources.requests.clear();
    EXPECT_EQ(SurfaceTexts(*element), QStringList{QStringLiteral("Orders.Amount")});
    // Showing sources skips the provider entirely.
    EXPECT_TRUE(sources.requests.isEmpty());
    page.SetProvider(nullptr);
}
