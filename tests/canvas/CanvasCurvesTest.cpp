/*
 * Checks how the canvas draws the shapes bounded by a rectangle: ellipse, round rectangle, pie,
 * chord and arc. Results are read back as single pixels with At, as whole images with Finish, or
 * through ChangedOutside. Rectangles are {left, top, right, bottom} with the right and bottom
 * edges excluded, so {4, 4, 36, 28} has its outline on columns 4 and 35 and rows 4 and 27. Each
 * test builds fresh canvases, and several compare two images drawn in different ways rather than
 * probing pixels.
 */
#include "TestSupport.h"
#include "canvas/ImageCanvas.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vevezo;

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

// An expected colour at a pixel.
struct Probe {
    int x;
    int y;
    QRgb colour;
};

// A canvas with a black pen and a red brush, as the shape tests draw.
struct ShapeCanvas : ImageCanvas {
    explicit ShapeCanvas(QSize size = QSize(40, 40)) : ImageCanvas(size) {
        canvas->Brush().SetColor(clRed);
    }
};

void ExpectProbes(ImageCanvas& c, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes) {
        EXPECT_EQ(c.At(probe.x, probe.y), probe.colour) << "at " << probe.x << ',' << probe.y;
    }
}

const QRgb kRed = Rgb(clRed);
const QRgb kBlack = Rgb(clBlack);

} // namespace

TEST(CanvasCurves, EllipseFillsItsCentreOutlinesItsExtremesAndLeavesItsCorners) {
    ShapeCanvas c;
    c->Ellipse({4, 4, 36, 28});
    ExpectProbes(c, {{20, 16, kRed},
                     {4, 16, kBlack},
                     {35, 16, kBlack},
                     {20, 4, kBlack},
                     {20, 27, kBlack},
                     {36, 16, kWhite},
                     {20, 28, kWhite},
                     {3, 16, kWhite},
                     {4, 4, kWhite},
                     {35, 4, kWhite},
                     {4, 27, kWhite},
                     {35, 27, kWhite}});
}

TEST(CanvasCurves, EllipseWithoutPenFillsUpToTheExclusiveEdges) {
    ShapeCanvas c;
    c->Pen().SetStyle(psClear);
    // With the pen cleared, the fill alone reaches columns 4 to 35 and rows 4 to 27, the pixels
    // the outline took above, and stops at the excluded 36 and 28.
    c->Ellipse({4, 4, 36, 28});
    ExpectProbes(
        c, {{4, 16, kRed}, {35, 16, kRed}, {36, 16, kWhite}, {20, 27, kRed}, {20, 28, kWhite}});
}

namespace {

using DrawShape = void (*)(Canvas&, const PixelRect&);

// The shapes bounded by a rectangle, by name.
const std::vector<std::pair<const char*, DrawShape>> kRectShapes = {
    {"ellipse", [](Canvas& c, const PixelRect& r) { c.Ellipse(r); }},
    {"round rect", [](Canvas& c, const PixelRect& r) { c.RoundRect(r, 10, 8); }},
    {"pie",
     [](Canvas& c, const PixelRect& r) {
         // Pie, chord and arc take a start and an end point; the shape is bounded by the rays from
         // the centre through them, and the points may lie outside the rectangle.
         c.Pie(r, {40, 10}, {0, 0});
     }},
    {"chord",
     [](Canvas& c, const PixelRect& r) {
         c.Chord(r, {40, 30}, {0, 0});
     }},
    {"arc",
     [](Canvas& c, const PixelRect& r) {
         c.Arc(r, {0, 20}, {40, 20});
     }},
};

} // namespace

// Shapes over a rectangle given with its edges swapped draw as over the ordered rectangle.
TEST(CanvasCurves, InvertedRectanglesDrawAsOrderedOnes) {
    for (const auto& [name, draw] : kRectShapes) {
        SCOPED_TRACE(name);
        ShapeCanvas ordered;
        draw(*ordered, {3, 5, 33, 31});
        // Guards the comparison below: two blank images would also compare equal.
        EXPECT_TRUE(ordered.ChangedOutside(QRect(), kWhite));
        for (const PixelRect swapped :
             {PixelRect{33, 31, 3, 5}, PixelRect{33, 5, 3, 31}, PixelRect{3, 31, 33, 5}}) {
            ShapeCanvas inverted;
            draw(*inverted, swapped);
            EXPECT_EQ(inverted.Finish(), ordered.Finish());
        }
    }
}

