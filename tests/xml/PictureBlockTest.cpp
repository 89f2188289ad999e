/*
 * Checks how a picture is framed as a block of bytes and how that block is wrapped in a keep
 * stream. A block starts with a length byte and a class name, then gives a little-endian four-byte
 * count for bitmaps, JPEGs and metafiles, while other kinds run to the end. The keep stream puts
 * the block after a TPF0 header and the TImageKeep class name as a length-prefixed binary
 * property. Readers return nullopt for anything that does not frame this way.
 */
#include "xml/PictureBlock.h"

#include "TestSupport.h"
#include "xml/HexText.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Each value is cut to one char, giving lengths, counts and markers as raw bytes.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values) {
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

} // namespace

TEST(PictureBlock, EveryKindIsFramedAsItsNameAndCountSay) {
    struct Case {
        PictureBytes picture;
        QByteArray block;
    };
    const QByteArray image("BM12");
    // An empty picture is the single byte 0. For a metafile of 4 bytes, the count is 4 + 4 = 8.
    const Case cases[] = {
        {{}, Bytes({0})},
        {{PictureKind::Bitmap, image}, Bytes({7}) + "TBitmap" + Bytes({4, 0, 0, 0}) + image},
        {{PictureKind::Jpeg, image}, Bytes({10}) + "TJPEGImage" + Bytes({4, 0, 0, 0}) + image},
        // A metafile's count includes its own four bytes.
        {{PictureKind::Metafile, image}, Bytes({9}) + "TMetafile" + Bytes({8, 0, 0, 0}) + image},
        {{PictureKind::Metafile, {}}, Bytes({9}) + "TMetafile" + Bytes({4, 0, 0, 0})},
        // An icon, a PNG and a GIF file run to the end.
        {{PictureKind::Icon, image}, Bytes({5}) + "TIcon" + image},
        {{PictureKind::Png, image}, Bytes({9}) + "TPngImage" + image},
        {{PictureKind::Gif, image}, Bytes({9}) + "TGIFImage" + image},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WritePictureBlock(c.picture), c.block) << c.block.toHex().constData();
        EXPECT_EQ(ReadPictureBlock(c.block), c.picture) << c.block.toHex().constData();
    }
    // A metafile counted 4 or less is empty.
    EXPECT_EQ(ReadPictureBlock(Bytes({9}) + "TMetafile" + Bytes({2, 0, 0, 0})),
              (PictureBytes{PictureKind::Metafile, {}}));
}

TEST(PictureBlock, BlocksThatAreNoneAreRefused) {
    for (const QByteArray& bad :
         {QByteArray(), Bytes({7}) + "TBitmap" + Bytes({9, 0, 0, 0}) + "BM",
          Bytes({7}) + "TBitmap" + Bytes({4, 0}), Bytes({9}) + "TPicture" + Bytes({0, 0, 0, 0}),
          Bytes({40}) + "TBitmap", Bytes({7}) + "TBitmap" + Bytes({255, 255, 255, 255})}) {
        EXPECT_FALSE(ReadPictureBlock(bad).has_value()) << bad.toHex().constData();
    }
}

TEST(PictureBlock, TheKeepStreamHoldsTheBlockAsABinaryProperty) {
    const PictureBytes picture{PictureKind::Jpeg, QByteArray("\xFF\xD8\xFF\xD9", 4)};
    const QByteArray block = WritePictureBlock(picture);
    const QByteArray stream = WriteKeepStream(picture);
    // The class name follows with its length 10, and "Picture.Data" with its length 12. The value
    // has a marker byte 10 and a four-byte size before the block, and two zero bytes end the
    // stream.
    const QByteArray expected =
        QByteArray("TPF0") + Bytes({10}) + "TImageKeep" + Bytes({0, 12}) + "Picture.Data" +
        Bytes({10, static_cast<int>(block.size()), 0, 0, 0}) + block + Bytes({0, 0});
    EXPECT_EQ(stream, expected);
    EXPECT_EQ(ReadKeepStream(stream), picture);
    // Not a keep stream: another class, a cut, the block alone.
    QByteArray other = stream;
    // Byte 5 is the class name's first letter, right after its length byte.
    other[5] = 'X';
    EXPECT_FALSE(ReadKeepStream(other).has_value());
    EXPECT_FALSE(ReadKeepStream(stream.left(stream.size() - 5)).has_value());
    // A block on its own lacks the TPF0 header.
    EXPECT_FALSE(ReadKeepStream(block).has_value());
}

TEST(PictureBlock, AnEmptyPictureKeepsNoProperty) {
    const QByteArray stream = WriteKeepStream({});
    // An empty picture writes no property, only zero bytes after the class name, and reads back as
    // the empty picture.
    EXPECT_EQ(stream, QByteArray("TPF0") + Bytes({10}) + "TImageKeep" + Bytes({0, 0, 0}));
    EXPECT_EQ(ReadKeepStream(stream), PictureBytes{});
}

TEST(PictureBlock, HexSourceRunsOfThirtyTwoBytesFollowLineBreaks) {
    struct Case {
        qsizetype size;
        int breaks;
    };
    // Blocks under 32 bytes get no break. From 32 on, each run of up to 32 bytes follows a CR LF
    // and four spaces: 33 bytes give 2 breaks and 100 give 4.
    for (const Case& c : {Case{0, 0}, Case{31, 0}, Case{32, 1}, Case{33, 2}, Case{100, 4}}) {
        QByteArray block;
        for (qsizetype i = 0; i < c.size; ++i) {
            block.append(static_cast<char>(i * 7));
        }
        const QString text = HexSourceText(block);
        EXPECT_EQ(text.count(QStringLiteral("\r\n    ")), c.breaks) << c.size;
        // Each byte is two digits and each break six characters.
        EXPECT_EQ(text.size(), 2 * c.size + 6 * c.breaks) << c.size;
        EXPECT_EQ(text, text.toUpper());
        // The blanks are skipped between pairs, so HexToBytes reads the text back.
        EXPECT_EQ(HexToBytes(text), block) << c.size;
    }
}
