/*
 * Tests DrawText, MeasureText, TextOut and the extent queries. Some tests paint on a
 * RecordingDevice and inspect the recorded text operations: the font is given by pixel size, the
 * pen colour is passed on and the ampersand is kept. Others draw on an ImageCanvas and read the
 * result: clipping to the rectangle, alignment found through InkColumns, tab width and the opaque
 * background. MeasureText is checked to count line breaks and word wrapping only when dtWordBreak
 * is set.
 */
#include "TestSupport.h"
#include "canvas/ImageCanvas.h"
#include "canvas/RecordingDevice.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// The leftmost and rightmost columns holding a pixel that is not white, or (-1, -1).
std::pair<int, int> InkColumns(const QImage& image) {
    // The scan goes column by column and stops at the first ink in a column, so first keeps the
    // earliest such column and last the latest.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // The mask drops the alpha byte before comparing with white.
            if ((image.pixel(x, y) & 0xFFFFFF) != kWhite) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

TEST(CanvasText, FontIsGivenToQtByItsPixelHeightWhateverTheDevice) {
    // Although the device has 600 pixels per inch, the default font must still reach Qt as 12
    // pixels, not scaled to the device.
    RecordingDevice device(QSize(400, 400), 600);
    QPainter painter(&device);
    Canvas canvas(painter);
    canvas.DrawText({0, 0, 400, 100}, QStringLiteral("Ab"), dtLeft);
    const auto texts = device.OpsOf(RecordedOp::Text);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.front().font.pixelSize(), 12);
    EXPECT_EQ(texts.front().penColor, QColor(Qt::black));
}

TEST(CanvasText, AmpersandIsShownAsItIs) {
    RecordingDevice device;
    QPainter painter(&device);
    Canvas canvas(painter);
    // The ampersand must come through in the drawn text instead of being consumed as a mnemonic
    // marker.
    canvas.DrawText({0, 0, 400, 100}, QStringLiteral("A&B"), dtLeft);
    QString drawn;
    for (const RecordedOp& op : device.OpsOf(RecordedOp::Text)) {
        drawn += op.text;
    }
    EXPECT_EQ(drawn, QStringLiteral("A&B"));
}

TEST(CanvasText, MeasuringAnswersTheHeightOfTheWrappedLines) {
    ImageCanvas c(QSize(10, 10));
    // A rectangle of height 0 is enough, since only its width decides where lines wrap.
    const int line = c->MeasureText({0, 0, 400, 0}, QStringLiteral("x"), dtLeft);
    EXPECT_GT(line, 0);
    // "\r\n" and a lone "\n" both end a line, giving three lines.
    EXPECT_EQ(c->MeasureText({0, 0, 400, 0}, QStringLiteral("x\r\ny\nz"), dtLeft), 3 * line);
    const QString words = QStringLiteral("one two three four five six");
    EXPECT_EQ(c->MeasureText({0, 0, 400, 0}, words, dtWordBreak), line);
    // At 40 pixels wide the six words wrap onto more than two lines.
    EXPECT_GT(c->MeasureText({0, 0, 40, 0}, words, dtWordBreak), 2 * line);
    // Without dtWordBreak the same narrow rectangle keeps one line.
    EXPECT_EQ(c->MeasureText({0, 0, 40, 0}, words, dtLeft), line);
    // Empty text measures 0, not one empty line.
    EXPECT_EQ(c->MeasureText({0, 0, 40, 0}, QString(), dtWordBreak), 0);
}

TEST(CanvasText, TextIsClippedToItsRectangle) {
    ImageCanvas c(QSize(60, 60));
    c->Font().SetHeight(-40);
    // The rectangle is 20 x 20 at (10, 10), and a 40-pixel font is sure to overflow it.
    c->DrawText({10, 10, 30, 30}, QStringLiteral("WWW\nWWW"), dtLeft);
    EXPECT_FALSE(c.ChangedOutside(QRect(10, 10, 20, 20), kWhite));
    // Proves that something was drawn at all, so the check above is not passing on an empty image.
    EXPECT_TRUE(c.ChangedOutside(QRect(), kWhite));

    ImageCanvas free(QSize(60, 60));
    free->Font().SetHeight(-40);
    free->DrawText({10, 10, 30, 30}, QStringLiteral("WWW\nWWW"), dtNoClip);
    EXPECT_TRUE(free.ChangedOutside(QRect(10, 10, 20, 20), kWhite));
}