// Covers zero width, zero height and both. All five shapes are drawn into one canvas, which must
// stay white.
TEST(CanvasCurves, EmptyRectanglesDrawNothing) {
    for (const PixelRect rect :
         {PixelRect{10, 10, 10, 30}, PixelRect{10, 10, 30, 10}, PixelRect{10, 10, 10, 10}}) {
        ShapeCanvas c;
        c->Ellipse(rect);
        c->RoundRect(rect, 4, 4);
        c->Arc(rect, {0, 0}, {40, 40});
        c->Chord(rect, {0, 0}, {40, 40});
        c->Pie(rect, {0, 0}, {40, 40});
        EXPECT_FALSE(c.ChangedOutside(QRect(), kWhite))
            << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom;
    }
}

TEST(CanvasCurves, RoundRectCutsItsCornersByTheCornerEllipse) {
    ShapeCanvas c;
    // The corners are cut by a 12 x 12 ellipse, so (5, 5), one pixel in from the corner, stays
    // white, as does (34, 26) near the opposite corner.
    c->RoundRect({4, 4, 36, 28}, 12, 12);
    ExpectProbes(c, {{20, 16, kRed},
                     {20, 4, kBlack},
                     {4, 16, kBlack},
                     {35, 16, kBlack},
                     {20, 27, kBlack},
                     {4, 4, kWhite},
                     {5, 5, kWhite},
                     {34, 26, kWhite},
                     {36, 16, kWhite}});
}

TEST(CanvasCurves, RoundRectWithoutCornerSizeIsTheRectangle) {
    ShapeCanvas rectangle;
    rectangle->Rectangle({4, 4, 36, 28});
    // A corner size with any zero side must give exactly the plain rectangle's image.
    for (const QSize corner : {QSize(0, 0), QSize(0, 12), QSize(12, 0)}) {
        ShapeCanvas c;
        c->RoundRect({4, 4, 36, 28}, corner.width(), corner.height());
        EXPECT_EQ(c.Finish(), rectangle.Finish()) << corner.width() << 'x' << corner.height();
    }
}

TEST(CanvasCurves, RoundRectCornerSizesAreTakenAsAtMostTheRectangle) {
    ShapeCanvas largest;
    // 32 x 24 is the whole rectangle (36 - 4 by 28 - 4), the largest corner it allows.
    largest->RoundRect({4, 4, 36, 28}, 32, 24);
    for (const QSize corner :
         {QSize(1000, 24), QSize(32, kMaxInt), QSize(-32, -24), QSize(kMinInt, kMinInt)}) {
        ShapeCanvas c;
        c->RoundRect({4, 4, 36, 28}, corner.width(), corner.height());
        EXPECT_EQ(c.Finish(), largest.Finish()) << corner.width() << 'x' << corner.height();
    }
    ExpectProbes(largest, {{20, 16, kRed}, {5, 5, kWhite}, {20, 4, kBlack}});
}

namespace {

// Where a shape of the 40 x 40 circle around (20, 20) is expected: one flag per quadrant,
// upper right, upper left, lower left, lower right.
struct QuadrantCase {
    const char* name;
    QPoint start;
    QPoint end;
    // Expected ink per quadrant, in the order of kQuadrantProbes.
    bool upperRight, upperLeft, lowerLeft, lowerRight;
};

// Probes well inside each quadrant of the circle.
const QPoint kQuadrantProbes[] = {{28, 12}, {12, 12}, {12, 28}, {28, 28}};

} // namespace

