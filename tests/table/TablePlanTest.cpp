/*
 * Checks how a bound main table plans its pages over a data packet. The fixture's Plan calls
 * PlanPages with a 1 x 1 measuring canvas, the page, the lookup and scales of 1. It collects each
 * TPageInfo that the callback hands over and checks that the pages arrive numbered in order as
 * data pages. The tests cover grouping rows by type, dividing fixed-height records over pages,
 * room for headers and footers, and closing pages for totals and footers. They also cover measured
 * heights, nested-record bands, progress and cancelling, and pages with no room left.
 */
#include "TestSupport.h"
#include "canvas/ImageCanvas.h"
#include "common/Error.h"
#include "table/RowGroups.h"
#include "table/TableFixture.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// The pages a table plans over data: their paging data in order.
struct TablePlan : ::testing::Test {
    TRptDesigner page;
    // A 1 x 1 canvas used only for measuring; nothing drawn on it is checked.
    ImageCanvas measure{QSize(1, 1)};
    // Left empty unless a test sets it before calling Plan.
    ValueLookup lookup;
    PlanProgress progress;

    // Returns the pages in the order the callback received them, each checked as a TPageInfo with
    // record argument 0.
    std::vector<std::shared_ptr<TPageInfo>> Plan(TRptTable* table, const QVariant& data) {
        std::vector<std::shared_ptr<TPageInfo>> pages;
        const PagePlanning planning{data,
                                    &*measure,
                                    &page,
                                    lookup,
                                    1,
                                    1,
                                    [&](int record, std::shared_ptr<PageData> info) {
                                        EXPECT_EQ(record, 0);
                                        auto typed = std::dynamic_pointer_cast<TPageInfo>(info);
                                        EXPECT_TRUE(typed);
                                        pages.push_back(typed);
                                    },
                                    progress};
        // PlanPages must report success; a cancelled plan throws instead, as the progress test
        // shows.
        EXPECT_TRUE(table->PlanPages(planning));
        for (size_t k = 0; k < pages.size(); ++k) {
            EXPECT_EQ(pages[k]->pageIndex, static_cast<int>(k));
            EXPECT_TRUE(pages[k]->isDataPage);
        }
        return pages;
    }
    static std::vector<std::pair<int, int>>
    Records(const std::vector<std::shared_ptr<TPageInfo>>& pages) {
        std::vector<std::pair<int, int>> records;
        for (const auto& info : pages) {
            records.emplace_back(info->rows.first, info->rows.last);
        }
        return records;
    }
};

using Spans = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(TablePlan, RowsFallIntoGroupsByTypeAndPlace) {
    TRptTable* table = OrdersTable(
        page, 300,
        TableRow(EnumGridRowType::rtNormal, 10) + TableRow(EnumGridRowType::rtLoopData, 11) +
            TableRow(EnumGridRowType::rtNormal, 12) + TableRow(EnumGridRowType::rtLoopData, 13) +
            TableRow(EnumGridRowType::rtLoopAgg, 14) + TableRow(EnumGridRowType::rtLoopSubAgg, 15));
    // Normal rows before the first data row form the header; a normal row after a data row goes to
    // the footer even when another data row follows; rtLoopAgg rows are totals and rtLoopSubAgg
    // rows sub-totals.
    const RowGroups groups(*table);
    const auto heights = [](const RowGroup& group) {
        std::vector<int> result;
        for (const TRptTR* row : group) {
            result.push_back(row->height);
        }
        return result;
    };
    EXPECT_EQ(heights(groups.header), std::vector<int>{10});
    EXPECT_EQ(heights(groups.data), (std::vector<int>{11, 13}));
    EXPECT_EQ(heights(groups.footer), std::vector<int>{12});
    EXPECT_EQ(heights(groups.total), std::vector<int>{14});
    EXPECT_EQ(heights(groups.subTotal), std::vector<int>{15});
    // GroupHeight adds the spacing once per row: 11 + 13 + 2 x 2 = 28.
    EXPECT_EQ(GroupHeight(groups.data, 2), 11 + 13 + 4);
}

