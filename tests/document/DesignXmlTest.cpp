/*
 * Checks how TRptDesigner reads a BVReport design into its page model and writes it back. The
 * Design fixture loads a body inside a BVReport root with a fixed paper size and optional page
 * attributes, asserting success. Element casts one loaded element to a given type and gives null
 * for a wrong type or index. The tests cover exact round trips and defaults for missing or
 * malformed attributes. They also cover clamping of extreme numbers, element kinds chosen by tag
 * and ID, and the page state left after a failed load.
 */
#include "TestSupport.h"
#include "common/Error.h"
#include "document/RptDesigner.h"
#include "document/RptText.h"
#include "elements/RptImage.h"
#include "elements/RptRtf.h"
#include "fixtures/Fixture.h"
#include "table/RptTable.h"
#include "xml/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <climits>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A page reading designs written for it in the tests below.
struct Design : ::testing::Test {
    TRptDesigner page;

    // Each load replaces the whole page, so settings made before it do not carry over.
    void Load(const QString& body, const QString& pageAttributes = {}) {
        ASSERT_TRUE(page.LoadDesignXML(QStringLiteral("<BVReport PaperWidth=\"2100\" "
                                                      "PaperHeight=\"2970\" %1>%2</BVReport>")
                                           .arg(pageAttributes, body)));
    }
    template <typename T> T* Element(int index) {
        return qobject_cast<T*>(page.Elements().value(index));
    }
};

} // namespace

TEST_F(Design, EveryFeatureRoundTripsByteForByte) {
    // These fixtures are already in written form, so one load and one write must give the same
    // text.
    for (const char* name : {"full.xml", "minimal.xml", "pictures.xml"}) {
        const QString text = Fixture(name);
        ASSERT_TRUE(page.LoadDesignXML(text)) << name;
        EXPECT_EQ(page.GetDesignXML(), text) << name;
    }
}

TEST_F(Design, ExamplesLoadAndWriteStably) {
    const QDir dir(QStringLiteral(VEVEZO_EXAMPLES "/designs"));
    const QStringList files = dir.entryList({QStringLiteral("*.xml")});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // DecodeText turns the file's bytes into text before parsing.
        ASSERT_TRUE(page.LoadDesignXML(DecodeText(file.readAll()))) << name.toStdString();
        EXPECT_FALSE(page.Elements().isEmpty());
        // Example files need not be in written form, so only a second write is compared with the
        // first. Writing must settle after one pass.
        const QString written = page.GetDesignXML();
        TRptDesigner copy;
        ASSERT_TRUE(copy.LoadDesignXML(written));
        EXPECT_EQ(copy.GetDesignXML(), written) << name.toStdString();
    }
}

