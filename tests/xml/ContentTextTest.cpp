/*
 * Checks PackText and UnpackText. PackText encodes the text to bytes, compresses them, and then
 * gives a six-bit or hexadecimal string, or the compressed bytes themselves for any other mode.
 * UnpackText takes a string form when isText is true and bytes otherwise, tolerates line breaks
 * and lower-case hex, and turns any failure into an empty string rather than an exception.
 */
#include "xml/ContentText.h"

#include "ContentSamples.h"
#include "TestSupport.h"
#include "xml/Compression.h"
#include "xml/HexText.h"
#include "xml/SixBitCode.h"
#include "xml/TextCodec.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// The shared report set holds Chinese text, white space and both kinds of line break.
const QString kReportSet = SampleReportSet();

} // namespace

TEST(ContentText, EachModeGivesItsForm) {
    const QByteArray compressed = Compress(EncodeText(kReportSet));
    const QVariant sixBit = PackText(kReportSet, kPackSixBit);
    ASSERT_EQ(sixBit.metaType().id(), QMetaType::QString);
    EXPECT_EQ(sixBit.toString(), EncodeSixBit(compressed));
    EXPECT_TRUE(sixBit.toString().startsWith(u'p')); // the zlib header 78 DA

    const QVariant hex = PackText(kReportSet, kPackHex);
    ASSERT_EQ(hex.metaType().id(), QMetaType::QString);
    EXPECT_EQ(hex.toString(), BytesToHex(compressed));
    // DA as the second header byte is the level flag for best compression, the same stream the
    // six-bit form encodes.
    EXPECT_TRUE(hex.toString().startsWith(QStringLiteral("78DA")));

    // Modes other than the six-bit and hexadecimal ones, including out-of-range and negative ones,
    // give a QByteArray of the compressed bytes.
    for (const int mode : {1, 255, 257, -1}) {
        const QVariant bytes = PackText(kReportSet, mode);
        ASSERT_EQ(bytes.metaType().id(), QMetaType::QByteArray) << mode;
        EXPECT_EQ(Decompress(bytes.toByteArray()), EncodeText(kReportSet)) << mode;
    }
}

TEST(ContentText, EveryFormUnpacksAgain) {
    QString longText;
    for (int i = 0; i < 500; ++i) {
        longText += QStringLiteral("第%1行 line %1\r\n").arg(i);
    }
    for (const QString& text : {kReportSet, longText, QStringLiteral("x")}) {
        const QString sixBit = PackText(text, kPackSixBit).toString();
        const QString hex = PackText(text, kPackHex).toString();
        // Lines wrapped every 76 characters with CR LF still unpack, so both decoders skip line
        // breaks.
        EXPECT_EQ(UnpackText(sixBit, true), text);
        EXPECT_EQ(UnpackText(WrapLines(sixBit), true), text);
        EXPECT_EQ(UnpackText(hex, true), text);
        EXPECT_EQ(UnpackText(WrapLines(hex), true), text);
        EXPECT_EQ(UnpackText(hex.toLower(), true), text);
        EXPECT_EQ(UnpackText(PackText(text, kPackBytes), false), text);
    }
}

TEST(ContentText, HexadecimalStopsAtABraceOrOtherText) {
    const QString hex = PackText(kReportSet, kPackHex).toString();
    EXPECT_EQ(UnpackText(hex + QStringLiteral("}ignored 1234"), true), kReportSet);
    EXPECT_EQ(UnpackText(hex + QStringLiteral("\r\n} more"), true), kReportSet);
    // A brace in the middle cuts the stream short: what is left does not inflate.
    EXPECT_EQ(UnpackText(hex.left(40) + QStringLiteral("}") + hex.mid(40), true), QString());
}

TEST(ContentText, AnyFailureGivesEmptyText) {
    const QString sixBit = PackText(kReportSet, kPackSixBit).toString();
    const QByteArray bytes = PackText(kReportSet, kPackBytes).toByteArray();
    // The cases cover empty, non-text, non-zlib, truncated and wrong-type input, including a
    // string passed where bytes are expected.
    const struct {
        QVariant value;
        bool isText;
    } cases[] = {
        {QString(), true},
        {QStringLiteral("not content text at all"), true},
        {QStringLiteral("414243"), true},       // hexadecimal, but not a zlib stream
        {sixBit.left(sixBit.size() / 2), true}, // truncated
        {QVariant(), false},
        {QByteArray(), false},
        {bytes.left(bytes.size() - 1), false}, // checksum cut off
        {QVariant(sixBit), false},             // a string where bytes are expected
        {QVariant(42), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnpackText(c.value, c.isText), QString()) << c.value.toString().toStdString();
    }
}

TEST(ContentText, OversizedContentGivesEmptyText) {
    const QString big(200 * 1024, u'a');
    const QVariant sixBit = PackText(big, kPackSixBit);
    // The third argument caps the inflated size. The text inflates to at least 200 KiB, so a 64
    // KiB cap gives empty text in either form, while the default cap lets it through.
    EXPECT_EQ(UnpackText(sixBit, true, 64 * 1024), QString());
    EXPECT_EQ(UnpackText(PackText(big, kPackBytes), false, 64 * 1024), QString());
    EXPECT_EQ(UnpackText(sixBit, true), big);
}
