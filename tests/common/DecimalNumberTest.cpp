/*
 * Tests DecimalNumber, which reads numbers from text, from doubles and floats by their shortest
 * digits and from QVariant values, writes them back as text and compares them exactly. It also
 * tests CurrencyOf, which turns a DecimalNumber into a four-decimal Currency or into no value, and
 * ExactSum, which totals DecimalNumbers without rounding. Each test runs a table of cases, with
 * the case's text streamed into any failure.
 */
#include "common/DecimalNumber.h"

#include "TestSupport.h"
#include "common/ExactSum.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vevezo;

// The plain text drops surrounding spaces, a plus sign, leading zeros and trailing fractional
// zeros, turns -0 into 0 and writes exponents out, so "25e-4" becomes 0.0025. Hex, a comma,
// infinity, an inner space and an exponent too large (1e999) give no number.
TEST(DecimalNumber, ReadsNumbersWrittenAsText) {
    const struct {
        const char* text;
        const char* plain; // nullptr: not a number
    } cases[] = {
        {"12.50", "12.5"},
        {"-0.0030", "-0.003"},
        {"+7", "7"},
        {" 42 ", "42"},
        {"000123", "123"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-0", "0"},
        {"1.5E3", "1500"},
        {"25e-4", "0.0025"},
        {"123456789012345678901234567890.123456789", "123456789012345678901234567890.123456789"},
        {"9007199254740993", "9007199254740993"},
        {"", nullptr},
        {".", nullptr},
        {"1.2.3", nullptr},
        {"1e", nullptr},
        {"1e+", nullptr},
        {"1e999", nullptr},
        {"0x10", nullptr},
        {"1,5", nullptr},
        {"inf", nullptr},
        {"12 3", nullptr},
    };
    for (const auto& c : cases) {
        const auto number = DecimalNumber::FromText(QString::fromLatin1(c.text));
        if (!c.plain) {
            EXPECT_FALSE(number) << c.text;
            continue;
        }
        ASSERT_TRUE(number) << c.text;
        EXPECT_EQ(number->ToText(), QString::fromLatin1(c.plain)) << c.text;
    }
    // The separator argument makes a comma the decimal point, both when reading and when writing.
    EXPECT_EQ(DecimalNumber::FromText(u"1,5", u',')->ToText(u','), QStringLiteral("1,5"));
}

// Shortest gives the fewest digits that read back to the same value; in compact text 1e21 and
// beyond, and small numbers such as -2.5e-7, use an E exponent, while 1e20 is written in full.
TEST(DecimalNumber, DoublesAndSinglesByTheirShortestText) {
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {123456789.12345679, "123456789.12345679"},
        {9007199254740992.0, "9007199254740992"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.5e-7, "-2.5E-7"},
        {1e21, "1E21"},
        {1e20, "100000000000000000000"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
    };
    for (const auto& c : doubles) {
        const DecimalNumber number = DecimalNumber::Shortest(c.value);
        EXPECT_EQ(number.ToCompactText(), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(number.ToDouble(), c.value) << c.text; // reads back to the same double
    }
    // The float form takes the float's own shortest digits, so 0.1f gives "0.1" rather than the
    // digits of the widened double.
    EXPECT_EQ(DecimalNumber::Shortest(0.1f).ToText(), QStringLiteral("0.1"));
    EXPECT_EQ(DecimalNumber::Shortest(1.005f).ToText(), QStringLiteral("1.005"));
    // 16777217 has no exact float, so the float holds 16777216 and that is what is written.
    EXPECT_EQ(DecimalNumber::Shortest(16777217.0f).ToText(), QStringLiteral("16777216"));
}

TEST(DecimalNumber, ValuesOfEveryNumberType) {
    const struct {
        QVariant value;
        const char* text; // nullptr: no number
    } cases[] = {
        {QVariant(-2147483647 - 1), "-2147483648"},
        {QVariant(std::numeric_limits<qint64>::min()), "-9223372036854775808"},
        {QVariant(std::numeric_limits<quint64>::max()), "18446744073709551615"},
        {QVariant::fromValue(Currency{123400}), "12.34"},
        {QVariant::fromValue(Currency{-1}), "-0.0001"},
        {QVariant::fromValue(Decimal{QStringLiteral("99999.99")}), "99999.99"},
        {QVariant(0.1f), "0.1"},
        {QVariant(1.1), "1.1"},
        {QVariant(std::numeric_limits<double>::quiet_NaN()), nullptr},
        {QVariant(std::numeric_limits<double>::infinity()), nullptr},
        {QVariant(true), nullptr},
        {QVariant(QStringLiteral("12")), nullptr},
        {QVariant(), nullptr},
        {NullValue(), nullptr},
    };
    for (const auto& c : cases) {
        const auto number = DecimalNumber::FromValue(c.value);
        if (!c.text) {
            EXPECT_FALSE(number) << c.value.typeName();
        } else {
            ASSERT_TRUE(number) << c.text;
            EXPECT_EQ(number->ToText(), QString::fromLatin1(c.text));
        }
    }
}

// Compare answers -1, 0 or 1, and each pair is checked both ways, so swapping the sides must flip
// the sign.
TEST(DecimalNumber, ComparesExactly) {
    const auto n = [](const char* text) {
        return *DecimalNumber::FromText(QString::fromLatin1(text));
    };
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"9007199254740992", "9007199254740993", -1},
        {"1", "1.000", 0},
        {"0", "-0", 0},
        {"-1", "0.5", -1},
        {"-2", "-10", 1},
        {"0.12", "0.123", -1},
        {"0.2", "0.123", 1},
        {"100", "99.999", 1},
        {"-0.001", "0", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(n(c.a).Compare(n(c.b)), c.order) << c.a << " " << c.b;
        EXPECT_EQ(n(c.b).Compare(n(c.a)), -c.order) << c.b << " " << c.a;
    }
}

// Rounding to four decimals: 1.23455 is 12345.5 ten-thousandths, and the odd 12345 moves up to
// 12346; 1.23465 is 12346.5, and the even 12346 stays. The limit is the qint64 maximum read as
// ten-thousandths, 922337203685477.5807.
TEST(DecimalNumber, MoneyAmountsRoundToFourDecimalsTiesToEven) {
    const struct {
        const char* text;
        qint64 scaled; // -1 with `fits` false: out of range
        bool fits;
    } cases[] = {
        {"12.34", 123400, true},
        {"1.23455", 12346, true},   // tie, odd neighbour: up
        {"1.23465", 12346, true},   // tie, even neighbour: stays
        {"1.234651", 12347, true},  // above the tie
        {"-2.00005", -20000, true}, // tie to even, sign kept
        {"922337203685477.5807", std::numeric_limits<qint64>::max(), true},
        {"922337203685477.5808", -1, false},
        {"1000000000000000", -1, false},
    };
    for (const auto& c : cases) {
        // An amount that does not fit gives no value, so only amounts that fit have their scaled
        // value checked.
        const auto amount = CurrencyOf(*DecimalNumber::FromText(QString::fromLatin1(c.text)));
        EXPECT_EQ(amount.has_value(), c.fits) << c.text;
        if (amount && c.fits) {
            EXPECT_EQ(amount->scaled, c.scaled) << c.text;
        }
    }
}

// Ten additions of Shortest(0.1) must total exactly 1.0, which adding the doubles one after
// another does not reach.
TEST(ExactSum, AddsDecimalsWithoutRounding) {
    ExactSum tenths;
    for (int i = 0; i < 10; ++i) {
        tenths.Add(DecimalNumber::Shortest(0.1));
    }
    EXPECT_EQ(tenths.ToDouble(), 1.0);

    ExactSum money;
    for (const char* amount : {"12850.50", "3200.00", "99999.99", "460.25", "100010000.00"}) {
        money.Add(*DecimalNumber::FromText(QString::fromLatin1(amount)));
    }
    EXPECT_EQ(DecimalNumber::Shortest(money.ToDouble()).ToText(), QStringLiteral("100126510.74"));

    // 9000000000 cancels out, leaving -0.0001 + 0.00015 = 0.00005.
    ExactSum mixed; // integers and decimals of different scales, and negatives
    for (const char* n : {"9000000000", "-0.0001", "0.00015", "-9000000000"}) {
        mixed.Add(*DecimalNumber::FromText(QString::fromLatin1(n)));
    }
    EXPECT_EQ(mixed.ToDouble(), 0.00005);

    ExactSum huge; // beyond 38 digits the total goes on approximately
    huge.Add(*DecimalNumber::FromText(u"1e300"));
    huge.Add(*DecimalNumber::FromText(u"1"));
    EXPECT_EQ(huge.ToDouble(), 1e300);
    // An ExactSum with nothing added reads as zero.
    EXPECT_EQ(ExactSum().ToDouble(), 0.0);
}
