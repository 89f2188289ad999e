#include "TestSupport.h"
#include "document/RptDesigner.h"
#include "table/GridViews.h"
#include "table/RptTable.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A table on a page, its grid given as the text of its content.
struct TableGeometry : ::testing::Test {
    TRptDesigner page;
    TRptTable* table = new TRptTable(&page);

    void SetUp() override { page.AddElement(table, MotherType::mmGrid); }

    // A new table of columns of the widths and rows of the heights, one cell per column, with
    // margins B and S, as wide as its columns.
    void Grid(std::vector<int> widths, std::vector<int> heights, int border, int spacing) {
        table = new TRptTable(&page);
        page.AddElement(table, MotherType::mmGrid);
        QString columns;
        for (size_t j = 0; j < widths.size(); ++j) {
            columns += QStringLiteral(" Col%1=\"%2\"").arg(j + 1).arg(widths[j]);
        }
        QString rows;
        for (const int height : heights) {
            rows += QStringLiteral("<TR Height=\"%1\">").arg(height);
            for (size_t j = 0; j < widths.size(); ++j) {
                rows += QStringLiteral("<TD Col=\"%1\"/>").arg(j);
            }
            rows += QStringLiteral("</TR>");
        }
        table->SetXSLContent(QStringLiteral("<Table Border=\"%1\" CellSpacing=\"%2\"><ColGroup "
                                            "Count=\"%3\"%4/>%5</Table>")
                                 .arg(border + 1)
                                 .arg(spacing)
                                 .arg(widths.size())
                                 .arg(columns, rows));
        ASSERT_EQ(table->ColumnCount(), static_cast<int>(widths.size()));
    }
    TRptTD& Cell(int row, int index) { return *table->Rows().at(row)->Cells().at(index); }
};

} // namespace

TEST_F(TableGeometry, ColumnsRowsAndCellsLieByMarginsAndSpacing) {
    Grid({10, 20, 30}, {10, 20, 30}, 2, 3);
    EXPECT_EQ(table->ColumnLeft(0), 5);
    EXPECT_EQ(table->ColumnLeft(1), 18);
    EXPECT_EQ(table->ColumnLeft(2), 41);
    EXPECT_EQ(table->ColumnLeft(7), 41);
    EXPECT_EQ(table->Rows()[2]->top, 5 + 13 + 23);
    EXPECT_EQ(table->ContentHeight(), 2 + 13 + 23 + 33 + 3 + 2);
    EXPECT_EQ(table->GridWidth(), 4 + 12 + 60 + 1);
    EXPECT_EQ(table->Width(), table->GridWidth());
    EXPECT_EQ(Cell(1, 2).cellRect, (PixelRect{41, 18, 71, 38}));

    // Spans reaching past the grid are cut to it, and the cut is kept.
    TRptTD& cell = Cell(0, 1);
    cell.colSpan = 5;
    cell.rowSpan = 9;
    table->UpdateCellGeometry(cell);
    EXPECT_EQ(cell.colSpan, 1);
    EXPECT_EQ(cell.rowSpan, 2);
    EXPECT_EQ(cell.cellRect, (PixelRect{18, 5, 18 + 20 + 3 + 30, 5 + 10 + 3 + 20 + 3 + 30}));
    EXPECT_EQ(cell.width, 53);

    // The content area follows the designer's scrolling and keeps inside the padding.
    table->SetScrollOffset(4);
    Cell(2, 0).cellPadding = 2;
    EXPECT_EQ(table->CellContentRect(Cell(2, 0)), (PixelRect{8, 41 - 4 + 3, 15 - 3, 71 - 4 - 3}));
}

TEST_F(TableGeometry, NewGridsShareTheWidthAndTheLastColumnTakesTheRest) {
    struct Case {
        int width;
        int border;
        int spacing;
        int columns;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {100, 1, 2, 3, {30, 30, 29}},
        {104, 1, 0, 4, {26, 26, 26, 23}}, // 25.5 rounds to the even 26
        {5, 1, 1, 3, {0, 0, 0}},          // too narrow for the columns: none gets a width
    };
    for (const Case& c : cases) {
        table->ClearGrid();
        table->SetGeometry(0, 0, c.width, 100);
        table->SetBorder(c.border);
        table->SetCellSpacing(c.spacing);
        table->CreateGrid(2, c.columns);
        EXPECT_EQ(table->ColumnWidths(), c.widths) << c.width;
        ASSERT_EQ(table->RowCount(), 2);
        EXPECT_EQ(table->Rows()[1]->Cells().size(), static_cast<size_t>(c.columns));
        if (c.widths.back() > 0) {
            EXPECT_EQ(table->GridWidth(), c.width);
        }
    }
}

