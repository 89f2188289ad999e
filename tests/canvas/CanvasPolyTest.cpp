/*
 * Checks the point-list calls of the canvas on a 40 x 40 image with a red brush: Polygon,
 * Polyline, PolyBezier and PolyBezierTo. PolyBezier takes four points for a curve, and
 * PolyBezierTo takes three, starting at the pen. Points that cannot complete another curve are
 * left out. The tests also pin down which calls move the pen and that huge coordinates are bounded
 * to kMaxCanvasPixels.
 */
#include "TestSupport.h"
#include "canvas/ImageCanvas.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vevezo;

namespace {

const QRgb kRed = Rgb(clRed);
const QRgb kBlack = Rgb(clBlack);

struct PolyCanvas : ImageCanvas {
    PolyCanvas() : ImageCanvas(QSize(40, 40)) { canvas->Brush().SetColor(clRed); }
};

// The rows of a column holding ink, first and last, or (-1, -1).
std::pair<int, int> InkRows(ImageCanvas& c, int x) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < 40; ++y) {
        if (c.At(x, y) != kWhite) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

} // namespace

TEST(CanvasPoly, PolygonClosesItsOutlineAndFillsTheInside) {
    PolyCanvas c;
    c->MoveTo(7, 9);
    c->Polygon({{2, 2}, {30, 2}, {2, 30}});
    EXPECT_EQ(c->PenPos(), QPoint(7, 9));
    EXPECT_EQ(c.At(8, 8), kRed);
    EXPECT_EQ(c.At(2, 2), kBlack);
    EXPECT_EQ(c.At(2, 20), kBlack); // the closing edge from (2, 30) back to (2, 2)
    EXPECT_EQ(c.At(28, 28), kWhite);
    EXPECT_EQ(c.At(1, 20), kWhite);
}

TEST(CanvasPoly, PolygonFillsAlternately) {
    PolyCanvas c;
    c->Polygon({{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}});
    EXPECT_EQ(c.At(20, 6), kRed);    // a point of the star, inside once
    // The five points trace a star whose edges cross. The pentagon in its middle is enclosed twice
    // and stays white under alternate filling.
    EXPECT_EQ(c.At(20, 22), kWhite); // the middle, inside twice
}

TEST(CanvasPoly, TooFewPointsDrawNothing) {
    // Covers an empty list and a single point. The three-point PolyBezier and two-point
    // PolyBezierTo in the same loop each fall one point short of a curve, so no call draws
    // anything or moves the pen.
    const QList<QList<QPoint>> lists = {{}, {{5, 5}}};
    for (const QList<QPoint>& points : lists) {
        PolyCanvas c;
        c->Polygon(points);
        c->Polyline(points);
        c->PolyBezier(points);
        c->PolyBezier({{5, 5}, {9, 9}, {20, 5}});
        c->MoveTo(3, 3);
        c->PolyBezierTo(points);
        c->PolyBezierTo({{5, 5}, {9, 9}});
        EXPECT_EQ(c->PenPos(), QPoint(3, 3));
        EXPECT_FALSE(c.ChangedOutside(QRect(), kWhite)) << points.size() << " points";
    }
}

TEST(CanvasPoly, TwoPointPolygonIsALine) {
    PolyCanvas c;
    c->Polygon({{2, 5}, {30, 5}});
    EXPECT_EQ(c.At(10, 5), kBlack);
    // QRect(2, 5, 29, 1) spans columns 2 to 30 of row 5 only, so nothing may be drawn off the
    // line.
    EXPECT_FALSE(c.ChangedOutside(QRect(2, 5, 29, 1), kWhite));
}

TEST(CanvasPoly, PointsBeyondTheBoundAreLeftOut) {
    for (const bool polygon : {false, true}) {
        SCOPED_TRACE(polygon ? "polygon" : "polyline");
        // The last kept point ends a line along the top; the first one left out would go down.
        QList<QPoint> points(kMaxShapePoints - 1, QPoint(2, 2));
        points.append(QPoint(38, 2));
        points.append(QPoint(38, 38));
        PolyCanvas c;
        if (polygon) {
            c->Polygon(points);
        } else {
            c->Polyline(points);
        }
        EXPECT_EQ(c.At(20, 2), kBlack);
        EXPECT_EQ(c.At(38, 20), kWhite);
        EXPECT_EQ(c.At(20, 20), kWhite);
    }
}

