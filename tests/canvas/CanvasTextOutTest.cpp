/*
 * Tests TextOut and TextRect placement. TextCanvas paints a yellow text background on a white
 * image so that the cell a text occupies shows as pixels. ExpectCell checks that the cell's four
 * corners are drawn, that the pixel beyond each edge stays white and that nothing changed outside.
 * Expected corners are worked out from QFontMetrics built on the same font and image, so they
 * match what the canvas draws. Further tests cover the opaque and clipped flags, pen-position
 * updates, reading order, save and restore of flags and alignment, and coordinates at the limits
 * of int.
 */
#include "TestSupport.h"
#include "canvas/ImageCanvas.h"

#include <QFontMetrics>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace vevezo;

namespace {

const QString kText = QStringLiteral("MMM");
const QRgb kYellow = Rgb(clYellow);

// A canvas that draws text on a yellow background, so that the cell a text takes shows.
struct TextCanvas : ImageCanvas {
    TextCanvas() : ImageCanvas(QSize(120, 60)) {
        // A fixed height of -16 keeps the metrics and the drawn text on the same font whatever the
        // default is.
        canvas->SetTextBackground(clYellow);
        canvas->Font().SetHeight(-16);
    }
    // Passing the image as the paint device gives the metrics the image's resolution, so widths
    // match those the canvas uses when drawing.
    QFontMetrics Metrics() const { return QFontMetrics(canvas->Font().Value().ToQFont(), &image); }
};

// Whether the text's cell is exactly `cell`: its corners drawn, the pixels around it untouched.
void ExpectCell(ImageCanvas& c, const QRect& cell) {
    // right and bottom are one past the cell, so right - 1 and bottom - 1 are its last column and
    // row.
    const int right = cell.left() + cell.width();
    const int bottom = cell.top() + cell.height();
    for (const QPoint inside : {cell.topLeft(), QPoint(right - 1, cell.top()),
                                QPoint(cell.left(), bottom - 1), QPoint(right - 1, bottom - 1)}) {
        EXPECT_NE(c.At(inside.x(), inside.y()), kWhite)
            << "inside at " << inside.x() << ',' << inside.y();
    }
    // The points one pixel to the left, above, to the right and below the cell must all stay
    // white.
    for (const QPoint outside :
         {QPoint(cell.left() - 1, cell.top()), QPoint(cell.left(), cell.top() - 1),
          QPoint(right, bottom - 1), QPoint(right - 1, bottom)}) {
        EXPECT_EQ(c.At(outside.x(), outside.y()), kWhite)
            << "outside at " << outside.x() << ',' << outside.y();
    }
    // Catches stray ink anywhere else in the image, not just next to the four checked points.
    EXPECT_FALSE(c.ChangedOutside(cell, kWhite));
}

} // namespace

