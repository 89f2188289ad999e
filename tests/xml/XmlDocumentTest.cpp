/*
 * Tests the XML document layer: attribute order and typed values, how white space and carriage
 * returns survive parsing and serialising, which texts LoadXML refuses, and exact and
 * letter-case-blind lookups. Further tests check that very deep nesting loads and writes, that
 * characters XML 1.0 cannot hold make SetText and SetAttr throw an Error naming the decoded place
 * and code point, and that IsWellFormed and LoadText throw once a text has more elements and
 * attributes than their bound.
 */
#include "xml/XmlDocument.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "xml/WellFormed.h"

#include <QList>
#include <gtest/gtest.h>

using namespace vevezo;
using namespace vevezo::xml;

// Doubles are written without a fraction when whole, booleans as -1 and 0, and in values only <, &
// and the double quote are escaped, while > stays.
TEST(XmlDocument, AttributesKeepFirstSetOrderAndTypedText) {
    Document doc;
    Node root = doc.CreateElement(QStringLiteral("BVReport"));
    SetAttr(root, "version", 2.2);
    SetAttr(root, "Title", QStringLiteral("月报 <&\">"));
    SetAttr(root, "PaperWidth", 2100);
    SetBoolAttr(root, "Flag", true);
    SetBoolAttr(root, "Off", false);
    SetAttr(root, "Big", qint64(2147483648LL));
    SetAttr(root, "version", 3.0); // replaced in place, not moved
    // 2147483648 is one past the largest 32-bit int, so the 64-bit value must be written in full.
    EXPECT_EQ(Serialize(root),
              QStringLiteral("<BVReport version=\"3\" Title=\"月报 &lt;&amp;&quot;>\" "
                             "PaperWidth=\"2100\" Flag=\"-1\" Off=\"0\" Big=\"2147483648\"/>"));
}

TEST(XmlDocument, ParsingKeepsWhiteSpaceAndSerialisesWithoutDeclaration) {
    Document doc;
    const QString text = QStringLiteral("<a x=\"1\">  <b>  two  words </b>\n<c/></a>");
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<?xml version=\"1.0\"?>") + text));
    const Node root = doc.Root();
    EXPECT_EQ(NodeName(root), QStringLiteral("a"));
    EXPECT_EQ(Text(Child(root, "b")), QStringLiteral("  two  words "));
    // The declaration read on load is not written back, so the root serialises to the text without
    // it.
    EXPECT_EQ(Serialize(root), text);
    // Text joins all descendant text in order: the two spaces before b, b's text, and the line
    // feed before c.
    EXPECT_EQ(Text(root), QStringLiteral("    two  words \n"));
}

TEST(XmlDocument, CarriageReturnsOfTextAndValuesSurviveWritingAndReading) {
    // A reader takes a carriage return written as it is for a line end; only references keep it.
    Document doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral(
        "<a v=\"x&#13;y\" w=\"p>q\"><!-- c\r\nd --><b>one&#13;two&#13;&#10;three</b><?pi a>b?>"
        "<![CDATA[<&>]]>end&#13;</a>")));
    // Parsing has already turned the raw CR LF in the comment into a line feed; carriage returns
    // that came from references are written as &#13; and line feeds are written raw.
    const QString written = Serialize(doc.Root());
    EXPECT_FALSE(written.contains(u'\r')) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("<!-- c\nd --><b>one&#13;two&#13;\nthree</b>")))
        << written.toStdString();
    Document again;
    ASSERT_TRUE(again.LoadXML(written));
    // Writing the reloaded tree gives the same text, so the form is stable after one round.
    EXPECT_EQ(Text(Child(again.Root(), "b")), QStringLiteral("one\rtwo\r\nthree"));
    EXPECT_EQ(AttrOr(again.Root(), "v"), QStringLiteral("x\ry"));
    EXPECT_EQ(Serialize(again.Root()), written);
}