TEST(CanvasPoly, HugePointsAreBoundedWithoutOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    PolyCanvas c;
    c->Polygon({{0, 0}, {kMax, 0}, {0, kMax}});
    EXPECT_EQ(c.At(20, 20), kRed);
    PolyCanvas beziers;
    beziers->MoveTo(kMin, kMin);
    beziers->PolyBezierTo({{kMax, kMin}, {kMin, kMax}, {kMax, kMax}});
    EXPECT_EQ(beziers->PenPos(), QPoint(kMaxCanvasPixels, kMaxCanvasPixels));
}

namespace {

// A curve from (2, 20) arching up to y = 6.5 at x = 20 and down to (38, 20).
const QList<QPoint> kArch = {{2, 20}, {2, 2}, {38, 2}, {38, 20}};

} // namespace

TEST(CanvasPoly, PolyBezierDrawsTheCurveAndLeavesThePen) {
    PolyCanvas c;
    c->MoveTo(1, 1);
    c->PolyBezier(kArch);
    EXPECT_EQ(c->PenPos(), QPoint(1, 1));
    // At the curve's midpoint the arch reaches y = (20 + 3 * 2 + 3 * 2 + 20) / 8 = 6.5 at x = 20.
    // Rows 5 to 8 allow for rasterising.
    const auto [first, last] = InkRows(c, 20);
    EXPECT_GE(first, 5);
    EXPECT_LE(last, 8);
    // The control points are not drawn, and the curve is not filled.
    EXPECT_EQ(c.At(2, 2), kWhite);
    EXPECT_EQ(c.At(20, 15), kWhite);
}

TEST(CanvasPoly, PolyBezierLeavesOutAnIncompleteLastGroup) {
    PolyCanvas whole;
    whole->PolyBezier(kArch);
    // One or two points past a complete curve cannot form another, so the image must equal the
    // four-point one.
    for (const QList<QPoint>& extra : {QList<QPoint>{{38, 38}}, {{38, 38}, {2, 38}}}) {
        PolyCanvas c;
        c->PolyBezier(kArch + extra);
        EXPECT_EQ(c.Finish(), whole.Finish()) << extra.size() << " extra points";
    }
}

TEST(CanvasPoly, PolyBezierToStartsAtThePenAndMovesIt) {
    PolyCanvas from;
    from->PolyBezier(kArch);
    struct Case {
        const char* name;
        QList<QPoint> points;
        QPoint pen;
    };
    // kArch.mid(1) drops the start point, which the pen at (2, 20) supplies, so both calls draw
    // the same arch. The single extra point is left out, and the pen ends at the curve's end.
    const Case cases[] = {
        {"one curve", kArch.mid(1), {38, 20}},
        {"an incomplete group left out", kArch.mid(1) + QList<QPoint>{{1, 1}}, {38, 20}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PolyCanvas c;
        c->MoveTo(2, 20);
        c->PolyBezierTo(test.points);
        EXPECT_EQ(c->PenPos(), test.pen);
        EXPECT_EQ(c.Finish(), from.Finish());
    }
}

TEST(CanvasPoly, PolyBezierToChainsCurvesFromEndToEnd) {
    PolyCanvas c;
    c->MoveTo(2, 20);
    // Six points make two curves: the arch to (38, 20), then one through the controls (38, 38) and
    // (2, 38) to (2, 21).
    c->PolyBezierTo(kArch.mid(1) + QList<QPoint>{{38, 38}, {2, 38}, {2, 21}});
    EXPECT_EQ(c->PenPos(), QPoint(2, 21));
    // Going on from there with LineTo continues at the new position.
    c->LineTo(30, 21);
    EXPECT_EQ(c.At(15, 21), kBlack);
    // The second curve runs below the first: its lowest point is at y = 33.25 at x = 20.
    const auto [first, last] = InkRows(c, 20);
    EXPECT_GE(first, 5);
    EXPECT_LE(first, 8);
    EXPECT_GE(last, 32);
    EXPECT_LE(last, 35);
}

TEST(CanvasPoly, ThePenStaysWithinTheBounds) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    PolyCanvas c;
    c->MoveTo(kMin, 20);
    // Each coordinate is bounded to plus or minus kMaxCanvasPixels, and the line between the
    // bounded points still crosses every column of row 20.
    EXPECT_EQ(c->PenPos(), QPoint(-kMaxCanvasPixels, 20));
    c->LineTo(kMax, 20);
    EXPECT_EQ(c->PenPos(), QPoint(kMaxCanvasPixels, 20));
    EXPECT_EQ(c.At(0, 20), kBlack);
    EXPECT_EQ(c.At(39, 20), kBlack);
    EXPECT_EQ(c.At(20, 19), kWhite);
}
