/*
 * Checks how a report design reads a table element from markup and writes it back. The fixture
 * wraps table markup in a report root and loads it into a designer page. It then returns the
 * page's first element as a table, so each test works on what the reader built. The tests cover a
 * byte-exact round trip and the defaults a new table writes. They also cover how attributes, names
 * and numbers are parsed, how widths are derived and scaled, how broken grids are mended, and
 * which designs are refused with an Error.
 */
#include "TestSupport.h"
#include "canvas/CanvasTypes.h"
#include "common/Error.h"
#include "document/RptDesigner.h"
#include "fixtures/Fixture.h"
#include "table/GridViews.h"
#include "table/RptTable.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A page holding one table read from the markup of its entry.
struct TableXml : ::testing::Test {
    // The designer each test loads into; a table read from markup shows up in its element list.
    TRptDesigner page;

    // A failed load fails the test and prints the markup, but the method still returns. It returns
    // null when the page holds no element, and qobject_cast also gives null when the first element
    // is not a table, so callers assert non-null first.
    TRptTable* Load(const QString& table) {
        const QString design =
            QStringLiteral("<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\">%1</BVReport>")
                .arg(table);
        EXPECT_TRUE(page.LoadDesignXML(design)) << table.toStdString();
        return page.Elements().isEmpty() ? nullptr
                                         : qobject_cast<TRptTable*>(page.Elements().front());
    }
    // A table of three columns 50 wide and the rows given.
    TRptTable* Grid(const QString& attributes, const QString& rows) {
        // QString::arg with two strings fills %1 and %2 in one pass, so a percent sign inside the
        // attributes is never taken for the rows' placeholder.
        return Load(QStringLiteral("<table ID=\"T\" %1><ColGroup Count=\"3\" Col1=\"50\" "
                                   "Col2=\"50\" Col3=\"50\"/>%2</table>")
                        .arg(attributes, rows));
    }
    // The index counts entries in the row's own cell list, not columns; once cells are dropped or
    // spans cover columns, index and Col can differ.
    const TRptTD& Cell(TRptTable* table, int row, int index) {
        return *table->Rows().at(row)->Cells().at(index);
    }
};

} // namespace

TEST_F(TableXml, EveryFieldRoundTripsByteForByte) {
    const QString text = Fixture("table.xml");
    ASSERT_TRUE(page.LoadDesignXML(text));
    // The fixture text must come back unchanged, character for character, before its fields are
    // checked.
    EXPECT_EQ(page.GetDesignXML(), text);

    auto* table = qobject_cast<TRptTable*>(page.Elements().front());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Border(), 1);
    EXPECT_EQ(table->PageStyle(), 3);
    EXPECT_EQ(table->ColumnWidths(), (std::vector<int>{90, 100, 96}));
    EXPECT_EQ(RowTypes(*table), (QList{EnumGridRowType::rtNormal, EnumGridRowType::rtLoopData,
                                       EnumGridRowType::rtLoopAgg}));
    const TRptTD& spanning = Cell(table, 0, 1);
    EXPECT_EQ(spanning.rowSpan, 2);
    EXPECT_EQ(spanning.noBorders, 5);
    EXPECT_EQ(spanning.borderWidth[3], 3);
    const TRptTD& red = Cell(table, 1, 1);
    EXPECT_EQ(red.text, QStringLiteral("红"));
    ASSERT_TRUE(red.OwnFont().has_value());
    EXPECT_EQ(red.OwnFont()->color, clRed);
    EXPECT_EQ(red.scriptCode, QStringLiteral("Sub P()\r\nEnd Sub"));
    EXPECT_FALSE(red.imageStretch);
    EXPECT_TRUE(Cell(table, 1, 0).MergeRow());
    // A bound cell keeps a font of its own though it has no text to carry it.
    const TRptTD& total = Cell(table, 2, 1);
    EXPECT_TRUE(total.text.isEmpty());
    ASSERT_TRUE(total.OwnFont().has_value());
    EXPECT_EQ(total.OwnFont()->color, clRed);
}

