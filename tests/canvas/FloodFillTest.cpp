/*
 * Tests flood filling through the canvas and through FloodRuns directly. FencedCanvas draws a red
 * outline with a green patch inside and leaves a blue brush. Each case seeds a fill and checks
 * fixed probes inside the fence, in the patch, on the fence and outside it. fsSurface spreads over
 * connected pixels of the given colour, while fsBorder spreads until it meets that colour. Other
 * tests cover a gap in the fence, row-and-column connectivity, the clip, pattern brushes, vector
 * devices, the count of pixels in runs and the painter's transform.
 */
#include "canvas/FloodFill.h"

#include "TestSupport.h"
#include "canvas/ImageCanvas.h"
#include "canvas/RecordingDevice.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

const QRgb kRed = Rgb(clRed);
const QRgb kBlue = Rgb(clBlue);
const QRgb kGreen = Rgb(clGreen);

// A white image with a red outline around (5, 5) .. (24, 24), a green patch inside it, and a
// blue brush to fill with.
struct FencedCanvas : ImageCanvas {
    FencedCanvas() : ImageCanvas(QSize(30, 30)) {
        canvas->Pen().SetColor(clRed);
        canvas->Brush().SetStyle(bsClear);
        // With a clear brush only the outline is drawn, on columns and rows 5 and 24, since right
        // and bottom are exclusive.
        canvas->Rectangle({5, 5, 25, 25});
        canvas->Brush().SetColor(clGreen);
        canvas->Brush().SetStyle(bsSolid);
        // The patch covers pixels 10 to 13 in both directions.
        canvas->FillRect({10, 10, 14, 14});
        canvas->Brush().SetColor(clBlue);
    }
};

// Each run must be one row high, so summing widths counts pixels.
int PixelsIn(const QList<QRect>& runs) {
    int pixels = 0;
    for (const QRect& run : runs) {
        EXPECT_EQ(run.height(), 1);
        pixels += run.width();
    }
    return pixels;
}

} // namespace

TEST(FloodFill, FillsTheAreaAsItsStyleSays) {
    struct Case {
        const char* name;
        QPoint seed;
        TColor colour;
        int style;
        QRgb inside, patch, fence, outside;
    };
    // In "border of green", red is not a border, so the fill spreads over the fence and out to the
    // whole image, leaving only the patch. The last four cases must change nothing.
    const Case cases[] = {
        {"surface of white inside", {15, 20}, clWhite, fsSurface, kBlue, kGreen, kRed, kWhite},
        {"surface of white outside", {1, 1}, clWhite, fsSurface, kWhite, kGreen, kRed, kBlue},
        {"surface of the patch", {11, 11}, clGreen, fsSurface, kWhite, kBlue, kRed, kWhite},
        {"border of red inside", {15, 20}, clRed, fsBorder, kBlue, kBlue, kRed, kWhite},
        {"border of green", {15, 20}, clGreen, fsBorder, kBlue, kGreen, kBlue, kBlue},
        {"seed not of the surface colour",
         {15, 20},
         clGreen,
         fsSurface,
         kWhite,
         kGreen,
         kRed,
         kWhite},
        {"seed on the border colour", {5, 5}, clRed, fsBorder, kWhite, kGreen, kRed, kWhite},
        {"an unknown style", {15, 20}, clWhite, 2, kWhite, kGreen, kRed, kWhite},
        {"seed outside the image", {-1, 3}, clWhite, fsSurface, kWhite, kGreen, kRed, kWhite},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FencedCanvas c;
        c->FloodFill(test.seed.x(), test.seed.y(), test.colour, test.style);
        EXPECT_EQ(c.At(20, 20), test.inside);
        EXPECT_EQ(c.At(6, 6), test.inside);
        EXPECT_EQ(c.At(12, 12), test.patch);
        EXPECT_EQ(c.At(5, 15), test.fence);
        EXPECT_EQ(c.At(24, 24), test.fence);
        EXPECT_EQ(c.At(0, 0), test.outside);
        EXPECT_EQ(c.At(29, 29), test.outside);
    }
}

TEST(FloodFill, AGapInTheBorderLetsTheFillOut) {
    FencedCanvas c;
    // A white pixel in the fence's right edge is the gap.
    c->SetPixel(24, 15, clWhite);
    c->FloodFill(20, 20, clRed, fsBorder);
    EXPECT_EQ(c.At(0, 0), kBlue);
    EXPECT_EQ(c.At(5, 15), kRed);
}

