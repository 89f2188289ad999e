// Devices that keep what is drawn on them (PDF, SVG) get a picture's pixels only as many as they
// show of it, and a picture drawn alike again as the same image.
#include "elements/PictureFiles.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// The sizes of the images a PDF file holds, as "width x height".
QStringList PdfImageSizes(const QByteArray& pdf) {
    static const QRegularExpression image(
        QStringLiteral(R"(/Subtype /Image\s*/Width (\d+)\s*/Height (\d+))"));
    QStringList sizes;
    for (auto match = image.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        sizes << m.captured(1) + QLatin1String(" x ") + m.captured(2);
    }
    return sizes;
}

// A PDF of pages at a resolution, each with the picture drawn into `target` (design pixels at
// 96 an inch).
QByteArray PdfWith(const Picture& picture, int dpi, const QRect& target, int pages,
                   bool transparent) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        QPainter painter(&writer);
        painter.scale(dpi / 96.0, dpi / 96.0);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                writer.newPage();
            }
            picture.Draw(painter, target, transparent);
        }
    }
    return pdf;
}

} // namespace

TEST(PictureOnDevices, PdfHoldsNoMorePixelsThanThePageShows) {
    const Picture picture = BitmapPicture(RedBlue(2000, 1000));
    const struct {
        const char* what;
        int dpi;
        QRect target;
        int pages;
        bool transparent;
        QStringList images;
    } cases[] = {
        {"small at 96 dpi", 96, {10, 10, 100, 50}, 1, false, {"100 x 50"}},
        {"small at 300 dpi", 300, {10, 10, 96, 48}, 1, false, {"300 x 150"}},
        {"larger than its own size", 300, {0, 0, 1000, 500}, 1, false, {"2000 x 1000"}},
        {"on three pages", 96, {0, 0, 100, 50}, 3, false, {"100 x 50"}},
        // A transparent picture is its colours and their mask.
        {"transparent on three pages", 96, {0, 0, 100, 50}, 3, true, {"100 x 50", "100 x 50"}},
        {"transparent at its own size",
         96,
         {0, 0, 2000, 1000},
         2,
         true,
         {"2000 x 1000", "2000 x 1000"}},
    };
    for (const auto& c : cases) {
        const QByteArray pdf = PdfWith(picture, c.dpi, c.target, c.pages, c.transparent);
        EXPECT_EQ(PdfImageSizes(pdf), c.images) << c.what;
    }
}

TEST(PictureOnDevices, SvgHoldsTheImageAtTheSizeItIsDrawn) {
    const Picture picture = BitmapPicture(RedBlue(2000, 1000));
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    {
        QPainter painter(&generator);
        picture.Draw(painter, QRect(0, 0, 40, 20));
    }
    // The image is written as a PNG file in base 64; its header holds its size.
    const qsizetype at = svg.indexOf("base64,") + 7;
    ASSERT_GT(at, 7);
    const QByteArray png = QByteArray::fromBase64(svg.mid(at, svg.indexOf('"', at) - at));
    EXPECT_EQ(QImage::fromData(png, "PNG").size(), QSize(40, 20));
}

TEST(PictureOnDevices, RasterDevicesDrawFromThePictureItself) {
    // Drawn scaled on an image, the picture shows its halves where they fall.
    const Picture picture = BitmapPicture(RedBlue(2000, 1000));
    QImage page(100, 50, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        picture.Draw(painter, page.rect());
    }
    EXPECT_EQ(page.pixel(10, 25) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(page.pixel(90, 25) & 0xFFFFFF, 0x0000FFu);
}
