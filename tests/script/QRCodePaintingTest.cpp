/*
 * Checks how a code is laid onto pixels. PlaceQRGrid takes a rectangle as left, top, right and
 * bottom plus a module count. It returns the largest square that fits, centred along the longer
 * side, with a whole-pixel module size and the grid centred inside. DrawInto paints the square in
 * the back colour and the dark modules in the fore colour, and refuses when the square is smaller
 * than the grid. The tests read the pixels back through ImageCanvas and the decoder.
 */
#include "script/QRCodePainting.h"

#include "TestSupport.h"
#include "script/QRDecode.h"
#include "script/QRRender.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vevezo;

TEST(QRCodePainting, TheSquareIsCentredAlongTheLongerSide) {
    // 200 by 100 gives a 100-pixel square from x 50 to 150; 100 / 23 rounds down to 4 pixels a
    // module.
    const auto wide = PlaceQRGrid({0, 0, 200, 100}, 23);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->square, (PixelRect{50, 0, 150, 100}));
    EXPECT_EQ(wide->moduleSize, 4);
    // 100 - 23 × 4 leaves 8 pixels, 4 on each side.
    EXPECT_EQ(wide->gridLeft, 54);
    EXPECT_EQ(wide->gridTop, 4);

    // 46 by 100 gives a 46-pixel square starting 27 pixels down, at 47, with exactly 2 pixels a
    // module.
    const auto tall = PlaceQRGrid({10, 20, 56, 120}, 23);
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->square, (PixelRect{10, 47, 56, 93}));
    EXPECT_EQ(tall->moduleSize, 2);
}

TEST(QRCodePainting, ARightOrBottomOfZeroMeansOnePixelAModule) {
    // A right and bottom of 0 give a 23-pixel square from (5,7), one pixel a module.
    const auto natural = PlaceQRGrid({5, 7, 0, 0}, 23);
    ASSERT_TRUE(natural);
    EXPECT_EQ(natural->square, (PixelRect{5, 7, 28, 30}));
    EXPECT_EQ(natural->moduleSize, 1);
}

TEST(QRCodePainting, ASquareSmallerThanTheGridIsRefused) {
    // 22 pixels cannot hold 23 modules, and a negative height is refused too; exactly 23 is
    // enough.
    EXPECT_FALSE(PlaceQRGrid({0, 0, 22, 100}, 23));
    EXPECT_FALSE(PlaceQRGrid({0, 0, 100, -5}, 23));
    EXPECT_TRUE(PlaceQRGrid({0, 0, 23, 23}, 23));

    TZXingQRCode code;
    code.SetData(QStringLiteral("12345"));
    ImageCanvas c(QSize(40, 40));
    // A refused DrawInto must leave the white canvas untouched, while the 23-pixel-wide one
    // paints.
    EXPECT_FALSE(code.DrawInto(*c, {0, 0, 22, 40}));
    EXPECT_FALSE(c.ChangedOutside(QRect(), kWhite));
    ImageCanvas fits(QSize(40, 40));
    EXPECT_TRUE(code.DrawInto(*fits, {0, 0, 23, 40}));
    EXPECT_TRUE(fits.ChangedOutside(QRect(), kWhite));
}

TEST(QRCodePainting, PaintsInto200By100AsA100PixelSquare) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("12345"));
    code.SetBackColor(clYellow);
    ImageCanvas c(QSize(220, 120));
    ASSERT_TRUE(code.DrawInto(*c, {10, 10, 210, 110}));
    // The 200 × 100 rectangle at (10,10) gives a 100-pixel square at x 60, and nothing outside it
    // may change.
    EXPECT_FALSE(c.ChangedOutside(QRect(60, 10, 100, 100), kWhite));
    // The square's corners are light: the margin left by whole-pixel modules, the quiet zone.
    EXPECT_EQ(c.At(60, 10), Rgb(clYellow));
    // (159,109) is the square's last pixel, 60 + 100 − 1 by 10 + 100 − 1.
    EXPECT_EQ(c.At(159, 109), Rgb(clYellow));
    // The top-left finder pattern starts after 4 pixels of margin and one module of quiet zone.
    EXPECT_EQ(c.At(60 + 4 + 3, 10 + 4 + 3), Rgb(clYellow));
    // With 4 pixels a module the quiet zone ends at 67, so pixel 68 is the finder's first dark
    // one.
    EXPECT_EQ(c.At(60 + 4 + 4, 10 + 4 + 4), Rgb(clBlack));
    EXPECT_TRUE(DecodeQR(c.Finish()).found);
}