TEST(FloodFill, OnlyNeighboursAlongRowsAndColumnsAreConnected) {
    // A diagonal line of single pixels fences off the lower left half.
    ImageCanvas c(QSize(20, 20));
    for (int i = 0; i < 20; ++i) {
        c->SetPixel(i, i, clRed);
    }
    c->Brush().SetColor(clBlue);
    // The seed lies above the diagonal, in the upper right half.
    c->FloodFill(15, 2, clWhite, fsSurface);
    EXPECT_EQ(c.At(15, 2), kBlue);
    EXPECT_EQ(c.At(19, 18), kBlue);
    // Pixels below the diagonal touch the filled half only at corners, so they stay white.
    EXPECT_EQ(c.At(2, 15), kWhite);
    EXPECT_EQ(c.At(18, 19), kWhite);
}

TEST(FloodFill, StaysInsideTheClip) {
    FencedCanvas c;
    // The clip keeps columns 0 to 14.
    c->IntersectClip({0, 0, 15, 30});
    c->FloodFill(20, 20, clWhite, fsSurface); // the seed lies outside the clip
    c->FloodFill(8, 20, clWhite, fsSurface);
    EXPECT_EQ(c.At(8, 20), kBlue);
    EXPECT_EQ(c.At(14, 20), kBlue);
    // Column 15 lies outside the clip and stays white, though it is the same white area.
    EXPECT_EQ(c.At(15, 20), kWhite);
}

TEST(FloodFill, FillsWithTheBrushPattern) {
    // An 8 x 8 white tile with one blue pixel at its origin.
    QImage pattern(8, 8, QImage::Format_RGB32);
    pattern.fill(Qt::white);
    pattern.setPixel(0, 0, qRgb(0, 0, 255));
    FencedCanvas c;
    c->Brush().SetPattern(pattern);
    c->FloodFill(20, 20, clWhite, fsSurface);
    // (16, 16) is a multiple of 8 on both axes, so it takes the tile's blue origin, and the
    // pattern lines up with the image's own coordinates.
    EXPECT_EQ(c.At(16, 16), 0x0000FFu);
    EXPECT_EQ(c.At(17, 16), kWhite);
}

TEST(FloodFill, DrawsNothingOnAVectorDevice) {
    RecordingDevice device(QSize(30, 30));
    QPainter painter(&device);
    Canvas canvas(painter);
    canvas.FloodFill(10, 10, clWhite, fsSurface);
    canvas.FloodFill(10, 10, clRed, fsBorder);
    // Nothing is recorded, for either style, since the device has no pixels to read.
    EXPECT_TRUE(device.Ops().isEmpty());
}

TEST(FloodFill, RunsCoverEachPixelOnce) {
    // The ring covers columns 3 to 8 and rows 2 to 6, leaving columns 4 to 7 and rows 3 to 5
    // inside.
    QImage image(12, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // A ring of black leaves a 4 x 3 hole, which a border fill from inside covers.
    for (int x = 3; x < 9; ++x) {
        image.setPixel(x, 2, qRgb(0, 0, 0));
        image.setPixel(x, 6, qRgb(0, 0, 0));
    }
    for (int y = 2; y < 7; ++y) {
        image.setPixel(3, y, qRgb(0, 0, 0));
        image.setPixel(8, y, qRgb(0, 0, 0));
    }
    const QList<QRect> inside = FloodRuns(image, {5, 4}, qRgb(0, 0, 0), fsBorder, image.rect());
    EXPECT_EQ(PixelsIn(inside), 4 * 3);
    const QList<QRect> outside =
        FloodRuns(image, {0, 0}, qRgb(255, 255, 255), fsSurface, image.rect());
    // Outside is all 108 pixels less the 6 x 5 block of ring and hole, 78.
    EXPECT_EQ(PixelsIn(outside), 12 * 9 - 6 * 5);
    const QList<QRect> bounded =
        FloodRuns(image, {0, 0}, qRgb(255, 255, 255), fsSurface, QRect(0, 0, 2, 2));
    // The bounding rectangle limits the fill to its 2 x 2 pixels.
    EXPECT_EQ(PixelsIn(bounded), 4);
}

TEST(FloodFill, FollowsAShiftOfThePainterAndNothingElse) {
    FencedCanvas shifted;
    shifted.painter->translate(10, 10);
    // After translating by 10, canvas point (10, 10) is image pixel (20, 20).
    shifted->FloodFill(10, 10, clWhite, fsSurface); // the image's (20, 20), inside the fence
    EXPECT_EQ(shifted.At(20, 20), kBlue);
    EXPECT_EQ(shifted.At(0, 0), kWhite);
    FencedCanvas scaled;
    scaled.painter->scale(2, 2);
    // Under a scaled painter the fill leaves the image untouched.
    scaled->FloodFill(10, 10, clWhite, fsSurface);
    // A scaled canvas has no pixels of its own to fill.
    EXPECT_EQ(scaled.At(20, 20), kWhite);
    EXPECT_EQ(scaled.At(6, 6), kWhite);
    EXPECT_EQ(scaled.At(0, 0), kWhite);
}
