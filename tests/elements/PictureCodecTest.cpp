/*
 * Exercises the picture codec from end to end. It reads raw bytes or variant values into pictures,
 * refuses files whose declared sizes outrun their bytes, and writes pictures to and from
 * keep-stream and design hex text. Helpers build inputs the fixtures lack: a length-prefixed copy,
 * a CMYK JPEG made through libjpeg, and a PNG with a rewritten header. PixelOf reads a pixel with
 * its alpha byte masked off. The last tests compare the cache's kept byte total before and after,
 * so they rely on no other live picture changing that total in between.
 */
#include "elements/PictureCodec.h"

#include "TestSupport.h"
#include "elements/PictureCache.h"
#include "elements/PictureFiles.h"
#include "xml/HexText.h"

#include <QPainter>
#include <QtEndian>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>
#include <zlib.h>

using namespace vevezo;

namespace {

// These are 24-bit RGB values, for comparing with pixels whose alpha byte has been masked off.
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

QRgb PixelOf(const Picture& picture, int x, int y) {
    // Masking with 0xFFFFFF drops alpha, so an opaque red pixel 0xFFFF0000 compares equal to kRed.
    return picture.ToImage().pixel(x, y) & 0xFFFFFF;
}

// The length header some stores put before a picture: 1, 256 and the length of the rest.
QByteArray WithLengthHeader(const QByteArray& bytes) {
    // Worked example: for a 1000-byte picture the header is 01 00 00 01 E8 03 00 00, eight bytes
    // in all.
    QByteArray header("\x01\x00\x00\x01", 4);
    const quint32 length = static_cast<quint32>(bytes.size());
    // Shifting by 0, 8, 16 and 24 emits the length least-significant byte first.
    for (int i = 0; i < 4; ++i) {
        header.append(static_cast<char>(length >> (8 * i)));
    }
    return header + bytes;
}

// A CMYK JPEG file of one colour, as libjpeg writes it (with Adobe's marker).
QByteArray CmykJpeg(int width, int height, std::array<JSAMPLE, 4> ink) {
    // These are value-initialised so every libjpeg field starts at zero. Note that the standard
    // error manager exits the process on a libjpeg error instead of returning.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates the output buffer itself and sets out and size when compression
    // finishes.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = width;
    info.image_height = height;
    // The component count and colour space must be set before jpeg_set_defaults, which chooses its
    // defaults from them.
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row is built once and written for every scanline: width pixels of four ink samples each,
    // so an 8-wide image gives a 32-sample row.
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x) {
        row.insert(row.end(), ink.begin(), ink.end());
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied into a QByteArray before libjpeg's buffer is freed, so the returned
    // bytes do not point into freed memory.
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    return bytes;
}

// A PNG file whose header declares another size, its checksum made anew.
QByteArray WithPngSize(QByteArray png, quint32 width, quint32 height) {
    // The IHDR data starts at offset 16, after the 8-byte signature, the 4-byte length and the
    // 4-byte type. Width and height are its first two big-endian words.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The CRC covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is stored
    // right after them at 29. Without a fresh CRC the file would be refused for its checksum
    // rather than for its size.
    const quint32 crc =
        static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17));
    qToBigEndian(crc, png.data() + 29);
    return png;
}

} // namespace

TEST(ReadPicture, EveryFileKindReadsAtItsOwnSize) {
    struct Case {
        const char* file;
        PictureKind kind;
        QSize size;
        bool keepsBytes; // the picture holds the file as it was
    };
    const Case cases[] = {
        {"logo.bmp", PictureKind::Bitmap, {48, 24}, true},
        {"photo.jpg", PictureKind::Jpeg, {40, 30}, true},
        {"icon.ico", PictureKind::Icon, {32, 32}, true},
        // Metafiles measure their frame at 96 pixels an inch: 79.99 x 60.99 mm, and 3779 x 2834
        // units of 1200 an inch.
        {"shapes.emf", PictureKind::Metafile, {302, 231}, true},
        {"bitmap.emf", PictureKind::Metafile, {231, 151}, true},
        {"shapes.wmf", PictureKind::Metafile, {302, 227}, true},
        {"text.wmf", PictureKind::Metafile, {283, 170}, true},
        // What the platform's loader reads besides keeps its file too.
        {"badge.png", PictureKind::Png, {24, 16}, true},
        {"dot.gif", PictureKind::Gif, {1, 1}, true},
    };
    // Each file must be sniffed as its kind, report its pixel size, and keep, or not keep, its
    // file byte for byte in Bytes().image.
    for (const Case& c : cases) {
        const QByteArray bytes = PictureFile(c.file);
        const std::optional<Picture> picture = ReadPictureBytes(bytes);
        ASSERT_TRUE(picture.has_value()) << c.file;
        EXPECT_EQ(picture->Kind(), c.kind) << c.file;
        EXPECT_EQ(picture->Size(), c.size) << c.file;
        EXPECT_EQ(picture->Bytes().image == bytes, c.keepsBytes) << c.file;
    }
    // The logo's red disc and blue square, the badge's orange bar.
    const Picture logo = *ReadPictureBytes(PictureFile("logo.bmp"));
    EXPECT_EQ(PixelOf(logo, 12, 12), 0xC81E1Eu);
    EXPECT_EQ(PixelOf(logo, 35, 12), 0x1E1EC8u);
    EXPECT_EQ(PixelOf(*ReadPictureBytes(PictureFile("badge.png")), 12, 8), 0xFF8000u);
}