TEST_F(Design, FullDesignReadsIntoTheModel) {
    ASSERT_TRUE(page.LoadDesignXML(Fixture("full.xml")));
    EXPECT_EQ(page.Title(), QStringLiteral("销售月报"));
    EXPECT_EQ(page.Orientation(), PrinterOrientation::poLandscape);
    EXPECT_EQ(page.PageMergeMode(), TPageMergeMode::pmmCombine);
    EXPECT_EQ(page.PageMergeCount(), 4);
    EXPECT_EQ(page.PageMergeLine(), 0);
    EXPECT_EQ(page.Margins()->Bind(), 50);
    EXPECT_EQ(page.Margins()->BindPos(), TMarginBindPos::bpTop);
    EXPECT_TRUE(page.MainDocLarge());
    EXPECT_EQ(page.ScriptType(), langJScript);
    EXPECT_EQ(page.ScriptCode(), QStringLiteral("Sub Total()\n  Data = 1\nEnd Sub"));
    // A fresh load leaves the page unmodified.
    EXPECT_FALSE(page.Dirty());

    const QStringList names = [&] {
        QStringList list;
        for (const TRptElement* e : page.Elements()) {
            list << e->Name();
        }
        return list;
    }();
    EXPECT_EQ(names, (QStringList{"Header", "Title", "RptText1", "RptText2", "RptTable1", "RptRtf1",
                                  "RptImage1"}));
    // The table reads as a grid, the rich text as a document and the image as an image, and the
    // table is also the main element.
    EXPECT_EQ(TRptDesigner::ElementTypeOf(page.Elements()[4]), MotherType::mmGrid);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(page.Elements()[5]), MotherType::mmDoc);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(page.Elements()[6]), MotherType::mmImage);
    EXPECT_EQ(page.MainElement(), page.Elements()[4]);

    const auto* title = Element<TRptText>(1);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Text(), QStringLiteral("  销售月报 & 汇总\n第二行  "));
    EXPECT_EQ(title->Border(), 2);
    EXPECT_EQ(title->BorderStyle(), psDash);
    EXPECT_EQ(title->Color(), RGBColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(title->Alignment(), taRightJustify);
    EXPECT_EQ(title->VAlign(), tlTop);
    EXPECT_TRUE(title->Transparent() && title->Shadow() && title->ReadOnly());
    EXPECT_EQ(title->Font().face, QStringLiteral("黑体"));
    EXPECT_EQ(title->Font().size, 16);
    // Font style is a bit set with one bit per style enum value.
    EXPECT_EQ(title->Font().style, (1u << fsBold) | (1u << fsUnderline));

    const auto* bound = Element<TRptText>(2);
    EXPECT_EQ(bound->DataType(), 4098);
    EXPECT_EQ(bound->Format(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(bound->Padding(), 0);
    EXPECT_EQ(Element<TRptText>(3)->ScriptCode(), QStringLiteral("Sub Own()\nEnd Sub"));
    // Bounds combine the element's Left, Top, Width and Height.
    EXPECT_EQ(Element<TRptTable>(4)->Bounds(), QRect(20, 220, 600, 300));
}

TEST_F(Design, WrittenDesignLoadsToTheSameWriting) {
    page.SetPaperSize(2100, 2970);
    page.SetTitle(QStringLiteral("代码建立"));
    // Elements built in code are named through MakeElementName and added with their kind.
    auto* text = new TRptText(&page);
    text->setObjectName(page.MakeElementName(QStringLiteral("TRptText")));
    // The markup characters, quotes and trailing line break must be escaped on writing and come
    // back unchanged.
    text->SetText(QStringLiteral("a <b> & \"c\"\n"));
    text->SetDataType(3);
    text->SetDataField(QStringLiteral("Orders.Amount"));
    text->SetFormatType(2);
    text->SetFormat(QStringLiteral("0.00;(0.00)"));
    text->SetAlign(TAlign::alBottom);
    page.AddElement(text, MotherType::mmText);
    auto* table = new TRptTable(&page);
    table->setObjectName(QStringLiteral("Grid"));
    table->SetMainFlag(true);
    table->SetGeometry(10, 30, 301, 80);
    table->CreateGrid(2, 3);
    page.AddElement(table, MotherType::mmGrid);
    // The script holds a less-than sign that writing must escape, and the code still appears as
    // plain text inside its Code element.
    page.SetScript(langVBScript, QStringLiteral("function f() { return 1 < 2; }"));

    const QString written = page.GetDesignXML();
    TRptDesigner copy;
    ASSERT_TRUE(copy.LoadDesignXML(written));
    EXPECT_EQ(copy.GetDesignXML(), written);
    EXPECT_TRUE(written.contains(QStringLiteral("<Script><Code Index=\"0\">function f()")));
    EXPECT_EQ(qobject_cast<TRptText*>(copy.Elements()[0])->Text(), text->Text());
    // The main flag set on the table survives, and the elements keep their order.
    EXPECT_TRUE(copy.Elements()[1]->IsMain());
}

TEST_F(Design, MergeSettingsFallBackToTheirDefaults) {
    page.SetPageMergeCount(6);
    page.SetPageMergeLine(0);
    page.SetPageMergeMode(TPageMergeMode::pmmCopy);
    page.SetOrientation(PrinterOrientation::poLandscape);
    // A design with no merge, orientation or paper attributes resets them to their defaults, not
    // to the values set above.
    Load({});
    EXPECT_EQ(page.PageMergeCount(), 2);
    EXPECT_EQ(page.PageMergeLine(), 1);
    EXPECT_EQ(page.PageMergeMode(), TPageMergeMode::pmmNone);
    EXPECT_EQ(page.Orientation(), PrinterOrientation::poPortrait);

    // Malformed values give the defaults too.
    Load({}, QStringLiteral("PageMergeCount=\"many\" Orientation=\"x\" MainDocLarge=\"?\""));
    EXPECT_EQ(page.PageMergeCount(), 2);
    // An unreadable MainDocLarge gives false.
    EXPECT_FALSE(page.MainDocLarge());

    const struct {
        int count;
        int line;
        bool countWritten;
        bool lineWritten;
    } cases[] = {{1, 1, false, false}, {2, 0, false, true}, {3, 2, true, true}};
    for (const auto& c : cases) {
        page.SetPageMergeCount(c.count);
        page.SetPageMergeLine(c.line);
        const QString written = page.GetDesignXML();
        EXPECT_EQ(written.contains(QStringLiteral("PageMergeCount=")), c.countWritten) << c.count;
        EXPECT_EQ(written.contains(QStringLiteral("PageMergeLine=")), c.lineWritten) << c.line;
    }
    page.SetPageMergeCount(1);
    TRptDesigner copy;
    ASSERT_TRUE(copy.LoadDesignXML(page.GetDesignXML()));
    EXPECT_EQ(copy.PageMergeCount(), 2);
}

TEST_F(Design, MarginThatDoesNotFitIsIgnored) {
    // The paper is 2100 wide, and a left margin of 2000 is not taken, leaving 317. The top margin
    // of 300 is taken.
    Load({}, QStringLiteral("LeftMargin=\"2000\" TopMargin=\"300\""));
    EXPECT_EQ(page.Margins()->LeftMargin(), 317);
    EXPECT_EQ(page.Margins()->TopMargin(), 300);
}

TEST_F(Design, MarginsThatFitTogetherSurviveAReload) {
    // 1800 + 100 = 1900 fits the width of 2100 and 2800 + 100 = 2900 fits the height of 2970, so
    // all four margins are kept and written.
    Load({}, QStringLiteral("LeftMargin=\"1800\" RightMargin=\"100\" TopMargin=\"2800\" "
                            "BottomMargin=\"100\""));
    EXPECT_EQ(page.Margins()->LeftMargin(), 1800);
    EXPECT_EQ(page.Margins()->RightMargin(), 100);
    EXPECT_EQ(page.Margins()->TopMargin(), 2800);
    EXPECT_EQ(page.Margins()->BottomMargin(), 100);
    TRptDesigner copy;
    ASSERT_TRUE(copy.LoadDesignXML(page.GetDesignXML()));
    EXPECT_EQ(copy.GetDesignXML(), page.GetDesignXML());
}

TEST_F(Design, DivBecomesRichTextByItsId) {
    // An ID containing RptRtf anywhere makes a rich text element, so MyRptRtfBox counts. A div
    // with no ID or an empty one becomes a text element with a generated name.
    Load(QStringLiteral("<div ID=\"RptRtf3\"/><div ID=\"MyRptRtfBox\"/><div/><div ID=\"\"/>"
                        "<div ID=\"rptrtf9\"/>"));
    const auto& e = page.Elements();
    ASSERT_EQ(e.size(), 5);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(e[0]), MotherType::mmDoc);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(e[1]), MotherType::mmDoc);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(e[2]), MotherType::mmText);
    EXPECT_EQ(e[2]->Name(), QStringLiteral("RptText1"));
    EXPECT_EQ(e[3]->Name(), QStringLiteral("RptText2"));
    EXPECT_EQ(TRptDesigner::ElementTypeOf(e[4]), MotherType::mmText); // "RptRtf" is matched exactly
}