TEST(QRCodePainting, EveryModuleIsAnExactSquareOfItsColour) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("Exact modules"));
    code.SetForeColor(clNavy);
    code.SetBackColor(clAqua);
    code.SetQuietZone(3);
    const int size = 5;
    const int side = code.Columns() * size;
    // The canvas starts red and the grid fills it exactly, so any red or blended pixel left behind
    // fails.
    ImageCanvas c(QSize(side, side), Qt::red);
    ASSERT_TRUE(code.DrawInto(*c, {0, 0, side, side}));
    const QImage& image = c.Finish();
    QSet<QRgb> colours;
    for (int row = 0; row < code.Rows(); ++row) {
        for (int column = 0; column < code.Columns(); ++column) {
            const QRgb expected = Rgb(code.IsTrue(row, column) ? clNavy : clAqua);
            for (int y = row * size; y < (row + 1) * size; ++y) {
                for (int x = column * size; x < (column + 1) * size; ++x) {
                    const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
                    colours.insert(pixel);
                    ASSERT_EQ(pixel, expected) << "module " << row << ',' << column;
                }
            }
        }
    }
    // Only the two module colours may appear anywhere in the image.
    EXPECT_EQ(colours.size(), 2);
}

TEST(QRCodePainting, TheQuietZoneIsPaintedInTheBackColour) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("QUIET"));
    code.SetBackColor(clSilver);
    // Zones of 0, 1, 4 and 100 at 2 pixels a module. With 100 the version-1 symbol is 221 modules,
    // or 442 pixels.
    for (const int zone : {0, 1, 4, 100}) {
        SCOPED_TRACE(zone);
        code.SetQuietZone(zone);
        const int side = code.Columns() * 2;
        ImageCanvas c(QSize(side, side), Qt::red);
        ASSERT_TRUE(code.DrawInto(*c, {0, 0, side, side}));
        // band is the zone's width in pixels. It is checked along all four edges, and a zone of 0
        // checks nothing.
        const int band = zone * 2;
        bool onlyBack = true;
        for (int i = 0; i < side && onlyBack; ++i) {
            for (int j = 0; j < band; ++j) {
                onlyBack = onlyBack && c.At(i, j) == Rgb(clSilver) && c.At(j, i) == Rgb(clSilver) &&
                           c.At(i, side - 1 - j) == Rgb(clSilver) &&
                           c.At(side - 1 - j, i) == Rgb(clSilver);
            }
        }
        EXPECT_TRUE(onlyBack);
        // The symbol's top-left module, just inside the zone, is dark.
        EXPECT_EQ(c.At(band, band), Rgb(clBlack));
    }
}

TEST(QRCodePainting, ColouredCodesReadBack) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("COLOURS 123"));
    code.SetForeColor(RGBColor(0x20, 0x30, 0x80));
    code.SetBackColor(RGBColor(0xF0, 0xE8, 0xA0));
    const QImage image = RenderQR(code);
    // RenderQR's margin is 20 pixels and its module 4, so (24,24) is the finder's first module and
    // (20,20) is quiet zone.
    EXPECT_EQ(image.pixel(20 + 4, 20 + 4) & 0xFFFFFF, 0x203080u);
    EXPECT_EQ(image.pixel(20, 20) & 0xFFFFFF, 0xF0E8A0u);
    const DecodedQR decoded = DecodeQR(image);
    ASSERT_TRUE(decoded.found);
    EXPECT_EQ(decoded.bytes, QByteArray("COLOURS 123"));
}

TEST(QRCodePainting, DrawWithoutAnActivePainterAnswersFalse) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("1"));
    // A null painter and one never begun both answer false.
    EXPECT_FALSE(code.Draw(nullptr, 0, 0, 100, 100));
    QPainter idle;
    EXPECT_FALSE(code.Draw(&idle, 0, 0, 100, 100));
}