// A table built in code writes every default: border and its three colors, spacing, padding,
// columns of 50, a row height of 20, and cells carrying only their column. Its width of 103 is the
// columns' 100 plus 3, the same margin ContentScalesItsColumnsToTheTablesWidth relies on.
TEST_F(TableXml, ANewTableWritesItsDefaults) {
    auto* table = new TRptTable(&page);
    table->setObjectName(QStringLiteral("T"));
    table->SetGeometry(0, 0, 103, 40);
    table->CreateGrid(1, 2);
    page.AddElement(table, MotherType::mmGrid);
    const QString written = page.GetDesignXML();
    EXPECT_TRUE(written.contains(QStringLiteral(
        "<table ID=\"T\" AbsoluteLeft=\"0\" AbsoluteTop=\"0\" AbsoluteWidth=\"103\" "
        "AbsoluteHeight=\"40\" Border=\"2\" BorderColor=\"#808080\" BorderColorDark=\"#808080\" "
        "BorderColorLight=\"#C0C0C0\" CellSpacing=\"0\" CellPadding=\"1\"><ColGroup Count=\"2\" "
        "Col1=\"50\" Col2=\"50\"/><TR Height=\"20\"><TD Col=\"0\"/><TD Col=\"1\"/></TR></table>")))
        << written.toStdString();
}

TEST_F(TableXml, AttributesReadAsTheFileGivesThem) {
    struct Case {
        const char* attributes;
        int border;
        int pageStyle;
    };
    // The border cases fit the file value less one, never below zero: absent reads as 1, while 0,
    // 1 and -7 read as 0 and 4 reads as 3. PageStyle lists bit numbers, with or without brackets:
    // 0,1 sets bits 0 and 1 for 3, the 40 in 1,40 adds nothing, an empty value gives 0 and an
    // absent one the header bit.
    const Case cases[] = {
        {"", 1, 1 << gpsHeader},
        {"Border=\"0\"", 0, 1},
        {"Border=\"1\"", 0, 1},
        {"Border=\"-7\"", 0, 1},
        {"Border=\"4\"", 3, 1},
        {"PageStyle=\"\"", 1, 0},
        {"PageStyle=\"1\"", 1, 1 << gpsFooter},
        {"PageStyle=\"0,1\"", 1, 3},
        {"PageStyle=\"[0,1]\"", 1, 3},
        {"PageStyle=\"1,40\"", 1, 2},
    };
    for (const Case& c : cases) {
        TRptTable* table = Grid(QLatin1String(c.attributes), {});
        ASSERT_NE(table, nullptr) << c.attributes;
        EXPECT_EQ(table->Border(), c.border) << c.attributes;
        EXPECT_EQ(table->PageStyle(), c.pageStyle) << c.attributes;
    }
}

// Keywords match without regard to case (RIGHT, top, Middle, BOTTOM), but an Align of middle reads
// as left justify, not center. DataType 1 makes a cell read-only, and ImageStretch x still reads
// as true.
TEST_F(TableXml, CellsReadAlignmentsBindingsAndHeights) {
    TRptTable* table = Grid(
        {}, QStringLiteral("<TR><TD Col=\"0\" Align=\"RIGHT\" VAlign=\"top\" Height=\"33\"/>"
                           "<TD Col=\"1\" Align=\"middle\" VAlign=\"Middle\" DataType=\"1\"/>"
                           "<TD Col=\"2\" Align=\"center\" VAlign=\"BOTTOM\" ImageStretch=\"x\"/>"
                           "</TR><TR Height=\"12\"><TD Col=\"0\" Height=\"40\"/></TR>"
                           "<TR><TD Col=\"0\" RowSpan=\"2\" Height=\"50\"/></TR><TR/>"));
    // Heights traced: row 0 has none and takes 33 from its cell. Row 1's own 12 wins over its
    // cell's 40. Row 2's only cell spans two rows, so its 50 is passed over for 20, and the empty
    // row 3 gets 20.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Cell(table, 0, 0).align, taRightJustify);
    EXPECT_EQ(Cell(table, 0, 0).vAlign, tlTop);
    EXPECT_EQ(Cell(table, 0, 1).align, taLeftJustify);
    EXPECT_EQ(Cell(table, 0, 1).vAlign, tlCenter);
    EXPECT_TRUE(Cell(table, 0, 1).readOnly);
    EXPECT_EQ(Cell(table, 0, 2).align, taCenter);
    EXPECT_EQ(Cell(table, 0, 2).vAlign, tlBottom);
    EXPECT_TRUE(Cell(table, 0, 2).imageStretch);
    // A row's height: its own, else that of a cell without a row span, else 20.
    EXPECT_EQ(RowHeights(*table), (QList<int>{33, 12, 20, 20}));
}