TEST_F(Design, RepeatedIdsGetFreshNames) {
    // IDs are compared without letter case, so box repeats Box and the second element is renamed.
    Load(QStringLiteral("<div ID=\"Box\"/><div ID=\"box\"/>"));
    EXPECT_EQ(page.Elements()[0]->Name(), QStringLiteral("Box"));
    EXPECT_EQ(page.Elements()[1]->Name(), QStringLiteral("RptText1"));
}

TEST_F(Design, OnlyTheFirstMainElementKeepsItsFlag) {
    // IsMain values of -1 and 1 both set the flag. Only the first element keeps it, a later rich
    // text element included, and the written design names it once.
    Load(QStringLiteral("<table ID=\"A\" IsMain=\"-1\"/><table ID=\"B\" IsMain=\"1\"/>"
                        "<div ID=\"RptRtf1\" IsMain=\"-1\"/>"));
    EXPECT_TRUE(page.Elements()[0]->IsMain());
    EXPECT_FALSE(page.Elements()[1]->IsMain());
    EXPECT_FALSE(page.Elements()[2]->IsMain());
    EXPECT_EQ(page.MainElement(), page.Elements()[0]);
    const QString written = page.GetDesignXML();
    EXPECT_EQ(written.count(QStringLiteral("IsMain")), 1);
}