TEST(CanvasText, LinesAreAlignedInTheRectangle) {
    ImageCanvas left(QSize(200, 30));
    left->DrawText({0, 0, 200, 30}, QStringLiteral("MMM"), dtLeft);
    ImageCanvas right(QSize(200, 30));
    right->DrawText({0, 0, 200, 30}, QStringLiteral("MMM"), dtRight);
    ImageCanvas centre(QSize(200, 30));
    centre->DrawText({0, 0, 200, 30}, QStringLiteral("MMM"), dtCenter);
    const auto [leftFirst, leftLast] = InkColumns(left.Finish());
    const auto [rightFirst, rightLast] = InkColumns(right.Finish());
    const auto [centreFirst, centreLast] = InkColumns(centre.Finish());
    // The 3-pixel margins on each side leave room for glyph side bearings.
    EXPECT_LT(leftFirst, 3);
    EXPECT_GT(rightLast, 196);
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, 100.0, 3.0);
    // Alignment only moves the line, so its ink spans the same width, within 1 pixel.
    EXPECT_NEAR(leftLast - leftFirst, rightLast - rightFirst, 1);
}

TEST(CanvasText, TabsAreExpandedToFourAverageCharacters) {
    ImageCanvas c(QSize(200, 30));
    c->DrawText({0, 0, 200, 30}, QStringLiteral("\tM"), dtLeft);
    const QFontMetrics metrics(c->Font().Value().ToQFont(), &c.image);
    // The tab stop is 4 average character widths, and the first ink may sit 1 pixel before it or
    // up to 3 after it, because of the glyph's bearing.
    const int tab = 4 * metrics.averageCharWidth();
    const auto [first, last] = InkColumns(c.Finish());
    EXPECT_GE(first, tab - 1);
    EXPECT_LE(first, tab + 3);
}

TEST(CanvasText, OpaqueTextFillsItsBackgroundTransparentLeavesIt) {
    // A full stop leaves the top of its line free of ink.
    ImageCanvas opaque(QSize(40, 30));
    opaque->SetTextBackground(clYellow);
    opaque->DrawText({0, 0, 40, 30}, QStringLiteral("."), dtLeft);
    // (0, 0) is the top left of the line's cell, above the dot, so only the yellow background can
    // reach it.
    EXPECT_EQ(opaque.At(0, 0), Rgb(clYellow));
    // Only the line's text is backed, not the rest of the rectangle.
    EXPECT_EQ(opaque.At(39, 0), kWhite);
    EXPECT_EQ(opaque.At(0, 29), kWhite);

    ImageCanvas clear(QSize(40, 30));
    clear->SetTextBackground(clYellow);
    clear->SetOpaqueText(false);
    clear->DrawText({0, 0, 40, 30}, QStringLiteral("."), dtLeft);
    EXPECT_EQ(clear.At(0, 0), kWhite);
}

TEST(CanvasText, TextOutPutsTheTopLeftCornerAtThePoint) {
    ImageCanvas c(QSize(80, 40));
    c->SetTextBackground(clYellow);
    // As a full stop, the text leaves the cell's top-left pixel to the background, so yellow there
    // marks the corner.
    c->TextOut(10, 5, QStringLiteral("."));
    EXPECT_EQ(c.At(10, 5), Rgb(clYellow));
    EXPECT_EQ(c.At(9, 5), kWhite);
    EXPECT_EQ(c.At(10, 4), kWhite);
}

TEST(CanvasText, TextExtentsFollowTheFont) {
    ImageCanvas c(QSize(4, 4));
    const int narrow = c->TextWidth(QStringLiteral("MM"));
    EXPECT_GT(narrow, 0);
    EXPECT_GT(c->TextWidth(QStringLiteral("MMMM")), narrow);
    const int small = c->TextHeight(QStringLiteral("M"));
    c->Font().SetHeight(-24);
    EXPECT_GT(c->TextHeight(QStringLiteral("M")), small);
}