TEST_F(TableXml, NamesInsideTheTableAreExact) {
    // The root is accepted as TABLE, but inside it lowercase colgroup, tr and td elements and
    // lowercase attributes are skipped. The later ColGroup gives one column whose col1 is ignored,
    // and the TD with a lowercase col still counts as a cell.
    TRptTable* table = Load(
        QStringLiteral("<TABLE ID=\"T\"><colgroup Count=\"2\"/><ColGroup Count=\"1\" col1=\"9\"/>"
                       "<tr/><TR><td Col=\"0\"/><TD col=\"0\"/></TR></TABLE>"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ColumnWidths(), std::vector<int>{2});
    ASSERT_EQ(table->RowCount(), 1);
    EXPECT_EQ(table->Rows()[0]->Cells().size(), 1u);
}

TEST_F(TableXml, ReadWidthIsTheColumnsTotal) {
    // Without a width of its own the table takes the columns' width: 2B + (n + 1)S + sum + 1.
    TRptTable* table = Grid(QStringLiteral("AbsoluteWidth=\"500\" Border=\"3\" CellSpacing=\"4\""),
                            QStringLiteral("<TR><TD Col=\"0\"/></TR>"));
    ASSERT_NE(table, nullptr);
    // Border 3 reads as 2, and three columns have four gaps: 2*2 + 4*4 + 150 + 1 = 171, whatever
    // AbsoluteWidth says.
    EXPECT_EQ(table->Width(), 2 * 2 + 4 * 4 + 150 + 1);

    // A table that has a width already scales its columns to it.
    table->SetXSLContent(
        QStringLiteral("<Table Border=\"1\" CellSpacing=\"0\"><ColGroup Count=\"2\" Col1=\"10\" "
                       "Col2=\"30\"/></Table>"));
    // Border 1 reads as 0 and spacing is 0, so 171 leaves 170 for the columns. The 10 and 30 scale
    // by 1:3 to 42 and 128, which again add up to 170, keeping GridWidth equal to Width.
    EXPECT_EQ(table->Width(), 171);
    EXPECT_EQ(table->ColumnWidths(), (std::vector<int>{42, 128}));
    EXPECT_EQ(table->GridWidth(), table->Width());
}

TEST_F(TableXml, ContentTextReadsBackAndBadTextChangesNothing) {
    TRptTable* table = Grid(QStringLiteral("CellPadding=\"4\""),
                            QStringLiteral("<TR><TD Col=\"0\" ColSpan=\"2\">a</TD></TR>"));
    ASSERT_NE(table, nullptr);
    // Content text opens with Table in capitals, unlike the page's own tag, and writes the default
    // row height 20 though the markup gave none.
    const QString content = table->XSLContent();
    EXPECT_TRUE(content.startsWith(QStringLiteral("<Table ID=\"T\" AbsoluteLeft=\"0\"")));
    EXPECT_TRUE(content.endsWith(QStringLiteral("<TR Height=\"20\"><TD Col=\"0\" ColSpan=\"2\">"
                                                "a</TD></TR></Table>")));

    // An unclosed tag, a padding that is not a number and a fractional column each get the whole
    // text rejected, leaving the content as it was; a valid text then replaces padding and columns
    // together.
    for (const char* bad :
         {"<Table", "<Table CellPadding=\"x\"/>", "<Table><TR><TD Col=\"1.5\"/></TR></Table>"}) {
        table->SetXSLContent(QLatin1String(bad));
        EXPECT_EQ(table->XSLContent(), content) << bad;
    }
    table->SetXSLContent(
        QStringLiteral("<Table CellPadding=\"7\"><ColGroup Count=\"1\"/></Table>"));
    EXPECT_EQ(table->CellPadding(), 7);
    EXPECT_EQ(table->ColumnCount(), 1);
}

TEST_F(TableXml, GridsBreakingTheRulesAreMendedOnRead) {
    // Cells beyond the columns, spans past the grid, overlapping cells and negative sizes.
    TRptTable* table = Load(QStringLiteral(
        "<table ID=\"T\"><ColGroup Count=\"3\" Col1=\"-5\" Col2=\"20\" Col3=\"20\"/>"
        "<TR Height=\"-3\"><TD Col=\"1\" ColSpan=\"9\" RowSpan=\"9\"/><TD Col=\"0\"/>"
        "<TD Col=\"7\"/></TR>"
        "<TR><TD Col=\"0\" ColSpan=\"3\"/><TD Col=\"2\"/></TR></table>"));
    // Row 0 traced: the cell at Col 7 lies past three columns and goes. The rest come back in
    // column order with Col 0 first, the 9 by 9 span is cut to 1 by 1, and the negative width and
    // height become 0.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ColumnWidths(), (std::vector<int>{0, 20, 20}));
    EXPECT_EQ(RowHeights(*table), (QList<int>{0, 20}));
    ASSERT_EQ(table->Rows()[0]->Cells().size(), 2u);
    EXPECT_EQ(Cell(table, 0, 0).col, 0);
    const TRptTD& wide = Cell(table, 0, 1);
    EXPECT_EQ(wide.colSpan, 1);
    EXPECT_EQ(wide.rowSpan, 1);
    // Row 1 keeps its first cell cut before the covered columns; the cell at a covered column
    // goes.
    ASSERT_EQ(table->Rows()[1]->Cells().size(), 1u);
    EXPECT_EQ(Cell(table, 1, 0).colSpan, 0);
}

TEST_F(TableXml, BadNumbersAndTooManyColumnsRefuseTheDesign) {
    // Each design is refused with an Error: 5000 columns exceed the limit, a count of x and a
    // spacing of 1e3 are not integers, a row type of one is not accepted, and a NoBorders of 70000
    // is refused.
    for (const char* bad :
         {"<table><ColGroup Count=\"5000\"/></table>", "<table><ColGroup Count=\"x\"/></table>",
          "<table CellSpacing=\"1e3\"/>", "<table><TR RowType=\"one\"/></table>",
          "<table><ColGroup Count=\"1\"/><TR><TD Col=\"0\" NoBorders=\"70000\"/></TR></table>"}) {
        const QString design =
            QStringLiteral("<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\">%1</BVReport>")
                .arg(QLatin1String(bad));
        EXPECT_THROW(page.LoadDesignXML(design), Error) << bad;
    }
    // Loads without paper attributes and checks that the message names both the column count and
    // the limit; ADD_FAILURE fails the test if nothing was thrown.
    try {
        page.LoadDesignXML(QStringLiteral("<BVReport><table><ColGroup Count=\"5000\"/></table>"
                                          "</BVReport>"));
        ADD_FAILURE() << "a table of 5000 columns was read";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), QStringLiteral("表格有 5000 列，超过了 4096 列的上限。"));
    }
}

TEST_F(TableXml, ContentScalesItsColumnsToTheTablesWidth) {
    // Widths 203 and 403 leave 200 and 400 after the same 3 a new table adds, so the two equal
    // columns scale to 100 and 200 each and the table keeps its width.
    for (const auto& [width, scaled] : {std::pair{203, 100}, std::pair{403, 200}}) {
        auto* table = new TRptTable(&page);
        page.AddElement(table, MotherType::mmGrid);
        table->SetGeometry(0, 0, width, 40);
        table->SetXSLContent(
            QStringLiteral("<Table><ColGroup Count=\"2\" Col1=\"100\" Col2=\"100\"/></Table>"));
        EXPECT_EQ(table->ColumnWidths(), (std::vector<int>{scaled, scaled})) << width;
        EXPECT_EQ(table->Width(), width);
    }
}