TEST_F(Design, TagsIgnoreLetterCaseAttributesDoNot) {
    // The span is dropped, which leaves four elements. The lowercase left is ignored so Left stays
    // 0, while Top is read.
    Load(QStringLiteral("<TABLE ID=\"T1\"/><Table ID=\"T2\"/><DIV ID=\"X\" left=\"50\" Top=\"7\"/>"
                        "<IMG ID=\"I\"/><span ID=\"S\"/><script><Code>x</Code></script>"));
    ASSERT_EQ(page.Elements().size(), 4);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(page.Elements()[0]), MotherType::mmGrid);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(page.Elements()[1]), MotherType::mmGrid);
    EXPECT_EQ(page.Elements()[2]->Left(), 0);
    EXPECT_EQ(page.Elements()[2]->Top(), 7);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(page.Elements()[3]), MotherType::mmImage);
    EXPECT_TRUE(page.ScriptCode().isEmpty()); // "script" is not "Script"
    // Kept elements are written with their own tag.
    EXPECT_TRUE(page.GetDesignXML().contains(QStringLiteral("<table ID=\"T1\"")));
}

TEST_F(Design, RootMustBeBVReportExactly) {
    Load(QStringLiteral("<div ID=\"Keep\"/>"), QStringLiteral("Title=\"before\""));
    // These fail on a root in the wrong letter case, another root, unclosed XML, empty text and no
    // XML at all. Each failure leaves the previously loaded title and element in place.
    for (const char* text : {"<bvreport/>", "<Other/>", "<BVReport>", "", "plain text"}) {
        EXPECT_FALSE(page.LoadDesignXML(QString::fromUtf8(text))) << text;
    }
    EXPECT_EQ(page.Title(), QStringLiteral("before"));
    ASSERT_EQ(page.Elements().size(), 1);
    EXPECT_EQ(page.Elements()[0]->Name(), QStringLiteral("Keep"));
}

TEST_F(Design, FileVersionComesFromTheDesign) {
    const struct {
        const char* attributes;
        double version;
    } cases[] = {
        {"version=\"3.0\"", 3.0}, {"version=\"2.2\"", 2.2}, {"", 2.2}, {"version=\"new\"", 2.2}};
    for (const auto& c : cases) {
        Load({}, QString::fromUtf8(c.attributes));
        EXPECT_DOUBLE_EQ(page.FileVersion(), c.version) << c.attributes;
        EXPECT_TRUE(page.GetDesignXML().startsWith(QStringLiteral("<BVReport version=\"2.2\"")));
    }
}

TEST_F(Design, ColoursReadInEveryForm) {
    // One colour comes from four forms. Both #0000FF and 255 give clRed and $FF0000 gives clBlue,
    // so both hex forms keep the stored number's byte order rather than HTML's.
    Load(QStringLiteral("<div ID=\"A\" BgColor=\"#0000FF\" BorderColor=\"clRed\" "
                        "BorderColorDark=\"255\" BorderColorLight=\"$FF0000\"/>"));
    const auto* a = Element<TRptText>(0);
    EXPECT_EQ(a->Color(), clRed);
    EXPECT_EQ(a->BorderColor(), clRed);
    EXPECT_EQ(a->BorderColorDark(), clRed);
    EXPECT_EQ(a->BorderColorLight(), clBlue);
}