TEST(CanvasCurves, PieCoversTheQuadrantsCounterClockwiseFromStartToEnd) {
    // Rays are read counter-clockwise from the centre (20, 20). Three o'clock (40, 20) to twelve
    // (20, 0) covers only the upper right, and the reverse covers the other three. Only a point's
    // direction counts, so (4000, 20) and (20, -9000) act as the first case. (40, 0) and (80, -40)
    // both lie 45 degrees up and right of the centre, and start and end on one ray make the whole
    // ellipse.
    const QuadrantCase cases[] = {
        {"three to twelve o'clock", {40, 20}, {20, 0}, true, false, false, false},
        {"twelve to three o'clock", {20, 0}, {40, 20}, false, true, true, true},
        {"nine to three o'clock", {0, 20}, {40, 20}, false, false, true, true},
        {"three to nine o'clock", {40, 20}, {0, 20}, true, true, false, false},
        {"far points on the same rays", {4000, 20}, {20, -9000}, true, false, false, false},
        {"start and end on one ray", {40, 0}, {80, -40}, true, true, true, true},
    };
    for (const QuadrantCase& test : cases) {
        SCOPED_TRACE(test.name);
        ShapeCanvas c;
        c->Pie({0, 0, 40, 40}, test.start, test.end);
        const bool expected[] = {test.upperRight, test.upperLeft, test.lowerLeft, test.lowerRight};
        for (int i = 0; i < 4; ++i) {
            const QPoint probe = kQuadrantProbes[i];
            EXPECT_EQ(c.At(probe.x(), probe.y()), expected[i] ? kRed : kWhite) << "quadrant " << i;
        }
        // (1, 1) lies outside the circle, in its corner, so no case fills it.
        EXPECT_EQ(c.At(1, 1), kWhite);
    }
}

TEST(CanvasCurves, PieEdgesFollowTheRaysThroughThePointsOnAnEllipse) {
    // An ellipse twice as wide as high; the ray through (60, 0) leaves the centre (40, 20) at
    // 45 degrees, the ray through (80, 20) at 0 degrees.
    ShapeCanvas c(QSize(80, 40));
    c->Pie({0, 0, 80, 40}, {80, 20}, {60, 0});
    ExpectProbes(c, {{55, 7, kRed},      // just below the 45 degree ray
                     {50, 12, kRed},     // well inside
                     {50, 4, kWhite},    // above the ray
                     {30, 12, kWhite},   // upper left quadrant
                     {60, 25, kWhite}}); // below the 0 degree ray
}

TEST(CanvasCurves, ChordFillsOnlyTheSegmentBeyondItsLine) {
    ShapeCanvas chord;
    chord->Chord({0, 0, 40, 40}, {40, 20}, {20, 0});
    // The chord runs from the right end (39, 20) to the top (20, 0).
    ExpectProbes(chord, {{31, 9, kRed}, {26, 14, kWhite}, {12, 12, kWhite}, {28, 28, kWhite}});
    ShapeCanvas pie;
    pie->Pie({0, 0, 40, 40}, {40, 20}, {20, 0});
    // The pie over the same rays also fills the triangle between the chord and the centre. (26,
    // 14) lies in that triangle: on row 14 the chord line from (39, 20) to (20, 0) crosses at x =
    // 20 + 14 * 19 / 20 = 33.3.
    ExpectProbes(pie, {{31, 9, kRed}, {26, 14, kRed}});
}

namespace {

// Pixels that are not white in the part of a quadrant away from the axes (2 pixels).
int InkInQuadrant(ImageCanvas& c, int quadrant) {
    const QImage& image = c.Finish();
    const bool right = quadrant == 0 || quadrant == 3;
    const bool upper = quadrant < 2;
    int ink = 0;
    // Quadrants are numbered 0 upper right, 1 upper left, 2 lower left, 3 lower right, as in
    // QuadrantCase. Rows and columns 18 to 22 around the centre are skipped, so a stroke along an
    // axis does not count for the neighbouring quadrant.
    for (int y = upper ? 0 : 23; y < (upper ? 18 : 40); ++y) {
        for (int x = right ? 23 : 0; x < (right ? 40 : 18); ++x) {
            ink += (image.pixel(x, y) & 0xFFFFFF) != kWhite ? 1 : 0;
        }
    }
    return ink;
}

} // namespace

TEST(CanvasCurves, ArcDrawsTheCurveOfItsQuadrantsOnly) {
    // Twelve o'clock (20, 0) counter-clockwise to six (20, 40) passes nine o'clock, so only the
    // left quadrants get ink. (40, 40) and (60, 60) share the ray 45 degrees down and right.
    const QuadrantCase cases[] = {
        {"three to twelve o'clock", {40, 20}, {20, 0}, true, false, false, false},
        {"twelve to six o'clock", {20, 0}, {20, 40}, false, true, true, false},
        {"one ray: the whole ellipse", {40, 40}, {60, 60}, true, true, true, true},
    };
    for (const QuadrantCase& test : cases) {
        SCOPED_TRACE(test.name);
        ShapeCanvas c;
        c->Arc({0, 0, 40, 40}, test.start, test.end);
        const bool expected[] = {test.upperRight, test.upperLeft, test.lowerLeft, test.lowerRight};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(InkInQuadrant(c, i) > 0, expected[i]) << "quadrant " << i;
        }
        // An arc is not filled.
        EXPECT_EQ(c.At(20, 20), kWhite);
        EXPECT_EQ(c.At(28, 12), kWhite);
    }
}