TEST_F(TablePlan, FixedHeightsFillEachPageByDivision) {
    struct Case {
        int control;
        int dataHeight;
        int records;
        Spans pages;
    };
    // Without margins a page holds 300 / 40 = 7.5, so 7 records: 20 records make pages of 7, 7 and
    // 6.
    const Case cases[] = {
        {300, 40, 20, {{1, 7}, {8, 14}, {15, 20}}},
        {300, 40, 7, {{1, 7}}},
        // A record taller than the page still takes a page of its own.
        {300, 500, 3, {{1, 1}, {2, 2}, {3, 3}}},
    };
    for (const Case& c : cases) {
        TRptTable* table = OrdersTable(
            page, c.control, TableRow(EnumGridRowType::rtLoopData, c.dataHeight, "Orders.id"));
        // Records without nested ones, so the first page has no sub-data.
        const auto pages = Plan(table, OrdersPacket(std::vector<int>(c.records, 0)));
        EXPECT_EQ(Records(pages), c.pages) << c.dataHeight << " " << c.records;
        EXPECT_FALSE(pages.front()->hasSubData);
    }
}

TEST_F(TablePlan, HeadersAndRepeatedFootersTakeTheirSpace) {
    // base = C - S + 2B = 300 - 2 + 4 = 302; the first page less the header (38 + 2) and,
    // repeated on every page, the footer (18 + 2): 242, 12 records of 18 + 2; later pages
    // without the header, which is not repeated: 282, 14 records.
    TRptTable* table = OrdersTable(page, 300,
                                   TableRow(EnumGridRowType::rtNormal, 38) +
                                       TableRow(EnumGridRowType::rtLoopData, 18, "Orders.id") +
                                       TableRow(EnumGridRowType::rtNormal, 18),
                                   "1");
    // Border and spacing are changed after the content, and the plan uses B = S = 2 as the
    // arithmetic above does.
    table->SetBorder(2);
    table->SetCellSpacing(2);
    // 12 + 14 = 26 records on two pages leave 27 to 30 for the third.
    EXPECT_EQ(Records(Plan(table, OrdersPacket(std::vector<int>(30, 0)))),
              (Spans{{1, 12}, {13, 26}, {27, 30}}));
}

TEST_F(TablePlan, TotalsAndFootersThatDoNotFitGoOnClosingPages) {
    struct Case {
        int records;
        // (first, last) of totals and of footers on each page
        std::vector<std::array<int, 4>> closing;
    };
    // With 40-high records in 300, 7 records use 280, 6 use 240 and 5 use 200; the two totals need
    // 60 and the footer 20.
    const Case cases[] = {
        // 20 pixels left: no total fits, the footer waits for the totals.
        {7, {{1, 0, 0, 0}, {1, 2, 1, 1}}},
        // 60 left: both totals fit, the footer does not.
        {6, {{1, 2, 1, 0}, {0, 0, 1, 1}}},
        // 100 left: everything fits.
        {5, {{1, 2, 1, 1}}},
    };
    for (const Case& c : cases) {
        TRptTable* table = OrdersTable(page, 300,
                                       TableRow(EnumGridRowType::rtLoopData, 40, "Orders.id") +
                                           TableRow(EnumGridRowType::rtLoopAgg, 30) +
                                           TableRow(EnumGridRowType::rtLoopAgg, 30) +
                                           TableRow(EnumGridRowType::rtNormal, 20));
        const auto pages = Plan(table, OrdersPacket(std::vector<int>(c.records, 0)));
        // Each page's closing rows as (totalFirst, totalLast, footerFirst, footerLast); a first
        // above its last, such as 1 and 0, means none.
        ASSERT_EQ(pages.size(), c.closing.size()) << c.records;
        for (size_t k = 0; k < pages.size(); ++k) {
            const TPageInfo& info = *pages[k];
            EXPECT_EQ((std::array<int, 4>{info.totalFirst, info.totalLast, info.footerFirst,
                                          info.footerLast}),
                      c.closing[k])
                << c.records << " page " << k;
        }
        // A page added only for totals or footers holds no record, so its FirstRow() is 0.
        EXPECT_EQ(pages.back()->FirstRow(), c.closing.size() > 1 ? 0 : 1);
    }
}

