#include "pages/PageRanges.h"

#include "TestSupport.h"
#include "common/Error.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(PageRanges, TextsPickPagesByNumber) {
    struct Case {
        const char* text;
        std::vector<int> numbers; // of ten pages
    };
    const Case cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"   ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"1,3,5-7", {1, 3, 5, 6, 7}},
        {" 7 - 8 , 2 ", {7, 8, 2}},
        {"3,3", {3, 3}},
        {"5-3", {}},
        {"0,11,12-20", {}},
        {"9-2000000000", {9, 10}},
        {"+2", {2}},
        {"1-3-5", {3, 4, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageRanges::Parse(QLatin1String(c.text)).Numbers(10), c.numbers) << c.text;
    }
    const PageRanges huge = PageRanges::Parse(QStringLiteral("1-2000000000"));
    EXPECT_TRUE(huge.Contains(1999999999));
    EXPECT_FALSE(huge.Contains(2000000001));
    EXPECT_FALSE(huge.All());
    EXPECT_TRUE(PageRanges::Parse({}).Contains(123456));

    // Only forward ranges of numbers from 1 are plain.
    for (const char* plain : {"", "1", "1,3,5-7", "2-2", "9-2000000000"}) {
        EXPECT_TRUE(PageRanges::Parse(QLatin1String(plain)).Plain()) << plain;
    }
    for (const char* other : {"0", "5-3", "1-3-5", "0-2"}) {
        EXPECT_FALSE(PageRanges::Parse(QLatin1String(other)).Plain()) << other;
    }
}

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
