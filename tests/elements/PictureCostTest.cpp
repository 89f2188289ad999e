// What a picture costs is bounded by its bytes: a small file may not declare a size that takes
// hundreds of megabytes to decode.
#include "elements/HostilePictures.h"
#include "elements/PictureCodec.h"
#include "elements/PictureDecoders.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(PictureLimits, PixelsAreBoundedByTheBytesAndAbsolutely) {
    const struct {
        qint64 width, height, bytes;
        bool allowed;
    } cases[] = {
        {1024, 1024, 1, true},              // a mega-pixel from any file
        {1025, 1025, 1, false},             // beyond it, 1,024 pixels a byte
        {2304, 11277, 25, false},           // 26 mega-pixels from 25 bytes
        {2304, 11277, 25'000, true},        // the same from a file of some size
        {8192, 4096, 1 << 30, true},        // the absolute limit
        {8192, 4097, 1 << 30, false},       // and beyond it
        {0, 100, 100, false},               // no size
        {1 << 30, 1 << 30, 1 << 30, false}, // a product beyond any integer type
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RasterWithinLimits(c.width, c.height, c.bytes), c.allowed)
            << c.width << " x " << c.height << " from " << c.bytes << " bytes";
    }
}

TEST(PictureLimits, GifSizesAreReadBeforeTheReaderDecodes) {
    const struct {
        const char* what;
        QByteArray bytes;
        bool allowed;
    } cases[] = {
        {"a GIF of one pixel", PictureFile("dot.gif"), true},
        {"its screen at 2304 x 11277", GifOfScreen(2304, 11277), false},
        {"its frame at 2304 x 11277", GifOfFrame(0, 0, 2304, 11277), false},
        {"its frame placed at 60000, 60000", GifOfFrame(60000, 60000, 1, 1), false},
        {"its frame at 1000 x 1000", GifOfFrame(0, 0, 1000, 1000), true},
        {"only its screen and colours", GifOfScreen(1, 1).left(19), true},
        {"cut within its colours", GifOfScreen(1, 1).left(15), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GifWithinLimits(c.bytes), c.allowed) << c.what;
    }
}

TEST(ReadPicture, SmallFilesDeclaringLargeSizesAreRefused) {
    const struct {
        const char* what;
        QByteArray bytes;
        QSize size; // empty: refused
    } cases[] = {
        {"a GIF of 2304 x 11277", GifOfScreen(2304, 11277), {}},
        {"a GIF of 1024 x 1024", GifOfScreen(1024, 1024), {1024, 1024}},
        {"a run-length bitmap of 5000 x 5000", RunLengthBitmap(5000, 5000), {}},
        {"a run-length bitmap of 1000 x 1000", RunLengthBitmap(1000, 1000), {1000, 1000}},
        {"a flat PNG of 4000 x 4000", FlatPng(4000, 4000), {}},
        {"a flat PNG of 1000 x 1000", FlatPng(1000, 1000), {1000, 1000}},
    };
    for (const auto& c : cases) {
        const std::optional<Picture> picture = ReadPictureBytes(c.bytes);
        EXPECT_EQ(picture.has_value(), !c.size.isEmpty()) << c.what << ", " << c.bytes.size();
        if (picture) {
            EXPECT_EQ(picture->Size(), c.size) << c.what;
        }
    }
}

TEST(BinaryText, PngAndGifFilesAreKeptAsTheyCame) {
    // A mega-pixel each, a few hundred bytes as files: their text is their file's, not their
    // pixels'.
    for (const QByteArray& file : {GifOfScreen(1024, 1024), FlatPng(1000, 1000)}) {
        const std::optional<Picture> picture = ReadPictureBytes(file);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->Bytes().image, file);
        const QString text = PictureToBinary(*picture);
        // The keep stream's frame adds some forty bytes around the file.
        EXPECT_LE(text.size(), 2 * (file.size() + 64));
        const std::optional<Picture> back = BinaryToPicture(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, *picture);
        EXPECT_EQ(back->Size(), picture->Size());
    }
}