TEST(ReadPicture, ALengthHeaderBeforeThePictureIsSkipped) {
    // Both a JPEG and a bitmap are wrapped, so the header is skipped whatever format follows it,
    // and Bytes() gives the file without the header.
    for (const char* file : {"photo.jpg", "logo.bmp"}) {
        const QByteArray bytes = PictureFile(file);
        const std::optional<Picture> picture = ReadPictureBytes(WithLengthHeader(bytes));
        ASSERT_TRUE(picture.has_value()) << file;
        EXPECT_EQ(picture->Bytes().image, bytes) << file;
    }
    // A header whose length is not that of the rest is part of the picture, which then reads
    // as nothing.
    QByteArray wrong = WithLengthHeader(PictureFile("photo.jpg"));
    // Byte 4 is the lowest byte of the declared length, so changing it makes the header claim a
    // length other than that of the rest.
    wrong[4] = 1;
    EXPECT_FALSE(ReadPictureBytes(wrong).has_value());
}

TEST(ReadPicture, ValuesGiveTheirBytesWhateverTheirForm) {
    const QByteArray bytes = PictureFile("photo.jpg");
    QVariantList numbers;
    // Each byte becomes an int from 0 to 255 through uchar; a plain char would turn bytes above
    // 127 negative.
    for (const char b : bytes) {
        numbers << int(static_cast<uchar>(b));
    }
    const QString hex = BytesToHex(bytes);
    const QVariant values[] = {
        bytes,
        numbers,
        // Text one character a byte: the bytes above 127 are kept as they are.
        QString::fromLatin1(bytes),
        // Text of digit pairs, as PictureToBinary writes and databases keep it.
        hex,
        hex.toLower(),
        QStringLiteral("\r\n    ") + hex.left(64) + QStringLiteral("\r\n    ") + hex.mid(64),
    };
    // Every form must give back the identical bytes, recognised as a JPEG, including hex split by
    // line breaks and blanks.
    for (const QVariant& value : values) {
        const std::optional<Picture> picture = ReadPicture(value);
        ASSERT_TRUE(picture.has_value()) << value.typeName();
        EXPECT_EQ(picture->Bytes(), (PictureBytes{PictureKind::Jpeg, bytes})) << value.typeName();
    }
    // A null value, empty bytes, empty text, text that is neither picture bytes nor hex, and a
    // plain integer all read as no picture.
    for (const QVariant& nothing : {QVariant(), QVariant(QByteArray()), QVariant(QString()),
                                    QVariant(QStringLiteral("not a picture")), QVariant(42)}) {
        EXPECT_FALSE(ReadPicture(nothing).has_value()) << nothing.typeName();
    }
}

TEST(ReadPicture, DeclaredSizesBeyondTheBytesOrTheLimitAreRefused) {
    const QByteArray bmp = PictureFile("logo.bmp");
    const QByteArray jpeg = PictureFile("photo.jpg");
    const QByteArray ico = PictureFile("icon.ico");
    const QByteArray emf = PictureFile("shapes.emf");
    const QByteArray wmf = PictureFile("shapes.wmf");
    // The lambda takes the array by value and overwrites with.size() bytes at the offset, so the
    // file keeps its length.
    auto patched = [](QByteArray bytes, qsizetype at, QByteArray with) {
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    // JPEG's frame header (SOF0) holds the height and width, big-endian.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"bitmap cut short", bmp.left(bmp.size() - 200)},
        {"bitmap of 100000 x 100000",
         patched(bmp, 18, QByteArray("\xA0\x86\x01\x00\xA0\x86\x01\x00", 8))},
        {"bitmap of no width", patched(bmp, 18, QByteArray(4, '\0'))},
        {"JPEG cut short", jpeg.left(jpeg.size() / 2)},
        {"JPEG of 65000 x 65000", patched(jpeg, sof + 5, QByteArray("\xFD\xE8\xFD\xE8", 4))},
        {"icon image beyond the file", patched(ico, 18, QByteArray("\xFF\xFF\x00\x00", 4))},
        {"icon cut short", ico.left(ico.size() - 10)},
        {"PNG of 60000 x 60000", WithPngSize(PictureFile("badge.png"), 60000, 60000)},
        {"only a header", bmp.left(14)},
        {"enhanced metafile cut short", emf.left(emf.size() - 20)},
        {"enhanced metafile record beyond the file",
         patched(emf, 220, QByteArray("\x00\x00\x01\x00", 4))},
        {"Windows metafile naming a record larger than itself",
         patched(wmf, 34, QByteArray("\x00\x00\x00\x10", 4))},
        {"Windows metafile with a wrong checksum", patched(wmf, 20, QByteArray("\x00\x00", 2))},
    };
    // Every patched file must come back as no picture at all, never as a partly decoded one.
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadPictureBytes(c.bytes).has_value()) << c.what;
    }
}

