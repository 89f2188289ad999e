/*
 * Checks two groups of helpers. SetToText and SetFromText turn a 32-bit mask into a comma list of
 * bit indexes and back. FontToXml, FontFromXml, HtmlFontSize, SameFont and IsDefaultFont read and
 * write RptFont values as attributes of a Font element. Each font test starts from
 * RptFont::PageFont and changes only what it checks.
 */
#include "data/format/XmlCons.h"

#include "TestSupport.h"
#include "common/Error.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(SetText, WritesSetBitsInOrder) {
    // A zero mask gives empty text; otherwise bits are listed lowest first.
    EXPECT_EQ(SetToText(0, false), QString());
    EXPECT_EQ(SetToText(0b101, false), QStringLiteral("0,2"));
    EXPECT_EQ(SetToText(0b101, true), QStringLiteral("[0,2]"));
    EXPECT_EQ(SetToText(0x80000000u, false), QStringLiteral("31"));
}

TEST(SetText, ReadsListsWithBracketsBlanksAndOutOfRangeNumbers) {
    // Brackets and blanks are optional, empty items are skipped, and repeated indexes set the same
    // bit once. Numbers outside 0 to 31, such as 32 and -1, are dropped without error; only a
    // non-numeric item throws.
    const struct {
        const char* text;
        quint32 bits;
    } cases[] = {{"", 0},         {"[]", 0},      {"0,2", 0b101},      {"[0, 2]", 0b101},
                 {"3 1", 0b1010}, {"0,32,-1", 1}, {"31", 0x80000000u}, {"1,,1", 0b10}};
    for (const auto& c : cases) {
        EXPECT_EQ(SetFromText(QString::fromUtf8(c.text)), c.bits) << c.text;
    }
    EXPECT_THROW(SetFromText(QStringLiteral("0,bold")), ConvertError);
}

TEST(FontXml, ArialTenBoldRedRoundTrips) {
    RptFont font = RptFont::PageFont();
    font.face = QStringLiteral("Arial");
    font.SetSize(10);
    font.color = clRed;
    font.SetStyle(fsBold, true);
    xml::Document doc;
    xml::Node node = doc.CreateElement(QStringLiteral("Font"));
    FontToXml(font, node);
    // The height follows from the size (10 gives -13 here, and 12 gives -16 below), and the style
    // list holds bold's bit index.
    EXPECT_EQ(xml::Serialize(node),
              QStringLiteral("<Font Face=\"Arial\" AbsoluteSize=\"10\" Height=\"-13\" "
                             "Charset=\"134\" Color=\"#0000FF\" Style=\"0\"/>"));

    RptFont back = RptFont::PageFont();
    FontFromXml(back, node);
    EXPECT_EQ(back.face, QStringLiteral("Arial"));
    EXPECT_EQ(back.size, 10);
    EXPECT_EQ(back.height, -13);
    EXPECT_EQ(back.color, clRed);
    EXPECT_TRUE(back.HasStyle(fsBold));
    // SameFont must find the read-back font equal, so the written attributes carry all of the
    // compared state.
    EXPECT_TRUE(SameFont(font, back));
}

TEST(FontXml, HtmlModeWritesSizeAndNothingElse) {
    RptFont font = RptFont::PageFont();
    font.SetSize(14);
    font.pitch = 2;
    font.SetStyle(fsItalic, true);
    xml::Document doc;
    xml::Node node = doc.CreateElement(QStringLiteral("Font"));
    FontToXml(font, node, true);
    // In HTML mode only the face and an HTML size from 1 to 7 are written; pitch and the italic
    // style are dropped.
    EXPECT_EQ(xml::Serialize(node), QStringLiteral("<Font Face=\"宋体\" Size=\"4\"/>"));

    // From 4 points upward the table checks the edges of each band: 4 to 7 give 1, 8 to 9 give 2,
    // 10 to 13 give 3, 14 to 17 give 4, 18 to 23 give 5, 24 to 35 give 6, and 36 gives 7.
    const int sizes[][2] = {{3, 7},  {4, 1},  {7, 1},  {8, 2},  {9, 2},  {10, 3}, {13, 3},
                            {14, 4}, {17, 4}, {18, 5}, {23, 5}, {24, 6}, {35, 6}, {36, 7}};
    for (const auto& s : sizes) {
        EXPECT_EQ(HtmlFontSize(s[0]), s[1]) << s[0];
    }
}

TEST(FontXml, ReaderIgnoresHeightAndTakesBracketedStyles) {
    xml::Document doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<Font Face=\"黑体\" AbsoluteSize=\"12\" Height=\"-99\" "
                                           "Pitch=\"1\" Style=\"[1,3,40]\"/>")));
    RptFont font = RptFont::PageFont();
    FontFromXml(font, doc.Root());
    // Height is recomputed from AbsoluteSize 12 rather than taken from the -99 in the element, and
    // index 40 in the style list is out of range and dropped.
    EXPECT_EQ(font.height, -16);
    EXPECT_EQ(font.pitch, 1);
    EXPECT_EQ(font.style, (1u << fsItalic) | (1u << fsStrikeOut));
    EXPECT_EQ(font.charset, 134); // kept when absent

    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<Font AbsoluteSize=\"9pt\"/>")));
    // AbsoluteSize must be a plain number; a unit suffix throws.
    EXPECT_THROW(FontFromXml(font, doc.Root()), ConvertError);
}

TEST(FontXml, DefaultFontRule) {
    RptFont font = RptFont::PageFont();
    EXPECT_TRUE(IsDefaultFont(font));
    font.charset = 1; // character set and pitch do not count
    font.pitch = 2;
    EXPECT_TRUE(IsDefaultFont(font));
    const auto differs = [](auto change) {
        RptFont f = RptFont::PageFont();
        change(f);
        return !IsDefaultFont(f);
    };
    EXPECT_TRUE(differs([](RptFont& f) { f.color = clRed; }));
    EXPECT_TRUE(differs([](RptFont& f) { f.SetSize(10); }));
    EXPECT_TRUE(differs([](RptFont& f) { f.SetStyle(fsUnderline, true); }));
    // Face names compare exactly, so a trailing space counts as a different font.
    EXPECT_TRUE(differs([](RptFont& f) { f.face = QStringLiteral("宋体 "); }));
}
