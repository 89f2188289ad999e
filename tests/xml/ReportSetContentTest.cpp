/*
 * Checks that one sample report set is recovered identically from each byte form the loader
 * accepts: encoded text, UTF-8 with a mark, 6-bit or hexadecimal content text (wrapped or with
 * stray characters), and a zlib stream. LoadReportSetContent builds a tree and ReportSetXmlText
 * returns only the recovered text, and both are checked against the same sample. Further tests
 * cover inputs that give nothing and which reason is reported, a limit on inflated size, and a
 * saved HTML page that loads only after HtmlPageContent extracts its content text.
 */
#include "xml/ReportSetContent.h"

#include "ContentSamples.h"
#include "TestSupport.h"
#include "common/Messages.h"
#include "xml/Compression.h"
#include "xml/ContentText.h"
#include "xml/HtmlPage.h"
#include "xml/TextCodec.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Built once and shared by all tests; each recovered text is compared with it character for
// character.
const QString kReportSet = SampleReportSet();

} // namespace

TEST(ReportSetContent, EveryFileFormGivesTheSameReportSet) {
    // rpp is the encoded text and zrp its compressed stream; the packed forms below are also
    // turned into bytes with EncodeText, so the loader sees every case as a file and must find its
    // form unaided.
    const QByteArray rpp = EncodeText(kReportSet);
    const QByteArray zrp = Compress(rpp);
    const QString sixBit = PackText(kReportSet, kPackSixBit).toString();
    const QString hex = PackText(kReportSet, kPackHex).toString();
    const struct {
        const char* form;
        QByteArray bytes;
    } cases[] = {
        {"xml text", rpp},
        {"xml text as UTF-8 with a mark", "\xEF\xBB\xBF" + kReportSet.toUtf8()},
        {"6-bit content text", EncodeText(sixBit)},
        {"6-bit content text, wrapped", EncodeText(WrapLines(sixBit, QStringLiteral("\n")))},
        {"hexadecimal content text", EncodeText(hex)},
        {"hexadecimal content text, wrapped", EncodeText(WrapLines(hex, QStringLiteral(" ")))},
        // Hand-edited and mailed texts: the 6-bit code skips what is not of its alphabet, and
        // hexadecimal decoding stops at "}".
        {"6-bit content text with a stray mark",
         EncodeText(sixBit.left(40) + QStringLiteral("!") + sixBit.mid(40))},
        {"6-bit content text with CJK between lines",
         EncodeText(sixBit.left(64) + QStringLiteral("\n（转发）\n") + sixBit.mid(64))},
        {"hexadecimal content text followed by a note",
         EncodeText(hex + QStringLiteral("}, saved by hand!"))},
        {"zlib stream", zrp},
    };
    // Each form must both load into a tree and give back exactly the sample text.
    for (const auto& c : cases) {
        xml::Document doc;
        ASSERT_TRUE(LoadReportSetContent(doc, c.bytes)) << c.form;
        const std::optional<QString> text = ReportSetXmlText(c.bytes);
        ASSERT_TRUE(text.has_value()) << c.form;
        EXPECT_EQ(*text, kReportSet) << c.form;
        // The root name and the Chinese Name of the first Item show that non-ASCII text survived
        // each form's decoding, not just the markup.
        EXPECT_EQ(xml::NodeName(doc.Root()), QStringLiteral("BVReports")) << c.form;
        EXPECT_EQ(xml::AttrOr(xml::Child(doc.Root(), "Item"), "Name"), QStringLiteral("销售报表"))
            << c.form;
    }
}

// A stream whose first byte is a letter could pass for text, so the text and content-text readings
// are tried and fail before the raw stream is.
TEST(ReportSetContent, ZlibStreamThatLooksLikeTextIsFoundInTheLastStep) {
    const QByteArray zrp = Compress(EncodeText(kReportSet));
    ASSERT_EQ(zrp[0], 'x'); // the stream starts with a letter
    // Neither the text nor the content-text reading of the bytes gives the report set ...
    const QString asText = DecodeText(zrp);
    xml::Document doc;
    // As text the stream bytes are no XML, and unpacking them as content text gives an empty
    // string.
    EXPECT_FALSE(doc.LoadXML(asText));
    EXPECT_EQ(UnpackText(asText, true), QString());
    // ... the raw stream does.
    EXPECT_EQ(ReportSetXmlText(zrp), kReportSet);
}