TEST_F(Design, MalformedNumbersAndColoursAbortTheLoad) {
    const struct {
        const char* body;
        const char* attributes;
        // Page attributes are read before any element, so their failures keep no element. An
        // element failure keeps the elements read so far, the failing one included. PaperConst
        // must lie in 0 to 65535, so A4, 65536 and -1 throw.
        int elementsKept;
    } cases[] = {
        {"<div ID=\"A\"/><div ID=\"B\" BgColor=\"#GG0000\"/><div ID=\"C\"/>", "", 2},
        {"<div ID=\"A\" Left=\"1.5\"/>", "", 1},
        {"<div ID=\"A\" Border=\"\"/>", "", 1},
        {"<div ID=\"A\"><Font AbsoluteSize=\"big\"/></div>", "", 1},
        {"<table ID=\"T\" AbsoluteTop=\"x\"/>", "", 1},
        {"<div ID=\"A\"/>", "PaperConst=\"A4\"", 0},
        {"<div ID=\"A\"/>", "TopMargin=\"\"", 0},
        {"<div ID=\"A\"/>", "PaperConst=\"65536\"", 0},
        {"<div ID=\"A\"/>", "PaperConst=\"-1\"", 0},
    };
    for (const auto& c : cases) {
        // The spy is set up per case because a failed load must not report the page dirty.
        QSignalSpy dirty(&page, &TRptDesigner::OnReportDirty);
        EXPECT_THROW(page.LoadDesignXML(
                         QStringLiteral("<BVReport PaperWidth=\"2100\" "
                                        "PaperHeight=\"2970\" %1>%2</BVReport>")
                             .arg(QString::fromUtf8(c.attributes), QString::fromUtf8(c.body))),
                     ConvertError)
            << c.body;
        EXPECT_EQ(page.Elements().size(), c.elementsKept) << c.body;
        // After the throw, the update lock is released and the page is enabled and visible again.
        EXPECT_EQ(page.UpdateLock(), 0) << c.body;
        EXPECT_TRUE(page.Enabled() && page.Visible()) << c.body;
        EXPECT_EQ(dirty.count(), 0) << c.body;
    }
}

TEST_F(Design, DefaultFontKeepsTheTextInTheElement) {
    page.SetPaperSize(2100, 2970);
    auto* text = new TRptText(&page);
    text->setObjectName(QStringLiteral("RptText1"));
    text->SetText(QStringLiteral("合计"));
    page.AddElement(text, MotherType::mmText);
    // With the default font, the text is written straight inside the div. Changing only the colour
    // wraps it in a Font element carrying every font attribute.
    EXPECT_TRUE(page.GetDesignXML().contains(QStringLiteral("Padding=\"1\">合计</div>")));

    RptFont red = text->Font();
    red.color = clRed;
    text->SetFont(red);
    EXPECT_TRUE(page.GetDesignXML().contains(
        QStringLiteral("Padding=\"1\"><Font Face=\"宋体\" AbsoluteSize=\"9\" Height=\"-12\" "
                       "Charset=\"134\" Color=\"#0000FF\">合计</Font></div>")));
}

TEST_F(Design, TextBorderAndFormatRules) {
    // Border 4 reads as 3, and Borders 1, 0 and -5 all read as 0. Even so, A is written back with
    // Border="1".
    Load(QStringLiteral("<div ID=\"A\" Border=\"1\"/><div ID=\"B\" Border=\"0\"/>"
                        "<div ID=\"C\" Border=\"-5\"/><div ID=\"D\" Border=\"4\"/>"
                        "<div ID=\"E\" FormatType=\"1\" Format=\"0.00\"/>"
                        "<div ID=\"F\" FormatType=\"2\" Format=\"0.00\"/>"
                        "<div ID=\"G\" Format=\"0.00\"/><div ID=\"H\" Align=\"LEFT\" "
                        "VAlign=\"middle\" Transparent=\"7\" Borders=\"\"/>"));
    const int borders[] = {0, 0, 0, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Element<TRptText>(i)->Border(), borders[i]) << i;
    }
    // With format type 1 the format is read but not written, with type 2 it is also written, and
    // without a type it is not read.
    EXPECT_EQ(Element<TRptText>(4)->Format(), QStringLiteral("0.00"));
    EXPECT_TRUE(Element<TRptText>(6)->Format().isEmpty()); // read only with a format type
    // Align and VAlign words match without letter case, middle means centre, a Transparent of 7
    // counts as true and an empty Borders is accepted.
    const auto* h = Element<TRptText>(7);
    EXPECT_EQ(h->Alignment(), taLeftJustify);
    EXPECT_EQ(h->VAlign(), tlCenter);
    EXPECT_TRUE(h->Transparent());

    const QString written = page.GetDesignXML();
    // Unset geometry is written as the defaults 0, 0, 100 and 20.
    EXPECT_TRUE(written.contains(QStringLiteral("<div ID=\"A\" Left=\"0\" Top=\"0\" Width=\"100\" "
                                                "Height=\"20\" Border=\"1\" ")));
    EXPECT_TRUE(written.contains(QStringLiteral("Padding=\"1\" FormatType=\"1\"/>")));
    EXPECT_TRUE(written.contains(QStringLiteral("FormatType=\"2\" Format=\"0.00\"/>")));
}