TEST_F(TablePlan, MeasuredRecordsFillPagesAndATallOneIsSqueezedAlone) {
    // Records 1 and 2 need their design height of 100; record 3's text needs more than a page.
    lookup = [](const QObject*, MotherType, const ValueBinding&, RecordPosition at) {
        // Sixty lines of text for record 3; the other records answer nothing and keep the design
        // height.
        return at.row == 3 ? QVariant(QString(QStringLiteral("行\n")).repeated(60)) : QVariant();
    };
    TRptTable* table =
        OrdersTable(page, 400, TableRow(EnumGridRowType::rtLoopData, 100, "Orders.id"));
    // Auto height on the one data row makes the planner measure each record through the lookup.
    table->Rows()[0]->SetAutoHeight(true);
    const auto pages = Plan(table, OrdersPacket({0, 0, 0}));
    ASSERT_EQ(Records(pages), (Spans{{1, 2}, {3, 3}}));
    EXPECT_TRUE(pages[0]->dataAutoHeight);
    EXPECT_EQ(pages[0]->recordHeights, (std::vector<std::vector<int>>{{100}, {100}}));
    // Record 3 needs more than the control's 400, so it is cut to 400 on a page of its own.
    EXPECT_EQ(pages[1]->recordHeights, (std::vector<std::vector<int>>{{400}}));
}

TEST_F(TablePlan, NestedRecordsComeInBandsContinuingOverPages) {
    // Data row 40, nested rows 20, one sub-total row 20, in 300: record 1's twenty nested
    // records take 13 on the first page, 7 and the sub-total on the next, where record 2 (no
    // nested records, no sub-total) follows.
    TRptTable* table =
        OrdersTable(page, 300,
                    TableRow(EnumGridRowType::rtLoopData, 40, "Orders.id") +
                        TableRow(EnumGridRowType::rtLoopSubData, 20, "Orders.Items.qty") +
                        TableRow(EnumGridRowType::rtLoopSubAgg, 20));
    // Record 1 has twenty nested records, record 2 none.
    const auto pages = Plan(table, OrdersPacket({20, 0}));
    ASSERT_EQ(pages.size(), 2u);
    // Each band as (record, firstNested, lastNested, firstSubTotal, lastSubTotal), with 0 and 0
    // marking none.
    const auto bands = [](const TPageInfo& info) {
        std::vector<std::array<int, 5>> result;
        for (const PageBand& band : info.bands) {
            result.push_back({band.record, band.firstNested, band.lastNested, band.firstSubTotal,
                              band.lastSubTotal});
        }
        return result;
    };
    EXPECT_TRUE(pages[0]->hasSubData);
    EXPECT_FALSE(pages[0]->continued);
    // 40 + 13 x 20 = 300 fills the first page, and record 1's sub-total has not come yet.
    EXPECT_EQ(bands(*pages[0]), (std::vector<std::array<int, 5>>{{1, 1, 13, 0, 0}}));
    // The second page's first band resumes record 1, which began on the page before.
    EXPECT_TRUE(pages[1]->continued);
    EXPECT_EQ(bands(*pages[1]),
              (std::vector<std::array<int, 5>>{{1, 14, 20, 1, 1}, {2, 0, 0, 0, 0}}));
    // The second page's records run from 1 to 2, counting the resumed record 1.
    EXPECT_EQ(pages[1]->FirstRow(), 1);
    EXPECT_EQ(pages[1]->LastRow(), 2);
}

TEST_F(TablePlan, NestedRecordsTallerThanAPageTakeOnePageEach) {
    TRptTable* table =
        OrdersTable(page, 300,
                    TableRow(EnumGridRowType::rtLoopData, 40, "Orders.id") +
                        TableRow(EnumGridRowType::rtLoopSubData, 400, "Orders.Items.qty"));
    // One record with two nested records, each taller than the 300 page.
    const auto pages = Plan(table, OrdersPacket({2}));
    ASSERT_EQ(pages.size(), 3u);
    // Nested records 1 and 2 come one to a page, on the second and third pages.
    EXPECT_EQ(pages[1]->bands.front().firstNested, 1);
    EXPECT_EQ(pages[1]->bands.front().lastNested, 1);
    EXPECT_EQ(pages[2]->bands.front().firstNested, 2);
    EXPECT_EQ(pages[2]->bands.front().lastNested, 2);
}