// Every case must fail and leave no root. The reason is empty when no form was recognised, the
// not-well-formed message when a form decoded to text that is no XML, and the corrupt-data message
// when a stream or content text was recognised but broken.
TEST(ReportSetContent, ContentThatGivesNoXmlGivesNothingAndTheMostSpecificReason) {
    const QByteArray zrp = Compress(EncodeText(kReportSet));
    QByteArray badChecksum = zrp;
    // XOR with 0x55 changes the last byte of the stream, which breaks its trailing checksum while
    // the stream still starts like one.
    badChecksum[badChecksum.size() - 1] = char(badChecksum[badChecksum.size() - 1] ^ 0x55);
    const QString corrupt = QString::fromUtf8(msg::CorruptCompressed);
    const QString notXml = QString::fromUtf8(msg::NotWellFormedXml).arg(1);
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"nothing", QByteArray(), QString()},
        {"blanks", "  \r\n", QString()},
        {"plain words", "a report set, but not in any form", QString()},
        {"unclosed markup", "<BVReports url=\"x\">", notXml},
        {"markup with an undefined entity", "<BVReports>&nbsp;</BVReports>", notXml},
        {"hexadecimal that is no stream", "414243", QString()},
        {"content text of a text that is no XML",
         EncodeText(PackText(QStringLiteral("just words"), kPackSixBit).toString()), notXml},
        {"stream of a text that is no XML", Compress("just words"), notXml},
        {"truncated stream", zrp.left(zrp.size() - 3), corrupt},
        {"stream with a wrong checksum", badChecksum, corrupt},
        {"corrupt stream", zrp.left(10) + QByteArray(8, '\xFF') + zrp.mid(18), corrupt},
        {"truncated content text", EncodeText(PackText(kReportSet, kPackHex).toString().left(60)),
         corrupt},
    };
    for (const auto& c : cases) {
        xml::Document doc;
        // Seeded with a non-empty value, so an expected empty reason proves the loader cleared it
        // rather than left it alone.
        QString reason = QStringLiteral("unset");
        EXPECT_FALSE(LoadReportSetContent(doc, c.bytes, kMaxInflatedSize, &reason)) << c.what;
        EXPECT_FALSE(doc.Root()) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
}

// About 300 KiB of spaces inside a comment make a well-formed report set whose inflated size is
// over 64 KiB; with that limit both the stream and the content text give nullopt, and with the
// default limit both give the full text.
TEST(ReportSetContent, OversizedStreamsGiveNothingUnderTheLimit) {
    const QString padded = QStringLiteral("<BVReports url=\"http://www.vevezo.org/\"><!--") +
                           QString(300 * 1024, u' ') + QStringLiteral("--></BVReports>");
    const QByteArray zrp = Compress(EncodeText(padded));
    const QByteArray content = EncodeText(PackText(padded, kPackSixBit).toString());
    EXPECT_EQ(ReportSetXmlText(zrp, 64 * 1024), std::nullopt);
    EXPECT_EQ(ReportSetXmlText(content, 64 * 1024), std::nullopt);
    EXPECT_EQ(ReportSetXmlText(zrp), padded);
    EXPECT_EQ(ReportSetXmlText(content), padded);
}

// A page built around packed content is refused by the XML loader; HtmlPageContent extracts the
// packed text, which then decodes to the sample.
TEST(ReportSetContent, SavedHtmlPageIsNoXmlButCarriesTheReportSet) {
    const QString page = BuildHtmlPage(PackText(kReportSet, kPackSixBit).toString(), false);
    xml::Document doc;
    // An HTML page, its document type included, is no XML: the loader does not take it...
    EXPECT_FALSE(LoadReportSetContent(doc, EncodeText(page)));
    // ...and looking into the page as HTML finds the report set.
    const std::optional<QString> content = HtmlPageContent(page);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(ReportSetXmlText(EncodeText(*content)), kReportSet);
}