TEST(CanvasTextOut, ThePointLiesOnTheTextWhereTheAlignmentSays) {
    struct Case {
        const char* name;
        unsigned align;
        // The cell's top-left corner from the point, the text's width w, the line's height h and
        // its ascent a.
        std::function<QPoint(int w, int h, int a)> corner;
    };
    // For example, "right top" puts the point on the cell's right edge, so the cell starts at 60 -
    // w. "right baseline" puts it on the baseline, so the top is 30 - a. Centring halves w with
    // truncation.
    const Case cases[] = {
        {"left top", trLeft | trTop, [](int, int, int) { return QPoint(60, 30); }},
        {"right top", trRight | trTop, [](int w, int, int) { return QPoint(60 - w, 30); }},
        {"centre top", trCenter | trTop, [](int w, int, int) { return QPoint(60 - w / 2, 30); }},
        {"left bottom", trLeft | trBottom, [](int, int h, int) { return QPoint(60, 30 - h); }},
        {"right baseline", trRight | trBaseline,
         [](int w, int, int a) { return QPoint(60 - w, 30 - a); }},
        {"centre bottom", trCenter | trBottom,
         [](int w, int h, int) { return QPoint(60 - w / 2, 30 - h); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TextCanvas c;
        const QFontMetrics metrics = c.Metrics();
        const int width = metrics.horizontalAdvance(kText);
        c->SetTextAlign(test.align);
        c->TextOut(60, 30, kText);
        // The ascent is passed for the baseline cases, and the line height for the bottom cases.
        const QPoint corner = test.corner(width, metrics.height(), metrics.ascent());
        ExpectCell(c, QRect(corner, QSize(width, metrics.height())));
    }
}

TEST(CanvasTextOut, BaselineAlignmentDrawsAsTopAlignmentOneAscentHigher) {
    TextCanvas baseline;
    baseline->SetTextAlign(trBaseline);
    baseline->TextOut(10, 40, kText);
    TextCanvas top;
    // Drawing top-aligned one ascent higher must give the very same image as baseline alignment.
    top->TextOut(10, 40 - top.Metrics().ascent(), kText);
    EXPECT_EQ(baseline.Finish(), top.Finish());
}

TEST(CanvasTextOut, OpaqueFlagFillsTheCellOfTransparentText) {
    TextCanvas transparent;
    transparent->SetOpaqueText(false);
    transparent->TextOut(10, 10, kText);
    // The top row of the cell lies above the capitals: only a background shows there.
    EXPECT_EQ(transparent.At(12, 10), kWhite);
    TextCanvas flagged;
    flagged->SetOpaqueText(false);
    // toOpaque fills the cell even though the canvas's own opaque-text setting is off.
    flagged->SetTextFlags(toOpaque);
    flagged->TextOut(10, 10, kText);
    EXPECT_EQ(flagged.At(12, 10), kYellow);
}

TEST(CanvasTextOut, UpdatingThePositionDrawsAtThePenAndMovesItPastTheText) {
    struct Case {
        const char* name;
        unsigned align;
        // From the text's width w: where the cell starts and where the pen goes, from the pen.
        std::function<int(int w)> cellLeft;
        std::function<int(int w)> penMove;
    };
    // Right alignment ends the cell at the pen and moves the pen back by w. Centre alignment
    // centres the cell on the pen and leaves the pen where it was.
    const Case cases[] = {
        {"left", trUpdatePos | trLeft, [](int) { return 0; }, [](int w) { return w; }},
        {"right", trUpdatePos | trRight, [](int w) { return -w; }, [](int w) { return -w; }},
        {"centre", trUpdatePos | trCenter, [](int w) { return -(w / 2); }, [](int) { return 0; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TextCanvas c;
        const int width = c.Metrics().horizontalAdvance(kText);
        c->SetTextAlign(test.align);
        c->MoveTo(60, 20);
        c->TextOut(500, 500, kText); // the point is not used
        // The pen moves only along x, and its y stays at 20.
        EXPECT_EQ(c->PenPos(), QPoint(60 + test.penMove(width), 20));
        ExpectCell(c, QRect(60 + test.cellLeft(width), 20, width, c.Metrics().height()));
    }
}

TEST(CanvasTextOut, TextRectClipsWithTheClippedFlagAndFillsWhenOpaque) {
    struct Case {
        const char* name;
        unsigned flags;
        bool opaque;
        bool inkBeyond;
        QRgb rectCorner;
    };
    // TextRect takes {10, 10, 24, 50} as left, top, right and bottom: a 14 x 40 box at (10, 10),
    // with the text starting at (12, 12).
    const Case cases[] = {
        {"clipped and opaque", toClipped, true, false, kYellow},
        {"clipped, transparent", toClipped, false, false, kWhite},
        {"clipped, opaque by the flag", toClipped | toOpaque, false, false, kYellow},
        {"not clipped", 0, true, true, kYellow},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TextCanvas c;
        c->SetOpaqueText(test.opaque);
        c->SetTextFlags(test.flags);
        c->TextRect({10, 10, 24, 50}, 12, 12, QStringLiteral("MMMMMM"));
        // (10, 48) lies inside the box but below the text line, so only the box's background fill
        // can colour it: yellow when the text is opaque, whether by setting or by flag.
        EXPECT_EQ(c.At(10, 48), test.rectCorner);
        // Six capitals are far wider than 14 pixels, so ink lands beyond the box only when
        // toClipped is absent.
        EXPECT_EQ(c.ChangedOutside(QRect(10, 10, 14, 40), kWhite), test.inkBeyond);
    }
}

TEST(CanvasTextOut, OrientationFollowsTheReadingFlag) {
    TextCanvas c;
    EXPECT_EQ(c->Orientation(), coLeftToRight);
    // toOpaque is added to show that other flag bits do not affect the orientation.
    c->SetTextFlags(toRtlReading | toOpaque);
    EXPECT_EQ(c->Orientation(), coRightToLeft);
}

TEST(CanvasTextOut, FlagsAndAlignmentAreSavedAndRestoredWithTheCanvas) {
    TextCanvas c;
    c->Save();
    c->SetTextFlags(toClipped);
    c->SetTextAlign(trRight | trBottom);
    c->Restore();
    // The defaults come back: no flags, and left-top alignment.
    EXPECT_EQ(c->TextFlags(), 0u);
    EXPECT_EQ(c->TextAlign(), unsigned(trLeft | trTop));
}

TEST(CanvasTextOut, FarPointsDrawNothingAndDoNotOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    for (const unsigned align :
         {trLeft | trTop, trRight | trBottom, trCenter | trBaseline, trUpdatePos | trRight}) {
        TextCanvas c;
        c->SetTextAlign(align);
        c->MoveTo(kMin, kMax);
        c->TextOut(kMin, kMin, kText);
        c->TextOut(kMax, kMax, kText);
        // An empty rectangle as the allowed area means any changed pixel at all fails the check.
        EXPECT_FALSE(c.ChangedOutside(QRect(), kWhite)) << align;
    }
}

TEST(CanvasTextOut, RightToLeftReadingPutsTrailingPunctuationOnTheLeft) {
    // In a right-to-left line the full stop after Latin letters stands on their left.
    const QString text = QStringLiteral("MM.");
    TextCanvas ltr;
    ltr->TextOut(10, 10, text);
    TextCanvas rtl;
    rtl->SetTextFlags(toRtlReading);
    rtl->TextOut(10, 10, text);
    TextCanvas moved;
    moved->TextOut(10, 10, QStringLiteral(".MM"));
    // Right-to-left reading must change the drawing and match the full stop written first in a
    // left-to-right line.
    EXPECT_NE(rtl.Finish(), ltr.Finish());
    EXPECT_EQ(rtl.Finish(), moved.Finish());
}