TEST(ReadPicture, CmykJpegFilesShowTheirColours) {
    // Files with Adobe's marker hold the inks inverted: red is 255 (no cyan), 0, 0, 255 (no
    // black).
    const QByteArray jpeg = CmykJpeg(8, 8, {255, 0, 0, 255});
    const std::optional<Picture> picture = ReadPictureBytes(jpeg);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->Kind(), PictureKind::Jpeg);
    // Lossy coding shifts each channel slightly, so the checks allow a margin of about 25 rather
    // than exact values.
    const QRgb shown = PixelOf(*picture, 4, 4);
    EXPECT_GT(qRed(shown), 230);
    EXPECT_LT(qGreen(shown), 30);
    EXPECT_LT(qBlue(shown), 30);
}

TEST(BinaryText, AOneByOneBitmapComesBackEqualFromItsKeepStreamText) {
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.setPixel(0, 0, qRgb(12, 34, 56));
    // BitmapPicture goes through a BMP file, so this is a Bitmap picture holding that file.
    const Picture picture = BitmapPicture(dot);
    const QString text = PictureToBinary(picture);
    // "TPF0", then the class name's length 10 and "TImageKeep".
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("54504630") + QStringLiteral("0A54496D6167654B656570")))
        << text.left(40).toStdString();
    // Comparing the text with its upper-cased self shows the hex digits are written as capitals.
    EXPECT_EQ(text, text.toUpper());
    const std::optional<Picture> back = BinaryToPicture(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, picture);
    EXPECT_EQ(PixelOf(*back, 0, 0), qRgb(12, 34, 56) & 0xFFFFFF);
}

TEST(BinaryText, PlainFilesReadAsTheirKinds) {
    const struct {
        const char* file;
        PictureKind kind;
    } cases[] = {{"photo.jpg", PictureKind::Jpeg}, {"logo.bmp", PictureKind::Bitmap}};
    for (const auto& c : cases) {
        const QString hex = BytesToHex(PictureFile(c.file));
        std::optional<Picture> plain = BinaryToPicture(hex);
        ASSERT_TRUE(plain.has_value()) << c.file;
        EXPECT_EQ(plain->Kind(), c.kind);
        // Blanks and line breaks between pairs change nothing.
        QString spaced;
        // Each pair is followed by a blank and a tab, except after every 32nd pair (when i % 64 is
        // 62), where a CRLF follows instead.
        for (qsizetype i = 0; i < hex.size(); i += 2) {
            spaced +=
                hex.mid(i, 2) + (i % 64 == 62 ? QStringLiteral("\r\n") : QStringLiteral(" \t"));
        }
        const std::optional<Picture> fromSpaced = BinaryToPicture(spaced);
        ASSERT_TRUE(fromSpaced.has_value()) << c.file;
        EXPECT_EQ(*fromSpaced, *plain);
    }
    // Empty text, an odd number of digits and characters that are not hex digits are each refused.
    EXPECT_FALSE(BinaryToPicture(QString()).has_value());
    EXPECT_FALSE(BinaryToPicture(QStringLiteral("5")).has_value());
    EXPECT_FALSE(BinaryToPicture(QStringLiteral("XYZ")).has_value());
}

TEST(BinaryText, AnEmptyPictureIsAKeepStreamWithoutData) {
    // A default Picture still writes a stream, which reads back as a present but empty picture
    // rather than as nothing.
    const QString text = PictureToBinary(Picture());
    const std::optional<Picture> back = BinaryToPicture(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->IsEmpty());
}