// Bad input makes LoadXML return false rather than throw, and leaves no root; empty text fails
// too.
TEST(XmlDocument, MalformedTextFailsWithoutError) {
    Document doc;
    EXPECT_FALSE(doc.LoadXML(QStringLiteral("<a><b></a>")));
    EXPECT_FALSE(doc.Root());
    EXPECT_FALSE(doc.LoadXML(QString()));
}

TEST(XmlDocument, TextThatIsNotWellFormedXmlDoesNotLoad) {
    // Enough attributes that the check keeps a set of names rather than comparing each pair.
    QString many = QStringLiteral("<a");
    for (int i = 0; i < 40; ++i) {
        many += QStringLiteral(" n%1=\"%1\"").arg(i);
    }
    // The root exists exactly when LoadXML returns true. Duplicate attributes are caught at any
    // depth and distance; undefined entities, a bare ampersand, a second root or text after the
    // root, and a reference to U+0001 are refused; comments and processing instructions around the
    // root are allowed.
    const struct {
        QString text;
        bool loads;
    } cases[] = {
        {QStringLiteral("<a x=\"1\" y=\"1\"/>"), true},
        {QStringLiteral("<a x=\"1\" x=\"2\"/>"), false},
        {QStringLiteral("<a><b/><c><d y=\"1\" z=\"\" y=\"1\"/></c></a>"), false},
        {QStringLiteral("<a x=\"1\"/><!-- x --><b x=\"1\"/>"), false}, // two roots
        {many + QStringLiteral("/>"), true},
        {many + QStringLiteral(" n7=\"again\"/>"), false},
        {QStringLiteral("<a b=\"\" c=\"\" d=\"\" b=\"\"/>"), false},
        {QStringLiteral("<a>&nbsp;</a>"), false},
        {QStringLiteral("<a>fish & chips</a>"), false},
        {QStringLiteral("<a x=\"&\"/>"), false},
        {QStringLiteral("<a/><b/>"), false},
        {QStringLiteral("<a/>text after"), false},
        {QStringLiteral("<a>&#1;</a>"), false},
        {QStringLiteral("<a>&#x1F600;&amp;&lt;&#20013;</a>"), true},
        {QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><a>报表</a>"), true},
        {QStringLiteral("<!-- first --><?pi before?><a><!-- inside --><?pi x?></a><!-- last -->"),
         true},
    };
    for (const auto& c : cases) {
        xml::Document doc;
        EXPECT_EQ(doc.LoadXML(c.text), c.loads) << c.text.toStdString();
        EXPECT_EQ(static_cast<bool>(doc.Root()), c.loads) << c.text.toStdString();
    }
}

// SetText removes child elements along with text; an empty string leaves the element empty, so it
// is written in the short form.
TEST(XmlDocument, TextPutReplacesContentByOneTextNode) {
    Document doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<a>x<b>y</b>z</a>")));
    Node root = doc.Root();
    EXPECT_EQ(Text(root), QStringLiteral("xyz"));
    SetText(root, QStringLiteral("1 < 2"));
    EXPECT_EQ(Serialize(root), QStringLiteral("<a>1 &lt; 2</a>"));
    SetText(root, QString());
    EXPECT_EQ(Serialize(root), QStringLiteral("<a/>"));
}

// A text that does not parse appends nothing and returns false; a leading declaration is skipped
// and only the element is copied under root.
TEST(XmlDocument, AppendParsedTextCopiesFirstTopLevelNode) {
    Document doc;
    Node root = doc.CreateElement(QStringLiteral("r"));
    EXPECT_TRUE(AppendParsedText(root, QStringLiteral("<x a=\"1\"><y/></x>")));
    EXPECT_FALSE(AppendParsedText(root, QStringLiteral("<broken>")));
    EXPECT_TRUE(AppendParsedText(root, QStringLiteral("<?xml version=\"1.0\"?><z/>")));
    EXPECT_EQ(Serialize(root), QStringLiteral("<r><x a=\"1\"><y/></x><z/></r>"));
}

// Path, child and attribute lookups match names and values exactly; the NoCase variants ignore
// letter case. A missing step anywhere in a path gives a null node.
TEST(XmlDocument, LookupsExactAndLetterCaseBlind) {
    Document doc;
    ASSERT_TRUE(doc.LoadXML(
        QStringLiteral("<P><MetaData><Fields><Field Name=\"Amount\" Caption=\"金额\"/>"
                       "<Field Name=\"qty\"/></Fields></MetaData><DATA/><r k=\"Ab\" i=\"Ab\"/>"
                       "<r k=\"cd\" i=\"CD\"/></P>")));
    const Node root = doc.Root();
    const Node fields = ChildPath(root, "MetaData/Fields");
    ASSERT_TRUE(fields);
    EXPECT_FALSE(ChildPath(root, "MetaData/fields"));
    EXPECT_FALSE(ChildPath(root, "Nothing/Fields"));

    EXPECT_EQ(AttrOr(ChildWithAttr(fields, "Field", "Name", QStringLiteral("Amount")), "Caption"),
              QStringLiteral("金额"));
    EXPECT_FALSE(ChildWithAttr(fields, "Field", "Name", QStringLiteral("amount")));
    EXPECT_TRUE(ChildWithAttrNoCase(fields, "Field", "Name", QStringLiteral("AMOUNT")));
    EXPECT_TRUE(ChildWithAttrNoCase(fields, "Field", "Name", QStringLiteral("Qty")));

    EXPECT_FALSE(Child(root, "Data"));
    EXPECT_EQ(NodeName(ChildNoCase(root, QStringLiteral("data"))), QStringLiteral("DATA"));
    EXPECT_EQ(AttrOr(ChildWithAttrNoCase(root, "r", "k", QStringLiteral("CD")), "i"),
              QStringLiteral("CD"));
    EXPECT_FALSE(ChildWithAttr(root, "r", "i", QStringLiteral("cd")));

    const Node field = Child(fields, "Field");
    EXPECT_EQ(AttrNoCase(field, QStringLiteral("caption")), QStringLiteral("金额"));
    EXPECT_FALSE(Attr(field, "caption"));
    EXPECT_FALSE(AttrNoCase(field, QStringLiteral("missing")));
    // Children counts only elements of that name; ChildElements counts all four element children
    // of P: MetaData, DATA and both r.
    EXPECT_EQ(Children(fields, "Field").size(), 2u);
    EXPECT_EQ(ChildElements(root).size(), 4u);
}

// Loading, collecting text and serialising all walk 200,000 levels; the equal serialised size
// shows that nothing was added or lost on the way out.
TEST(XmlDocument, DeepNestingDoesNotExhaustTheStack) {
    const int depth = 200000;
    QString text;
    // Each level adds 3 characters opening and 4 closing, 7 in all, plus the x.
    text.reserve(depth * 7 + 10);
    for (int i = 0; i < depth; ++i) {
        text += QStringLiteral("<a>");
    }
    text += QStringLiteral("x");
    for (int i = 0; i < depth; ++i) {
        text += QStringLiteral("</a>");
    }
    Document doc;
    ASSERT_TRUE(doc.LoadXML(text));
    EXPECT_EQ(Text(doc.Root()), QStringLiteral("x"));
    EXPECT_EQ(Serialize(doc.Root()).size(), text.size());
}

TEST(XmlDocument, WhatIsWrittenAlwaysReadsBackOrIsRefused) {
    // Every character below U+0020, the two noncharacters of the basic plane and a lone
    // surrogate, each inside a value and a text: XML 1.0 holds only tab, line feed and carriage
    // return of them. A NUL must not cut the value short either.
    QList<char16_t> characters;
    for (char16_t c = 0; c < 0x20; ++c) {
        characters << c;
    }
    characters << 0xD800 << 0xDC00 << 0xFFFE << 0xFFFF << 0x20 << 0xFFFD;
    for (const char16_t c : characters) {
        const QString value = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
        // Of the characters tested, only tab, line feed, carriage return, space and U+FFFD are
        // allowed; the rest must make both setters throw.
        const bool fits = c == u'\t' || c == u'\n' || c == u'\r' || c == 0x20 || c == 0xFFFD;
        // Four upper-case hex digits, as in the U+ code of the message: character 1 gives 0001.
        const QString code = QStringLiteral("%1").arg(int(c), 4, 16, QLatin1Char('0')).toUpper();
        Document doc;
        Node root = doc.CreateElement(QStringLiteral("Line_x0020_total"));
        for (const bool asText : {false, true}) {
            try {
                if (asText) {
                    SetText(root, value);
                } else {
                    SetAttr(root, "_x4EF7_值", value);
                }
                EXPECT_TRUE(fits) << code.toStdString() << " was written";
            } catch (const Error& e) {
                EXPECT_FALSE(fits) << code.toStdString() << " was refused";
                // The message shows names decoded: the element alone for text, the element and
                // then the attribute for a value.
                const QString where =
                    asText ? QStringLiteral("Line total") : QStringLiteral("Line total 的 价值");
                EXPECT_EQ(e.text(),
                          QStringLiteral("%1 中含有 XML 不能保存的字符 U+%2。").arg(where, code));
            }
        }
        // A refused character leaves nothing to read back; an accepted one must come back
        // unchanged in both the attribute and the text, carriage return included.
        if (!fits) {
            continue;
        }
        Document back;
        ASSERT_TRUE(back.LoadXML(Serialize(root))) << code.toStdString();
        EXPECT_EQ(Attr(back.Root(), "_x4EF7_值"), value) << code.toStdString();
        EXPECT_EQ(Text(back.Root()), value) << code.toStdString();
    }
    // A pair of surrogates is one character beyond the basic plane, which XML holds.
    EXPECT_EQ(CharacterNotInXml(QStringLiteral("x\U0001F600y")), -1);
    // A lone high surrogate is reported at its own index, 0.
    EXPECT_EQ(CharacterNotInXml(QString(QChar(0xDBFF))), 0);
}

TEST(XmlDocument, ATextOfMoreNodesThanTheBoundIsRefusedBeforeATreeIsBuilt) {
    // Elements and attributes count, whatever their nesting; a text at the bound is taken.
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"<a><i/><i/><i/></a>", true},         // 4 nodes
        {"<a><i x='1' y='2'/><i/></a>", true}, // 5
        {"<a><i x='1' y='2'/><i/><i/></a>", false},
        {"<a><b><c><d><e><f/></e></d></c></b></a>", false},
    };
    for (const auto& c : cases) {
        const QByteArray text(c.text);
        int faultLine = -1;
        try {
            // With a bound of 5, texts of 4 or 5 nodes are taken and 6 throw: the third case has
            // four elements and two attributes, and the fourth has six nested elements.
            EXPECT_TRUE(IsWellFormed(text.constData(), size_t(text.size()), faultLine, 5))
                << c.text;
            EXPECT_TRUE(c.taken) << c.text;
        } catch (const Error& e) {
            EXPECT_FALSE(c.taken) << c.text;
            EXPECT_EQ(e.text(), QStringLiteral("XML 内容的元素和属性超过了 5 个的上限。"));
        }
    }
    // The bound grows with a long text, a node for every 16 bytes.
    EXPECT_EQ(XmlNodeBound(100), kMaxXmlNodes);
    EXPECT_EQ(XmlNodeBound(16 * (kMaxXmlNodes + 5)), kMaxXmlNodes + 5);
    // Through a document, with the bound of every text.
    QByteArray many = "<a>";
    // kMaxXmlNodes children plus the root make one node over the fixed bound. At about 4 bytes per
    // child, the length-based bound stays near a quarter of that count, so LoadText throws and
    // leaves no root.
    many += QByteArray("<i/>").repeated(int(kMaxXmlNodes));
    many += "</a>";
    Document doc;
    EXPECT_THROW(doc.LoadText(many), Error);
    EXPECT_FALSE(doc.Root());
}