TEST(CanvasCurves, HugeCoordinatesAreBoundedAndStillCoverTheImage) {
    ShapeCanvas ellipse;
    ellipse->Ellipse({kMinInt, kMinInt, kMaxInt, kMaxInt});
    // The bounded ellipse is centred on (0, 0) and millions of pixels wide.
    ExpectProbes(ellipse, {{0, 0, kRed}, {39, 39, kRed}});
    ShapeCanvas pie;
    // Three o'clock to twelve o'clock around (0, 0) is only the quadrant with negative y.
    pie->Pie({kMinInt, kMinInt, kMaxInt, kMaxInt}, {kMaxInt, 0}, {0, kMinInt});
    // The upper right quadrant of a pie around (0, 0) lies above the image.
    EXPECT_FALSE(pie.ChangedOutside(QRect(), kWhite));
    ShapeCanvas lower;
    // Six o'clock (0, kMaxInt) counter-clockwise to three o'clock is the lower right quadrant,
    // which holds the whole image; (39, 1) is just below the centre row.
    lower->Pie({kMinInt, kMinInt, kMaxInt, kMaxInt}, {0, kMaxInt}, {kMaxInt, 0});
    ExpectProbes(lower, {{20, 20, kRed}, {39, 1, kRed}});
    ShapeCanvas round;
    // The top edge is at row 10, so row 9 lies above the shape; the other edges and the corner
    // sizes are far outside the image.
    round->RoundRect({-kMaxCanvasPixels, 10, kMaxInt, kMaxInt}, kMaxInt, kMaxInt);
    ExpectProbes(round, {{20, 9, kWhite}, {20, 30, kRed}});
}

TEST(CanvasCurves, WideInsideFramePensStayInsideTheRectangle) {
    auto shapes = kRectShapes;
    shapes.push_back({"rectangle", [](Canvas& c, const PixelRect& r) { c.Rectangle(r); }});
    const PixelRect rect{6, 6, 34, 34};
    for (const auto& [name, draw] : shapes) {
        SCOPED_TRACE(name);
        ShapeCanvas inside;
        // A five-pixel inside-frame pen must leave everything outside {6, 6, 34, 34} white, while
        // the same width drawn with psSolid spills beyond it.
        inside->Pen().Assign({clBlack, psInsideFrame, 5, pmCopy});
        draw(*inside, rect);
        EXPECT_FALSE(inside.ChangedOutside(rect.ToQRect(), kWhite));
        ShapeCanvas centred;
        centred->Pen().Assign({clBlack, psSolid, 5, pmCopy});
        draw(*centred, rect);
        EXPECT_TRUE(centred.ChangedOutside(rect.ToQRect(), kWhite));
    }
    // The whole width of the pen is drawn: five pixels from the left edge.
    ShapeCanvas c;
    c->Pen().Assign({clBlack, psInsideFrame, 5, pmCopy});
    c->Rectangle(rect);
    // The left stroke covers columns 6 to 10. The right edge 34 is excluded, so that stroke covers
    // 29 to 33, and columns 11 and 28 show the brush.
    ExpectProbes(c, {{6, 20, kBlack},
                     {10, 20, kBlack},
                     {11, 20, kRed},
                     {33, 20, kBlack},
                     {29, 20, kBlack},
                     {28, 20, kRed}});
}

TEST(CanvasCurves, InsideFramePensNarrowerThanTwoPixelsDrawAsSolidOnes) {
    // For widths 0, 1 and 2 the inside-frame ellipse must match the solid one pixel for pixel.
    for (const int width : {0, 1, 2}) {
        ShapeCanvas inside;
        inside->Pen().Assign({clBlack, psInsideFrame, width, pmCopy});
        inside->Ellipse({4, 4, 36, 28});
        ShapeCanvas solid;
        solid->Pen().Assign({clBlack, psSolid, width, pmCopy});
        solid->Ellipse({4, 4, 36, 28});
        EXPECT_EQ(inside.Finish(), solid.Finish()) << width;
    }
}