TEST_F(Design, ElementWithoutAttributesReadsOnlyTextAndFont) {
    // A div with no attributes still reads its text and font, and gets a generated name and the
    // default bounds.
    Load(QStringLiteral("<div>纯文本<Font Face=\"Arial\"/></div>"));
    const auto* e = Element<TRptText>(0);
    EXPECT_EQ(e->Name(), QStringLiteral("RptText1"));
    EXPECT_EQ(e->Text(), QStringLiteral("纯文本"));
    EXPECT_EQ(e->Font().face, QStringLiteral("Arial"));
    EXPECT_EQ(e->Bounds(), QRect(0, 0, 100, 20));
}

TEST_F(Design, DataTypeFromTheFileLeavesReadOnlyAlone) {
    // A data type read from the file leaves ReadOnly false. SetDataType sets ReadOnly for 1 and
    // clears it for 0.
    Load(QStringLiteral("<div ID=\"A\" DataType=\"1\"/>"));
    EXPECT_FALSE(Element<TRptText>(0)->ReadOnly());
    Element<TRptText>(0)->SetDataType(1);
    EXPECT_TRUE(Element<TRptText>(0)->ReadOnly());
    Element<TRptText>(0)->SetDataType(0);
    EXPECT_FALSE(Element<TRptText>(0)->ReadOnly());
}

TEST_F(Design, ScriptTakesTheFirstCode) {
    // Only the first Code is read, with its ScriptType. An empty Script gives type 0 and no code,
    // and nothing about Script is written.
    Load(QStringLiteral("<Script><Code ScriptType=\"2\">one</Code><Code>two</Code></Script>"));
    EXPECT_EQ(page.ScriptType(), 2);
    EXPECT_EQ(page.ScriptCode(), QStringLiteral("one"));
    Load(QStringLiteral("<Script/>"));
    EXPECT_EQ(page.ScriptType(), 0);
    EXPECT_TRUE(page.ScriptCode().isEmpty());
    EXPECT_FALSE(page.GetDesignXML().contains(QStringLiteral("Script")));
}

TEST_F(Design, ExtremeGeometryIsClampedAndStableThroughSaveAndLoad) {
    Load(QStringLiteral(
             "<div ID=\"A\" Left=\"2147483647\" Top=\"-2147483648\" Width=\"-2147483648\" "
             "Height=\"2147483647\" Border=\"2147483647\" BorderWidth=\"-5\" "
             "Padding=\"-2147483648\"><Font AbsoluteSize=\"-2147483648\">x</Font></div>"
             "<div ID=\"B\" Border=\"-2147483648\" Padding=\"2147483647\">"
             "<Font AbsoluteSize=\"2147483647\">y</Font></div>"
             "<div ID=\"T1\" AlignPos=\"1\" Height=\"2147483647\"/>"
             "<div ID=\"T2\" AlignPos=\"1\" Height=\"2147483647\"/>"
             "<div ID=\"L1\" AlignPos=\"3\" Left=\"5\" Width=\"-1\"/>"
             "<div ID=\"L2\" AlignPos=\"3\" Left=\"9\" Width=\"-1\"/>"),
         QStringLiteral("PaperConst=\"65535\" PageMergeLine=\"257\""));
    const auto* a = Element<TRptText>(0);
    const auto* b = Element<TRptText>(1);
    ASSERT_TRUE(a && b);
    // Geometry, border and padding clamp to plus or minus 1000000, border width to at least 0 and
    // font size to plus or minus 16384. PaperConst 65535 is the largest value accepted.
    EXPECT_EQ(a->Bounds(), QRect(1000000, -1000000, 0, 1000000));
    EXPECT_EQ(a->Border(), 1000000);
    EXPECT_EQ(a->BorderWidth(), 0);
    EXPECT_EQ(a->Padding(), -1000000);
    EXPECT_EQ(a->Font().size, -16384);
    EXPECT_EQ(b->Border(), 0);
    EXPECT_EQ(b->Padding(), 1000000);
    EXPECT_EQ(b->Font().size, 16384);
    EXPECT_EQ(page.PaperConst(), 65535);
    EXPECT_EQ(page.PageMergeLine(), 1); // beyond its byte: the default
    // Docked elements far beyond the paper stay within the bounds of design geometry.
    for (int i = 2; i < page.Elements().size(); ++i) {
        const QRect r = page.Elements()[i]->Bounds();
        // The sum is taken in 64 bits so that the check itself cannot overflow.
        EXPECT_LE(qAbs(qint64(r.top()) + r.height()), 2000000) << i;
    }
    const QString written = page.GetDesignXML();
    TRptDesigner again;
    ASSERT_TRUE(again.LoadDesignXML(written));
    EXPECT_EQ(again.GetDesignXML(), written);
    QStringList before;
    QStringList after;
    // Each name is paired with its Left, so any change in the order or position of the left-docked
    // pair shows.
    for (int i = 0; i < page.Elements().size(); ++i) {
        before << page.Elements()[i]->Name() + QLatin1Char('@') +
                      QString::number(page.Elements()[i]->Left());
        after << again.Elements()[i]->Name() + QLatin1Char('@') +
                     QString::number(again.Elements()[i]->Left());
    }
    EXPECT_EQ(after, before); // the left-docked pair keeps its order
}