TEST_F(TablePlan, OnlyAThreePartFieldOfTheTablesSourceShowsNestedRecords) {
    // A two-part field, a field of another source, and the bracketed three parts of Orders; only
    // the bracketed one is expected to turn nested records on.
    for (const char* field : {"Items.qty", "Other.Items.qty", "[Orders].[Items].[qty]"}) {
        TRptTable* table = OrdersTable(page, 300,
                                       TableRow(EnumGridRowType::rtLoopData, 40, "Orders.id") +
                                           TableRow(EnumGridRowType::rtLoopSubData, 20, field));
        const auto pages = Plan(table, OrdersPacket({3, 3}));
        const bool nested = QByteArray(field).startsWith("[");
        EXPECT_EQ(pages.front()->hasSubData, nested) << field;
    }
    // A field that holds no nested records switches them off.
    TRptTable* table =
        OrdersTable(page, 300,
                    TableRow(EnumGridRowType::rtLoopData, 40, "Orders.id") +
                        TableRow(EnumGridRowType::rtLoopSubData, 20, "Orders.id.qty"));
    // id is a plain field with no nested records, so the plan has no sub-data.
    EXPECT_FALSE(Plan(table, OrdersPacket({3})).front()->hasSubData);
}

TEST_F(TablePlan, PlanningTellsItsProgressAndStopsWhenAsked) {
    TRptTable* table =
        OrdersTable(page, 300, TableRow(EnumGridRowType::rtLoopData, 20, "Orders.id"));
    QList<int> told;
    // Every call must see the total of 1000 records; returning true lets planning go on.
    progress = [&](int done, int total) {
        EXPECT_EQ(total, 1000);
        told << done;
        return true;
    };
    Plan(table, OrdersPacket(std::vector<int>(1000, 0)));
    // Progress comes in many steps, in order, ending at the full count.
    ASSERT_GT(told.size(), 10);
    EXPECT_EQ(told.back(), 1000);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));

    // This progress callback answers false once 500 records are done, and PlanPages then throws
    // Cancelled instead of returning.
    const PagePlanning stopped{OrdersPacket(std::vector<int>(1000, 0)),
                               &*measure,
                               &page,
                               {},
                               1,
                               1,
                               [](int, std::shared_ptr<PageData>) {},
                               [](int done, int) { return done < 500; }};
    EXPECT_THROW(table->PlanPages(stopped), Cancelled);
}

TEST_F(TablePlan, PagesWithoutRoomStillAdvanceAndEnd) {
    // A header taller than the control leaves every page less than nothing.
    const QString header = TableRow(EnumGridRowType::rtNormal, 400);
    // A header of 400 in a 300 control, with page style 0.
    TRptTable* fixed = OrdersTable(page, 300,
                                   header + TableRow(EnumGridRowType::rtLoopData, 40, "Orders.id") +
                                       TableRow(EnumGridRowType::rtLoopAgg, 30),
                                   "0");
    const auto flat = Plan(fixed, OrdersPacket(std::vector<int>(5, 0)));
    // Each record still gets a page of its own, and a last page with no record ends the plan.
    EXPECT_EQ(Records(flat), (Spans{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 0}}));

    TRptTable* nested =
        OrdersTable(page, 300,
                    header + TableRow(EnumGridRowType::rtLoopData, 40, "Orders.id") +
                        TableRow(EnumGridRowType::rtLoopSubData, 20, "Orders.Items.qty") +
                        TableRow(EnumGridRowType::rtLoopSubAgg, 20),
                    "0");
    const auto bands = Plan(nested, OrdersPacket({3, 2}));
    ASSERT_FALSE(bands.empty());
    // Fewer than 20 pages for five nested records: planning keeps advancing and ends.
    EXPECT_LT(bands.size(), 20u);
    // Every nested record is on some page, once.
    std::vector<std::pair<int, int>> shown;
    for (const auto& info : bands) {
        for (const PageBand& band : info->bands) {
            // Bands without nested records carry 0 to 0, so starting at 1 adds nothing for them.
            for (int s = std::max(band.firstNested, 1); s <= band.lastNested; ++s) {
                shown.emplace_back(band.record, s);
            }
        }
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}));
}
