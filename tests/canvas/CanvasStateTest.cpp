/*
 * Tests that a canvas's saved state comes back after Restore or when a CanvasStateGuard leaves its
 * scope: font, pen, brush, opaque-text flag and clip. They also check that font size and height
 * track the pixels per inch, that the script-facing Qt properties reach the same values as the
 * typed setters, and that resolution queries report the device's. Each test draws into an
 * ImageCanvas, reaches the canvas through `->` and reads pixels back with At.
 */
#include "TestSupport.h"
#include "canvas/ImageCanvas.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(CanvasState, RestoreBringsBackFontPenBrushAndClip) {
    ImageCanvas c(QSize(20, 20));
    c->Font().SetName(QStringLiteral("黑体"));
    c->Pen().SetColor(clRed);
    c->Brush().SetColor(clBlue);
    c->SetOpaqueText(false);
    // The state is saved only after name, pen, brush and flag are set, so Restore must return to
    // these values, not to the defaults.
    c->Save();
    c->Font().SetHeight(-30);
    c->Pen().Assign({clGreen, psDot, 4, pmXor});
    c->Brush().SetStyle(bsClear);
    c->SetOpaqueText(true);
    c->IntersectClip({0, 0, 5, 5});
    c->Restore();
    EXPECT_EQ(c->Font().Name(), QStringLiteral("黑体"));
    // No height was set before Save, so -12 is the height the font carried when it was saved.
    EXPECT_EQ(c->Font().Height(), -12);
    // Only the colour was changed before Save, so style, width and mode come back to solid, 1 and
    // copy.
    EXPECT_EQ(c->Pen().Value(), (PenValues{clRed, psSolid, 1, pmCopy}));
    EXPECT_EQ(c->Brush().Style(), bsSolid);
    EXPECT_EQ(c->Brush().Color(), clBlue);
    EXPECT_FALSE(c->OpaqueText());
    // The clip is gone again: the whole image can be filled.
    c->FillRect({0, 0, 20, 20});
    EXPECT_EQ(c.At(19, 19), Rgb(clBlue));
}

TEST(CanvasState, ClipKeepsDrawingInside) {
    ImageCanvas c(QSize(20, 20));
    {
        // The guard restores the state when the braces close, so the clip and red brush hold only
        // for the fill inside them.
        CanvasStateGuard guard(*c);
        c->IntersectClip({5, 5, 10, 10});
        c->Brush().SetColor(clRed);
        c->FillRect({0, 0, 20, 20});
    }
    // IntersectClip takes left, top, right and bottom, so {5, 5, 10, 10} is the 5 x 5 square at
    // (5, 5), and only it may turn red.
    EXPECT_FALSE(c.ChangedOutside(QRect(5, 5, 5, 5), kWhite));
    EXPECT_EQ(c.At(9, 9), Rgb(clRed));
}

TEST(CanvasState, FontSizeAndHeightFollowEachOther) {
    ImageCanvas c(QSize(4, 4));
    c->Font().SetSize(12);
    // 12 points at the default 96 pixels per inch are 12 * 96 / 72 = 16 pixels, given as the
    // negative height -16.
    EXPECT_EQ(c->Font().Height(), -16);
    c->Font().SetPixelsPerInch(600);
    // The size stays 12 points, so at 600 pixels per inch the height becomes 12 * 600 / 72 = 100
    // pixels.
    EXPECT_EQ(c->Font().Height(), -100);
    c->Font().SetHeight(-50);
    // Going back the other way, 50 pixels at 600 per inch are 50 * 72 / 600 = 6 points.
    EXPECT_EQ(c->Font().Size(), 6);
}

TEST(CanvasState, PublishedPropertiesCarryTheScriptNames) {
    ImageCanvas c(QSize(4, 4));
    c->Font().setProperty("Name", QStringLiteral("宋体"));
    c->Font().setProperty("Size", 20);
    // Style takes a bit set, with one bit for each font style.
    c->Font().setProperty("Style", 1 << fsBold);
    c->Pen().setProperty("Width", 3);
    c->Pen().setProperty("Style", psDashDot);
    c->Pen().setProperty("Mode", pmNotXor);
    c->Brush().setProperty("Color", int(clYellow));
    // 20 points at 96 per inch are 26.67 pixels, reported rounded as -27.
    EXPECT_EQ(c->Font().property("Height").toInt(), -27);
    EXPECT_TRUE(c->Font().Value().HasStyle(fsBold));
    // The pen colour was never set, so it stays black.
    EXPECT_EQ(c->Pen().Value(), (PenValues{clBlack, psDashDot, 3, pmNotXor}));
    EXPECT_EQ(c->Brush().Color(), clYellow);
    // These properties must exist even though this test never sets them.
    for (const char* name : {"Color", "Pitch", "Charset"}) {
        EXPECT_TRUE(c->Font().property(name).isValid()) << name;
    }
    EXPECT_TRUE(c->Pen().property("Color").isValid());
    EXPECT_TRUE(c->Brush().property("Style").isValid());
}

TEST(CanvasState, DeviceQueriesAnswerTheDevicesResolution) {
    ImageCanvas screen(QSize(4, 4));
    EXPECT_EQ(screen->PixelsPerInchX(), 96);
    EXPECT_EQ(screen->PixelsPerInchY(), 96);
    EXPECT_FALSE(screen->IsPrinter());
    screen->SetIsPrinter(true);
    EXPECT_TRUE(screen->IsPrinter());
    // The third argument gives the image's resolution, which both axes then report.
    ImageCanvas fine(QSize(4, 4), Qt::white, 600);
    EXPECT_EQ(fine->PixelsPerInchX(), 600);
    EXPECT_EQ(fine->PixelsPerInchY(), 600);
}
