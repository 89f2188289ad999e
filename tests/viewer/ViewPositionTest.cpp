/*
 * Checks how a ViewPosition steps through the pages of several reports, what status text it shows
 * and how it jumps to a page number typed in. TwoReports builds the same two-report position for
 * each test. Its flag chooses between numbering that runs on across reports, where the status adds
 * the overall page in brackets as "1/2[1/5]", and separate numbering that shows only "1/2".
 */
#include "viewer/ViewPosition.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Two reports of 2 and 3 pages.
ViewPosition TwoReports(bool runOn) {
    // The 2 and 3 are the page counts of the two reports, so a run-on position has five pages in
    // all.
    return ViewPosition({{QStringLiteral("订单"), 2, 0}, {QStringLiteral("明细"), 3, 2}}, runOn);
}

} // namespace

TEST(ViewPosition, PagesFollowOneAnotherAcrossReports) {
    ViewPosition view = TwoReports(true);
    EXPECT_EQ(view.Status(), QStringLiteral("1/2[1/5]"));
    EXPECT_FALSE(view.Previous());
    // Two steps from page 1 of the first report cross into the second, because the first has only
    // two pages.
    EXPECT_TRUE(view.Next());
    EXPECT_TRUE(view.Next());
    EXPECT_EQ(view.Report(), 1);
    EXPECT_EQ(view.Status(), QStringLiteral("1/3[3/5]"));
    view.Last();
    EXPECT_EQ(view.Status(), QStringLiteral("3/3[5/5]"));
    EXPECT_FALSE(view.Next());
    EXPECT_EQ(view.Page(), 3);
    // SelectReport must leave the first page of report 1, since a single Previous then lands on
    // page 2 of report 0.
    view.SelectReport(1);
    EXPECT_TRUE(view.Previous());
    EXPECT_EQ(view.Report(), 0);
    EXPECT_EQ(view.Page(), 2);
    view.First();
    EXPECT_EQ(view.Status(), QStringLiteral("1/2[1/5]"));
    EXPECT_EQ(TwoReports(false).Status(), QStringLiteral("1/2"));
    // A default position has no reports, so its status is empty and it cannot step.
    EXPECT_EQ(ViewPosition().Status(), QString());
    EXPECT_FALSE(ViewPosition().Next());
}

TEST(ViewPosition, GoingToAPageTakesOnlyAWholeNumberOfAPageThatIsThere) {
    struct Case {
        bool runOn;
        const char* answer;
        bool moves;
        int report, page;
    };
    // Run on, "4" is overall page 4, which is page 4 - 2 = 2 of report 1, while "6" is beyond the
    // five pages. Separate, "2" is a page of the current report and "3" is past its two pages. The
    // page already shown, signs, blanks, decimals, full-width digits and numbers beyond int all
    // give false.
    const Case cases[] = {
        {true, "4", true, 1, 2},
        {true, "6", false, 0, 1},
        {true, "4a", false, 0, 1},
        {true, "", false, 0, 1},
        {true, "0", false, 0, 1},
        {true, "+2", false, 0, 1},
        {true, " 2", false, 0, 1},
        {false, "2", true, 0, 2},
        {false, "3", false, 0, 1},
        {true, "1", false, 0, 1}, // unchanged
        {true, "-1", false, 0, 1},
        {true, "2147483648", false, 0, 1},
        {true, "9223372036854775808", false, 0, 1},
        {true, "4.0", false, 0, 1},
        {true, "４", false, 0, 1}, // a full-width digit
    };
    for (const Case& c : cases) {
        ViewPosition view = TwoReports(c.runOn);
        EXPECT_EQ(view.GoTo(QString::fromUtf8(c.answer)), c.moves) << c.answer;
        EXPECT_EQ(view.Report(), c.report) << c.answer;
        EXPECT_EQ(view.Page(), c.page) << c.answer;
    }
    ViewPosition separate = TwoReports(false);
    // With separate numbering the prompt names the current report on a line of its own. The run-on
    // prompt does not, and its suggestion "3" is the overall number of page 1 of report 1.
    EXPECT_EQ(separate.GoToPrompt(), QStringLiteral("订单\r\n请输入跳转的页码："));
    ViewPosition runOn = TwoReports(true);
    runOn.SelectReport(1);
    EXPECT_EQ(runOn.GoToPrompt(), QStringLiteral("请输入跳转的页码："));
    EXPECT_EQ(runOn.GoToSuggestion(), QStringLiteral("3"));
}
