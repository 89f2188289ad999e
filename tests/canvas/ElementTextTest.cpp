/*
 * Tests DrawElementText. Text is placed at the top, centre or bottom of a box and clipped to it,
 * and an optional grey shadow sits one pixel right and down. A grey background flag backs the
 * text, and the canvas's font, flags and clip are left as they were. DrawIn draws on a
 * RecordingDevice and measures the wrapped height with MeasureText, so expected offsets come from
 * the same font. Placements are compared through the y position of the first recorded text.
 */
#include "canvas/ElementText.h"

#include "TestSupport.h"
#include "canvas/ImageCanvas.h"
#include "canvas/RecordingDevice.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

constexpr PixelRect kBox{10, 10, 110, 31}; // 21 high: halves truncate
// Four one-letter lines stand taller than the 21-pixel box, as the first test asserts.
const QString kFourLines = QStringLiteral("a\nb\nc\nd");

struct Drawn {
    QList<RecordedOp> texts;
    int textHeight = 0;
};

Drawn DrawIn(const PixelRect& box, const QString& text, const TextPlacement& placement,
             TColor fontColor = clBlack) {
    RecordingDevice device;
    QPainter painter(&device);
    Canvas canvas(painter);
    canvas.Font().SetColor(fontColor);
    Drawn drawn;
    // The height is measured before drawing, with the same canvas and font, and serves as the
    // expected text height.
    drawn.textHeight = canvas.MeasureText(box, text, dtWordBreak);
    DrawElementText(canvas, box, text, placement);
    drawn.texts = device.OpsOf(RecordedOp::Text);
    return drawn;
}

double FirstBaseline(const Drawn& drawn) {
    return drawn.texts.front().position.y();
}

} // namespace

TEST(ElementText, CentredTextTallerThanTheBoxStartsAboveItsTop) {
    const Drawn top = DrawIn(kBox, kFourLines, {taLeftJustify, tlTop});
    const Drawn centre = DrawIn(kBox, kFourLines, {taLeftJustify, tlCenter});
    ASSERT_FALSE(centre.texts.isEmpty());
    ASSERT_GT(centre.textHeight, kBox.Height());
    // Both halves truncate. For example, a text 60 high gives 21 / 2 - 60 / 2 = 10 - 30 = -20, so
    // the text starts 20 pixels above the box's top.
    const int shift = kBox.Height() / 2 - centre.textHeight / 2;
    EXPECT_LT(shift, 0);
    EXPECT_DOUBLE_EQ(FirstBaseline(centre) - FirstBaseline(top), shift);
    // Cut off at both edges of the box.
    for (const RecordedOp& op : centre.texts) {
        // Every line, including those pushed above the box, is clipped to the box itself.
        ASSERT_TRUE(op.clipped);
        EXPECT_EQ(op.clip, QRectF(kBox.ToQRect()));
    }
}

TEST(ElementText, BottomAlignedTextEndsOnTheBottomEdge) {
    const Drawn top = DrawIn(kBox, kFourLines, {taLeftJustify, tlTop});
    const Drawn bottom = DrawIn(kBox, kFourLines, {taLeftJustify, tlBottom});
    ASSERT_FALSE(bottom.texts.isEmpty());
    // Bottom placement moves the text down by the box height less the text height, which is
    // negative here.
    EXPECT_DOUBLE_EQ(FirstBaseline(bottom) - FirstBaseline(top), kBox.Height() - bottom.textHeight);
    EXPECT_EQ(bottom.texts.front().clip, QRectF(kBox.ToQRect()));
}

TEST(ElementText, ShortCentredTextSitsInTheMiddle) {
    const Drawn top = DrawIn(kBox, QStringLiteral("a"), {taLeftJustify, tlTop});
    const Drawn centre = DrawIn(kBox, QStringLiteral("a"), {taLeftJustify, tlCenter});
    EXPECT_DOUBLE_EQ(FirstBaseline(centre) - FirstBaseline(top),
                     kBox.Height() / 2 - centre.textHeight / 2);
    // Left-justified text starts at the box's left edge, 10.
    EXPECT_DOUBLE_EQ(top.texts.front().position.x(), kBox.left);
}

TEST(ElementText, ShadowIsGreyAndOnePixelRightAndDown) {
    // The third field asks for the grey background and the fourth for the shadow.
    const Drawn drawn = DrawIn(kBox, QStringLiteral("a"), {taLeftJustify, tlTop, false, true});
    ASSERT_EQ(drawn.texts.size(), 2);
    EXPECT_EQ(drawn.texts[0].penColor, ToQColor(kShadowColor));
    EXPECT_EQ(drawn.texts[1].penColor, QColor(Qt::black));
    // The shadow is recorded first, so the text is drawn over it.
    EXPECT_EQ(drawn.texts[0].position - drawn.texts[1].position, QPointF(1, 1));
}

// The shadow must differ from the text, so a font already in the shadow colour gets a black
// shadow.
TEST(ElementText, ShadowOfAGreyFontIsBlack) {
    const Drawn drawn =
        DrawIn(kBox, QStringLiteral("a"), {taLeftJustify, tlTop, false, true}, kShadowColor);
    ASSERT_EQ(drawn.texts.size(), 2);
    EXPECT_EQ(drawn.texts[0].penColor, QColor(Qt::black));
    EXPECT_EQ(drawn.texts[1].penColor, ToQColor(kShadowColor));
}

TEST(ElementText, GreyBackgroundBacksTheText) {
    // A full stop leaves the top of its line free of ink.
    ImageCanvas grey(QSize(60, 30));
    DrawElementText(*grey, {5, 5, 55, 25}, QStringLiteral("."), {taLeftJustify, tlTop, true});
    // (5, 5) is the top left of the line, above the dot, so only the background can colour it.
    EXPECT_EQ(grey.At(5, 5), Rgb(kBoundTextBackground));
    EXPECT_EQ(grey.At(4, 5), kWhite);

    ImageCanvas plain(QSize(60, 30));
    // The canvas's opaque-text setting alone does not back element text without the grey flag.
    plain->SetOpaqueText(true);
    DrawElementText(*plain, {5, 5, 55, 25}, QStringLiteral("."), {taLeftJustify, tlTop, false});
    EXPECT_EQ(plain.At(5, 5), kWhite);
}

TEST(ElementText, CanvasStateIsKept) {
    ImageCanvas c(QSize(60, 30));
    c->Font().SetColor(clRed);
    c->SetOpaqueText(true);
    DrawElementText(*c, {5, 5, 55, 25}, QStringLiteral("a"), {taCenter, tlCenter, true, true});
    EXPECT_EQ(c->Font().Color(), clRed);
    EXPECT_TRUE(c->OpaqueText());
    c->Brush().SetColor(clBlue);
    c->FillRect({0, 0, 60, 30});
    // A full-canvas fill reaching (0, 0) shows the box's clip was removed.
    EXPECT_EQ(c.At(0, 0), Rgb(clBlue)); // no clip left behind
}
