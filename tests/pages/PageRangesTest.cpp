/*
 * Checks how page-range texts become sets of page numbers. Parse takes any integers and ranges;
 * Numbers clips the result to a page count; Contains answers for any 64-bit page; Plain tells
 * whether every part was a forward range starting at 1 or more. ParsePlain refuses non-plain or
 * malformed texts with a range error that quotes the whole text, while Parse raises ConvertError
 * naming the one part that is not an integer.
 */
#include "pages/PageRanges.h"

#include "TestSupport.h"
#include "common/Error.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <limits>

using namespace vevezo;

// Each case is read against a ten-page document, so Numbers(10) drops 0, 11 and beyond. An empty
// or blank text stands for every page, a backward range such as 5-3 picks nothing, and overlapping
// or repeated parts come out once and in order.
TEST(PageRanges, TextsPickPagesByNumber) {
    struct Case {
        const char* text;
        // Expected numbers in ascending order, as Numbers returns them.
        std::vector<int> numbers; // of ten pages
    };
    const Case cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"   ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"1,3,5-7", {1, 3, 5, 6, 7}},
        {" 7 - 8 , 2 ", {2, 7, 8}},
        {"3,3", {3}},
        {"5-9,1-6,2", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"9-10,1-2,3-4", {1, 2, 3, 4, 9, 10}},
        {"5-3", {}},
        {"0,11,12-20", {}},
        {"9-2000000000", {9, 10}},
        {"+2", {2}},
        {"1-3-5", {3, 4, 5}},
    };
    for (const Case& c : cases) {
        // The text is streamed into the failure message so that a failing case names itself.
        EXPECT_EQ(PageRanges::Parse(QLatin1String(c.text)).Numbers(10), c.numbers) << c.text;
    }
    // A range reaching far past any real page count is still held exactly: 1999999999 is inside,
    // 2000000001 is outside, and a bounded range is not All.
    const PageRanges huge = PageRanges::Parse(QStringLiteral("1-2000000000"));
    EXPECT_TRUE(huge.Contains(1999999999));
    EXPECT_FALSE(huge.Contains(2000000001));
    EXPECT_FALSE(huge.All());
    // A null text means every page, so any number is contained.
    EXPECT_TRUE(PageRanges::Parse({}).Contains(123456));
    // Merged ranges answer for their edges and the gaps between them.
    const PageRanges gaps = PageRanges::Parse(QStringLiteral("20-30,1,5-9,9223372036854775807"));
    for (const qint64 in : {qint64(1), qint64(5), qint64(9), qint64(20), qint64(30),
                            std::numeric_limits<qint64>::max()}) {
        EXPECT_TRUE(gaps.Contains(in)) << in;
    }
    // Each value sits just outside an edge: 0 below page 1, 2 and 4 between 1 and 5, 10 and 19
    // between 9 and 20, 31 above 30, and one below the maximum.
    for (const qint64 out : {qint64(0), qint64(2), qint64(4), qint64(10), qint64(19), qint64(31),
                             std::numeric_limits<qint64>::max() - 1}) {
        EXPECT_FALSE(gaps.Contains(out)) << out;
    }
    // A page listed as often as a text can hold is one page.
    QStringList often(60000, QStringLiteral("1"));
    // Sixty thousand repeats of 1 joined by commas still collapse to the single page 1 of a
    // three-page document.
    EXPECT_EQ(PageRanges::Parse(often.join(u',')).Numbers(3), std::vector<int>{1});

    // Only forward ranges of numbers from 1 are plain.
    for (const char* plain : {"", "1", "1,3,5-7", "2-2", "9-2000000000"}) {
        EXPECT_TRUE(PageRanges::Parse(QLatin1String(plain)).Plain()) << plain;
    }
    // A zero, a backward range, a three-number range and a range starting at 0 all parse but are
    // not plain.
    for (const char* other : {"0", "5-3", "1-3-5", "0-2"}) {
        EXPECT_FALSE(PageRanges::Parse(QLatin1String(other)).Plain()) << other;
    }
}

// ParsePlain throws the same range message for texts that Parse accepts but are not plain, and
// also for texts that Parse would reject with a ConvertError.
TEST(PageRanges, EveryCommandTakesOnlyPlainRanges) {
    for (const char* bad : {"0", "5-3", "1-2-3", "-1", "1-", "1,,2", "a", "0-2"}) {
        try {
            PageRanges::ParsePlain(QLatin1String(bad));
            // Reached only when ParsePlain returned instead of throwing.
            ADD_FAILURE() << bad << " was taken";
        } catch (const Error& error) {
            EXPECT_EQ(error.text(),
                      QStringLiteral("页码范围 \"%1\" 有误。").arg(QLatin1String(bad)));
        }
    }
    // Parts given out of order still come back sorted.
    EXPECT_EQ(PageRanges::ParsePlain(QStringLiteral("3,1-2")).Numbers(5),
              (std::vector<int>{1, 2, 3}));
}

// An empty part, whether between commas or on either side of a dash, shows as two quotes; a
// decimal, a hex form or a number too big for 64 bits is quoted whole.
TEST(PageRanges, APartThatIsNoIntegerStopsWithItsText) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1,,3", "''不是有效整数"},
        {"-3", "''不是有效整数"},
        {"3-", "''不是有效整数"},
        {"1,a", "'a'不是有效整数"},
        {"1.5", "'1.5'不是有效整数"},
        {"99999999999999999999", "'99999999999999999999'不是有效整数"},
        {"0x10", "'0x10'不是有效整数"},
    };
    for (const auto& c : cases) {
        try {
            PageRanges::Parse(QString::fromUtf8(c.text));
            ADD_FAILURE() << c.text << " was taken";
        } catch (const ConvertError& error) {
            EXPECT_EQ(error.text(), QString::fromUtf8(c.message)) << c.text;
        }
    }
}