TEST(HexSource, PicturesKeepTheirBytesThroughTheDesignText) {
    for (const char* file : {"logo.bmp", "photo.jpg", "icon.ico", "badge.png"}) {
        const Picture picture = *ReadPictureBytes(PictureFile(file));
        const QString text = PictureToHexSource(picture);
        EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n    "))) << file;
        // Splitting on the CRLF-and-four-blanks break leaves an empty first piece; mid(1, 3) then
        // checks the next three lines, which these fixtures are expected to fill with 64 digits
        // each.
        for (const QString& line : text.split(QStringLiteral("\r\n    ")).mid(1, 3)) {
            EXPECT_EQ(line.size(), 64) << file;
        }
        const std::optional<Picture> back = HexSourceToPicture(text);
        ASSERT_TRUE(back.has_value()) << file;
        EXPECT_EQ(*back, picture) << file;
    }
    // An empty picture gives empty text rather than a block with no digits.
    EXPECT_TRUE(PictureToHexSource(Picture()).isEmpty());
    // Text that holds no picture block, or one whose picture does not read.
    EXPECT_FALSE(HexSourceToPicture(QStringLiteral("0754426974")).has_value());
    EXPECT_FALSE(
        HexSourceToPicture(QStringLiteral("0754426974 6D617004000000 41424344")).has_value());
    EXPECT_FALSE(HexSourceToPicture(QString()).has_value());
}

TEST(Picture, TransparentBitmapsLeaveTheirBackgroundColourUnpainted) {
    // The bottom-left pixel gives the background: blue here, with a red left half above it.
    QImage image = RedBlue(4, 4);
    // Pixel (0, 3) is the bottom-left one; making it blue makes the background colour that of the
    // right half, not the red left half.
    image.setPixel(0, 3, qRgb(0, 0, 255));
    const Picture picture = BitmapPicture(image);
    // Drawn over green: when opaque, the blue half covers it; when transparent, every blue pixel
    // is left unpainted so green shows through. Red at 0, 0 is drawn either way.
    for (const bool transparent : {false, true}) {
        QImage page(4, 4, QImage::Format_RGB32);
        page.fill(Qt::green);
        QPainter painter(&page);
        picture.Draw(painter, page.rect(), transparent);
        // Ending the painter finishes the drawing before the page's pixels are read.
        painter.end();
        EXPECT_EQ(page.pixel(0, 0) & 0xFFFFFF, kRed);
        EXPECT_EQ(page.pixel(3, 0) & 0xFFFFFF, transparent ? 0x00FF00u : kBlue);
    }
}

TEST(Picture, DecodedPicturesStayWithinTheirBudgetAndAreDecodedAgainWhenDrawn) {
    // Six photos of 16 mega-pixels, 64 MiB each once decoded, small as files.
    const qint64 before = picture_cache::KeptBytes();
    std::vector<Picture> pictures;
    for (int i = 0; i < 6; ++i) {
        QImage image(4096, 4096, QImage::Format_RGB32);
        image.fill(QColor(40 * i, 100, 200));
        const std::optional<Picture> picture = ReadPictureBytes(FileOf(image, "JPEG"));
        ASSERT_TRUE(picture.has_value());
        pictures.push_back(*picture);
        // The total must stay within budget after every read, so earlier decodes are released as
        // later ones arrive; six at 64 MiB would otherwise come to 384 MiB.
        EXPECT_LE(picture_cache::KeptBytes(), picture_cache::kBudgetBytes);
    }
    // The first was let go to make room; it is decoded again to be drawn.
    const QRgb first = pictures.front().ToImage().pixel(100, 100);
    EXPECT_NEAR(qRed(first), 0, 3);
    EXPECT_NEAR(qBlue(first), 200, 3);
    EXPECT_LE(picture_cache::KeptBytes(), picture_cache::kBudgetBytes);
    // A copy shares what is kept; dropping the last copy frees it.
    const Picture copy = pictures.back();
    pictures.clear();
    EXPECT_GT(picture_cache::KeptBytes(), before);
    // The fill was flat, so any two pixels of the copy's image agree.
    EXPECT_EQ(copy.ToImage().pixel(0, 0) & 0xFFFFFF, copy.ToImage().pixel(5, 5) & 0xFFFFFF);
}

TEST(Picture, PicturesShownOnceKeepNothingOnceDropped) {
    const qint64 before = picture_cache::KeptBytes();
    {
        // Reading the fixture decodes it into the cache. Once the only picture leaves the scope,
        // the kept total returns exactly to its starting value.
        const std::optional<Picture> photo = ReadPictureBytes(PictureFile("photo.jpg"));
        ASSERT_TRUE(photo.has_value());
        EXPECT_GT(picture_cache::KeptBytes(), before);
    }
    EXPECT_EQ(picture_cache::KeptBytes(), before);
}
