/*
 * Tests FormatDateTime against PinnedSettings, whose fixed names and separators keep the expected
 * texts the same on every machine. Repeating a letter widens its field, text in single or double
 * quotes is copied, and separators come from the settings, so "YYYY/MM/DD" gives 2024-01-05. An m
 * right after an hour means minutes, am/pm and a/p keep the case written in the pattern, ampm uses
 * the settings' morning and afternoon names, and "c" writes the short date with the long time,
 * leaving the time out at midnight.
 */
#include "data/format/DateFormat.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "data/PinnedSettings.h"

#include <gtest/gtest.h>
#include <vector>

using namespace vevezo;

namespace {

// Friday 5 January 2024, 14:07:09.045.
const QDateTime Afternoon(QDate(2024, 1, 5), QTime(14, 7, 9, 45));
// Midnight covers a zero time left out and the hour reading 12 on a twelve-hour clock.
const QDateTime Midnight(QDate(2024, 11, 25), QTime(0, 0));
// Morning gives a one-digit hour and a morning time.
const QDateTime Morning(QDate(2024, 11, 25), QTime(9, 30, 0));

// The reference points at the namespace constants above, which outlive every case.
struct DateCase {
    const char* pattern;
    const QDateTime& value;
    const char* text;
};

// All cases share the same PinnedSettings, and a failure reports its pattern.
void ExpectFormats(const std::vector<DateCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), c.value, PinnedSettings()),
                  QString::fromUtf8(c.text))
            << c.pattern;
    }
}

} // namespace

// A letter with no meaning, such as q, is copied as it stands; "z" gives milliseconds unpadded and
// "zzz" padded to three digits.
TEST(DateFormat, Specifiers) {
    const std::vector<DateCase> cases = {
        {"yyyy'年'm'月'd'日'", Afternoon, "2024年1月5日"},
        {"d dd", Afternoon, "5 05"},
        {"ddd dddd", Afternoon, "周五 星期五"},
        {"ddddd", Afternoon, "2024-1-5"},
        {"dddddd", Afternoon, "2024年1月5日"},
        {"m mm mmm mmmm", Afternoon, "1 01 1月 一月"},
        {"yy yyyy", Afternoon, "24 2024"},
        {"y", Afternoon, "24"},
        {"h hh", Morning, "9 09"},
        {"n nn", Afternoon, "7 07"},
        {"s ss", Afternoon, "9 09"},
        {"z zzz", Afternoon, "45 045"},
        {"t", Afternoon, "14:07"},
        {"tt", Afternoon, "14:07:09"},
        {"YYYY-MM-DD", Afternoon, "2024-01-05"},
        {"YYYY/MM/DD", Afternoon, "2024-01-05"},
        {"hh:nn:ss", Afternoon, "14:07:09"},
        {"'yyyy'\"mm\"", Afternoon, "yyyymm"},
        {"第q季", Afternoon, "第q季"},
    };
    ExpectFormats(cases);
}

// An m or mm with no hour before it still means the month, and mmmm after an hour stays the month
// name.
TEST(DateFormat, MonthAfterHourMeansMinutes) {
    const std::vector<DateCase> cases = {
        {"h:m", Afternoon, "14:7"},
        {"hh:mm", Afternoon, "14:07"},
        {"hh'时'mm'分'", Afternoon, "14时07分"},
        {"mm/dd hh:mm", Afternoon, "01-05 14:07"},
        {"h mmmm", Afternoon, "14 一月"},
        {"mm", Afternoon, "01"},
    };
    ExpectFormats(cases);
}

// With am/pm or a/p the hour counts from 12, so midnight's hh is 12; a lone a that starts no such
// marker stays literal and leaves the hour at 14.
TEST(DateFormat, TwelveHourClock) {
    const std::vector<DateCase> cases = {
        {"h:nn am/pm", Afternoon, "2:07 pm"}, {"h:nn AM/PM", Morning, "9:30 AM"},
        {"h:nn Am/pM", Afternoon, "2:07 pM"}, {"hh a/p", Afternoon, "02 p"},
        {"hh A/P", Midnight, "12 A"},         {"ampm h:nn", Afternoon, "下午 2:07"},
        {"h ampm", Morning, "9 上午"},        {"h a", Afternoon, "14 a"},
    };
    ExpectFormats(cases);
}

TEST(DateFormat, ShortDateAndLongTimeLeavesOutMidnight) {
    const FormatSettings s = PinnedSettings();
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), Afternoon, s),
              QStringLiteral("2024-1-5 14:07:09"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), Midnight, s), QStringLiteral("2024-11-25"));
    // An empty pattern formats like "c".
    EXPECT_EQ(FormatDateTime(QString(), Afternoon, s), QStringLiteral("2024-1-5 14:07:09"));
}

// The short date format names c and ddddd again; the nested expansion stops instead of recursing
// forever, so only the literal bars are written.
TEST(DateFormat, SettingsThatNameThemselvesDoNotRecurse) {
    FormatSettings s = PinnedSettings();
    s.shortDateFormat = QStringLiteral("c|ddddd");
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), Midnight, s), QStringLiteral("|||"));
}

TEST(DateFormat, RejectsBadPatternsAndDates) {
    const FormatSettings s = PinnedSettings();
    EXPECT_THROW(FormatDateTime(QStringLiteral("yyyy'年"), Afternoon, s), ConvertError);
    // An invalid QDateTime throws, and so does year 10000, just like an unterminated quote.
    EXPECT_THROW(FormatDateTime(QStringLiteral("yyyy"), QDateTime(), s), ConvertError);
    EXPECT_THROW(
        FormatDateTime(QStringLiteral("yyyy"), QDateTime(QDate(10000, 1, 1), QTime(0, 0)), s),
        ConvertError);
}