TEST_F(Design, DockedEmptyElementsKeepTheirPlaceThroughSaveAndLoad) {
    // An empty element docked before another shares its near edge; read again, it must still
    // come first (found by fuzzing: the pair swapped on every save and load).
    const struct {
        int align;
        const char* far; // puts the sized element after the empty one
        const char* empty;
    } cases[] = {
        {1, "Top=\"5000\"", "Height=\"0\""},
        {2, "Top=\"-5000\"", "Height=\"0\""},
        {3, "Left=\"5000\"", "Width=\"0\""},
        {4, "Left=\"-5000\"", "Width=\"0\""},
    };
    for (const auto& c : cases) {
        // Each case docks the sized element far out on one side and an empty element on the same
        // side. After a reload, the first element's bounds must not change.
        Load(QStringLiteral("<div ID=\"Sized\" AlignPos=\"%1\" %2/><div ID=\"Empty\" "
                            "AlignPos=\"%1\" %3/>")
                 .arg(c.align)
                 .arg(QLatin1String(c.far), QLatin1String(c.empty)));
        const QString written = page.GetDesignXML();
        TRptDesigner again;
        ASSERT_TRUE(again.LoadDesignXML(written)) << c.align;
        EXPECT_EQ(again.GetDesignXML(), written) << c.align;
        EXPECT_EQ(again.Elements()[0]->Bounds(), page.Elements()[0]->Bounds()) << c.align;
    }
}

TEST(PaperBounds, PaperBeyondItsBoundIsTakenAsTheBound) {
    TRptDesigner page;
    ASSERT_TRUE(page.LoadDesignXML(
        QStringLiteral("<BVReport PaperWidth=\"2147483647\" PaperHeight=\"-2147483648\"/>")));
    // 2147483647 clamps to 1000000 and a negative height to 0. A number beyond 32 bits is
    // malformed and throws instead of clamping, and SetPaperSize clamps the same way.
    EXPECT_EQ(page.PaperWidth(), 1000000);
    EXPECT_EQ(page.PaperHeight(), 0);
    EXPECT_THROW(page.LoadDesignXML(QStringLiteral("<BVReport PaperWidth=\"99999999999\"/>")),
                 ConvertError); // beyond 32 bits: malformed
    page.SetPaperSize(INT_MIN, INT_MAX);
    EXPECT_EQ(page.PaperWidth(), 0);
    EXPECT_EQ(page.PaperHeight(), 1000000);
}

TEST_F(Design, CommentsAndInstructionsInsideKeptElementsComeBack) {
    Load(QStringLiteral("<div ID=\"RptRtf1\" Left=\"1\" Top=\"2\" Width=\"3\" Height=\"4\">"
                        "<!-- 合计行 --><?layout keep?>{\\rtf1 x}</div>"));
    // Inside a kept rich text element, a comment and a processing instruction are written back in
    // place, before the text.
    EXPECT_TRUE(page.GetDesignXML().contains(
        QStringLiteral("<!-- 合计行 --><?layout keep?>{\\rtf1 x}</div>")));
}
