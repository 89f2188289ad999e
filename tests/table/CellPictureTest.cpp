#include "table/CellPicture.h"

#include "TestSupport.h"
#include "canvas/CanvasTypes.h"
#include "canvas/ImageCanvas.h"
#include "document/RptDesigner.h"
#include "elements/PictureFiles.h"
#include "table/RptTable.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(CellPicture, PicturesArePlacedByTheCellsAlignment) {
    struct Case {
        const char* what;
        QSize picture;
        bool stretch;
        int align, vAlign;
        QRect target;
        QRect source; // empty: the whole picture, unscaled or not
    };
    // The cell's content is 100 x 50 at (10, 20).
    const PixelRect r{10, 20, 110, 70};
    const Case cases[] = {
        // Stretched keeping proportions: a wide picture fills the width, a tall one the height.
        {"wide, middle", {200, 50}, true, taLeftJustify, tlCenter, {10, 32, 100, 25}, {}},
        {"wide, bottom", {200, 50}, true, taLeftJustify, tlBottom, {10, 45, 100, 25}, {}},
        {"tall, right", {50, 100}, true, taRightJustify, tlTop, {85, 20, 25, 50}, {}},
        {"tall, centred", {50, 100}, true, taCenter, tlTop, {47, 20, 25, 50}, {}},
        {"no size", {0, 0}, true, taLeftJustify, tlTop, {10, 20, 50, 50}, {}},
        // At its own size where it fits.
        {"fits, right bottom", {40, 30}, false, taRightJustify, tlBottom, {70, 40, 40, 30}, {}},
        {"fits, centred", {40, 30}, false, taCenter, tlCenter, {40, 30, 40, 30}, {}},
        // Cut out where it does not: the part the alignment shows.
        {"wide, centred",
         {300, 30},
         false,
         taCenter,
         tlCenter,
         {10, 30, 100, 30},
         {100, 0, 100, 30}},
        {"wide, right",
         {300, 30},
         false,
         taRightJustify,
         tlTop,
         {10, 20, 100, 30},
         {200, 0, 100, 30}},
        {"wide, left", {300, 30}, false, taLeftJustify, tlTop, {10, 20, 100, 30}, {0, 0, 100, 30}},
        {"tall, bottom",
         {40, 90},
         false,
         taLeftJustify,
         tlBottom,
         {10, 20, 40, 50},
         {0, 40, 40, 50}},
        {"both, centred",
         {301, 91},
         false,
         taCenter,
         tlCenter,
         {10, 20, 100, 50},
         {100, 20, 100, 50}},
    };
    for (const Case& c : cases) {
        const CellPicturePlace place = PlaceCellPicture(r, c.picture, c.stretch, c.align, c.vAlign);
        EXPECT_EQ(place.target, c.target) << c.what;
        EXPECT_EQ(place.cut, !c.source.isEmpty()) << c.what;
        if (place.cut) {
            EXPECT_EQ(place.source, c.source) << c.what;
        }
    }
}

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kBlue = 0x0000FF;

// Three upright stripes, red, green and blue, each `stripe` wide.
QImage Stripes(int stripe, int height) {
    QImage image(3 * stripe, height, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) {
        const QRgb colour = x < stripe ? kRed : x < 2 * stripe ? kGreen : kBlue;
        for (int y = 0; y < height; ++y) {
            image.setPixel(x, y, colour | 0xFF000000);
        }
    }
    return image;
}

// A one-cell table whose cell, bound, shows a picture. Its content of 38 x 18 lies at (13, 8) on
// the page: the table at (10, 5), one pixel more for the page's frame, one for the table's and
// one for the cell's inset without padding.
struct PictureCell : ::testing::Test {
    TRptDesigner page;
    TRptTable* table = nullptr;

    QImage Draw(const QString& cellAttributes, const QByteArray& picture) {
        table = new TRptTable(&page);
        page.AddElement(table, MotherType::mmGrid);
        table->SetXSLContent(
            QStringLiteral("<Table AbsoluteLeft=\"10\" AbsoluteTop=\"5\" CellPadding=\"0\">"
                           "<ColGroup Count=\"1\" Col1=\"40\"/><TR Height=\"20\"><TD Col=\"0\" "
                           "DataType=\"1\" DataField=\"photo\" %1/></TR></Table>")
                .arg(cellAttributes));
        const ValueLookup lookup = [&](const QObject*, MotherType, const ValueBinding&,
                                       RecordPosition) { return QVariant(picture); };
        ImageCanvas canvas(QSize(80, 40));
        table->Render(*canvas, {1, &page, lookup, 1, 1, 0, 0, nullptr});
        return canvas.Finish();
    }
};

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

TEST_F(PictureCell, AWidePictureCentredShowsItsMiddlePart) {
    const QImage shown =
        Draw(QStringLiteral("ImageStretch=\"0\" Align=\"Center\""), FileOf(Stripes(38, 18), "BMP"));
    for (const int x : {13, 30, 50}) {
        EXPECT_EQ(At(shown, x, 8), kGreen) << x;
        EXPECT_EQ(At(shown, x, 25), kGreen) << x;
    }
    EXPECT_NE(At(shown, 51, 15), kGreen);
    EXPECT_NE(At(shown, 30, 26), kGreen);
}

TEST_F(PictureCell, AStretchedPictureKeepsItsProportions) {
    // 20 x 10 in 38 x 18: as high as the cell, 36 wide, centred.
    const QImage shown = Draw(QStringLiteral("Align=\"Center\""), FileOf(RedBlue(20, 10), "BMP"));
    EXPECT_EQ(At(shown, 14, 8), kRed);
    EXPECT_EQ(At(shown, 49, 25), kBlue);
    EXPECT_EQ(At(shown, 13, 15), kWhite);
    EXPECT_EQ(At(shown, 50, 15), kWhite);
}

TEST_F(PictureCell, ValuesThatAreNoPictureDrawNothing) {
    const QImage shown = Draw(QString(), QByteArray("no picture"));
    EXPECT_EQ(At(shown, 30, 15), kWhite);
}