TEST_F(TableGeometry, ColumnsScaleToANewWidthRoundingHalfToEven) {
    struct Case {
        std::vector<int> widths;
        int border;
        int spacing;
        int newWidth;
        int oldWidth;
        std::vector<int> scaled;
        int answer;
    };
    const Case cases[] = {
        {{10, 30}, 0, 0, 100, 41, {24, 75}, 100},
        {{1, 3}, 0, 0, 10, 4, {2, 7}, 10},       // 2.5 goes to 2, 7.5 to 8, then the rest
        {{10, 30}, 1, 1, 3, 46, {1, 3}, 10},     // raised to D + 2n + 1
        {{10, 30}, 1, 1, 300, 5, {10, 30}, 300}, // nothing to scale from
    };
    for (const Case& c : cases) {
        Grid(c.widths, {20}, c.border, c.spacing);
        EXPECT_EQ(table->ScaleColumns(c.newWidth, c.oldWidth), c.answer) << c.newWidth;
        EXPECT_EQ(table->ColumnWidths(), c.scaled) << c.newWidth;
    }
}

TEST_F(TableGeometry, ResizingScalesColumnsAndKeepsTheRowsNeed) {
    Grid({10, 30}, {10, 30}, 0, 0);
    const int need = table->ContentHeight() + 1;
    table->SetGeometry(0, 0, 83, 10);
    EXPECT_EQ(table->ColumnWidths(), (std::vector<int>{20, 62}));
    EXPECT_EQ(table->Width(), 83);
    EXPECT_EQ(Cell(0, 1).cellRect.right, 20 + 62);
    EXPECT_EQ(table->Height(), need);

    // A main table without data source may be lower than its rows: they go over pages.
    table->SetMainFlag(true);
    table->SetGeometry(0, 0, 83, 15);
    EXPECT_EQ(table->Height(), 15);
    EXPECT_EQ(RowHeights(*table), (QList<int>{10, 30}));

    // Docked at a side the rows follow the height.
    table->SetMainFlag(false);
    table->SetGeometry(0, 0, 83, 81);
    table->SetAlign(TAlign::alLeft);
    const int height = table->Height();
    table->SetGeometry(0, 0, 83, height / 2);
    EXPECT_LT(table->RowHeight(1), 30);
}

TEST_F(TableGeometry, RowsScaleUnlessAStaticMainTableWasNotAsked) {
    struct Case {
        bool main;
        bool asked;
        QList<int> heights;
    };
    const Case cases[] = {
        {false, false, {20, 60}},
        {true, false, {10, 30}},
        {true, true, {20, 60}},
    };
    for (const Case& c : cases) {
        Grid({10}, {10, 30}, 0, 0);
        table->SetMainFlag(c.main);
        table->ScaleRows(80, 40, c.asked);
        EXPECT_EQ(RowHeights(*table), c.heights) << c.main << c.asked;
        EXPECT_EQ(table->Rows()[1]->top, c.heights[0]);
    }
}

TEST_F(TableGeometry, RowAndCellFlagsFollowTheirRules) {
    Grid({10, 10}, {20, 20}, 1, 0);
    TRptTR& row = *table->Rows()[0];
    row.SetAutoHeight(true);
    Cell(0, 0).SetMergeRow(true);
    EXPECT_FALSE(row.AutoHeight());
    EXPECT_FALSE(Cell(0, 0).MergeRow());

    row.SetRowType(EnumGridRowType::rtLoopSubData);
    row.SetAutoHeight(true);
    Cell(0, 0).SetMergeRow(true);
    EXPECT_TRUE(row.AutoHeight());
    EXPECT_TRUE(Cell(0, 0).MergeRow());

    row.SetRowType(EnumGridRowType::rtLoopAgg);
    EXPECT_FALSE(row.AutoHeight());
    EXPECT_FALSE(Cell(0, 0).MergeRow());

    TRptTD& cell = Cell(1, 1);
    EXPECT_FALSE(cell.readOnly);
    cell.SetDataType(2);
    EXPECT_TRUE(cell.readOnly);
    cell.SetDataType(0);
    EXPECT_TRUE(cell.readOnly);

    // Hosts see the grid through the table's typed view (nothing outside it), and its widths
    // late-bound.
    EXPECT_EQ(table->property("ColumnWidths").toList(), (QVariantList{10, 10}));
    const auto* view = qobject_cast<const IRptTable*>(table);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(RowTypes(*view), (QList{EnumGridRowType::rtLoopAgg, EnumGridRowType::rtNormal}));
    EXPECT_EQ(view->ColumnWidth(1), 10);
    EXPECT_EQ(view->ColumnWidth(2), 0);
    EXPECT_EQ(view->RowHeight(-1), 0);
    EXPECT_EQ(view->RowType(2), EnumGridRowType::rtNormal);
}
