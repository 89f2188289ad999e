#include "TestSupport.h"
#include "document/RptDesigner.h"
#include "table/RptTable.h"
#include "table/TablePaging.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

using Pages = std::vector<std::pair<int, int>>;

// A table of rows of the heights in a control of height C, with margins B and S.
struct StaticSplitting : ::testing::Test {
    TRptDesigner page;

    TRptTable* Table(const std::vector<int>& heights, int c, int border, int spacing,
                     bool main = true) {
        auto* table = new TRptTable(&page);
        page.AddElement(table, MotherType::mmGrid);
        QString rows;
        for (const int height : heights) {
            rows += QStringLiteral("<TR Height=\"%1\"><TD Col=\"0\"/></TR>").arg(height);
        }
        table->SetXSLContent(QStringLiteral("<Table Border=\"%1\" CellSpacing=\"%2\" "
                                            "AbsoluteHeight=\"%3\" IsMain=\"%4\"><ColGroup "
                                            "Count=\"1\" Col1=\"40\"/>%5</Table>")
                                 .arg(border + 1)
                                 .arg(spacing)
                                 .arg(c)
                                 .arg(main ? -1 : 0)
                                 .arg(rows));
        EXPECT_EQ(table->Height(), c);
        return table;
    }
    // The pages PlanPages reports: each page's rows, (-1, -1) for a page without paging data.
    Pages Planned(TRptTable* table) {
        Pages pages;
        PagePlanning planning{};
        planning.addPage = [&](int record, std::shared_ptr<PageData> data) {
            EXPECT_EQ(record, 0);
            const auto* info = dynamic_cast<const TPageInfo*>(data.get());
            if (!info) {
                pages.emplace_back(-1, -1);
                return;
            }
            EXPECT_FALSE(info->MainData());
            EXPECT_EQ(info->pageIndex, static_cast<int>(pages.size()));
            EXPECT_EQ(info->FirstRow(), info->rows.first);
            pages.emplace_back(info->rows.first, info->rows.last);
        };
        EXPECT_TRUE(table->PlanPages(planning));
        return pages;
    }
};

} // namespace

TEST_F(StaticSplitting, RowsAreCutByTheControlsHeight) {
    struct Case {
        std::vector<int> heights;
        int c, border, spacing;
        Pages pages;
    };
    const std::vector<int> ten(10, 20);
    const Case cases[] = {
        // Rows 0-3 fit into 1 + 4 x 20 + 1: the next page starts with row 4.
        {ten, 82, 1, 0, {{0, 3}, {4, 7}, {8, 9}}},
        {ten, 81, 1, 0, {{0, 2}, {3, 5}, {6, 8}, {9, 9}}},
        // Spacing after every row and before the first.
        {{20, 20, 20}, 50, 1, 3, {{0, 0}, {1, 1}, {2, 2}}},
        // A row taller than the control stands alone, first or later.
        {{100, 10, 10}, 50, 0, 0, {{0, 0}, {1, 2}}},
        {{10, 100, 10}, 50, 0, 0, {{0, 0}, {1, 1}, {2, 2}}},
        {{10, 10, 100}, 50, 0, 0, {{0, 1}, {2, 2}}},
        // A table that fits, and an empty one, make one page without paging data.
        {{20, 20}, 42, 1, 0, {{-1, -1}}},
        {{}, 10, 1, 0, {{-1, -1}}},
    };
    for (const Case& c : cases) {
        TRptTable* table = Table(c.heights, c.c, c.border, c.spacing);
        EXPECT_EQ(Planned(table), c.pages) << c.c << " " << c.heights.size();
    }
}

TEST_F(StaticSplitting, OnlyAMainTableWithoutDataSourceIsSplit) {
    TRptTable* table = Table(std::vector<int>(10, 20), 50, 1, 0, false);
    EXPECT_EQ(Planned(table), (Pages{{-1, -1}}));

    // Bound to data but given none, the table plans nothing.
    TRptTable* bound = Table({20}, 50, 1, 0);
    bound->SetDataSource(QStringLiteral("Orders"));
    PagePlanning planning{};
    int pages = 0;
    planning.addPage = [&](int, std::shared_ptr<PageData>) { ++pages; };
    EXPECT_FALSE(bound->PlanPages(planning));
    EXPECT_EQ(pages, 0);
}
