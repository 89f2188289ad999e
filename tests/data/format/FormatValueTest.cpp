/*
 * Checks FormatValue, which picks a formatting rule from the runtime type of a QVariant. Numeric
 * types go through the number pattern, dates and times through the date pattern, and booleans
 * through BoolText sections, while the "$" pattern turns numbers into Chinese capital money text.
 * Other types come back untouched, and bad patterns or amounts that cannot be expressed throw
 * ConvertError. Without explicit settings the active services' format settings apply, and BoolText
 * is also checked directly against its section rules.
 */
#include "data/format/FormatValue.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "common/Services.h"
#include "common/VariantType.h"
#include "data/PinnedSettings.h"
#include "data/format/BoolText.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <limits>

using namespace vevezo;

namespace {

// Pins the format settings so the expected texts do not depend on the machine's locale; the
// overload without settings is exercised only in DefaultsToTheUserSettings.
QVariant Format(const char* format, const QVariant& value) {
    return FormatValue(QString::fromUtf8(format), value, PinnedSettings());
}

QVariant Text(const char* text) {
    return QVariant(QString::fromUtf8(text));
}

} // namespace

TEST(FormatValue, NumbersOfEveryNumericTypeUseTheNumberPattern) {
    // Currency{12340000} formats as 1,234.00, so a Currency holds its amount scaled by 10000; each
    // entry must give the same text whatever its width or signedness.
    const QVariant values[] = {
        QVariant::fromValue(short(1234)),
        QVariant(1234),
        QVariant(1234.0f),
        QVariant(1234.0),
        QVariant::fromValue(Currency{12340000}),
        QVariant::fromValue(quint16(1234)),
        QVariant::fromValue(quint32(1234)),
        QVariant::fromValue(qint64(1234)),
        QVariant::fromValue(quint64(1234)),
    };
    for (const QVariant& value : values) {
        EXPECT_EQ(Format("#,##0.00", value), Text("1,234.00")) << value.typeName();
    }
    // uchar is formatted as a number, while qint8 in OtherTypesComeBackUnchanged is not, so the
    // accepted set is not simply every integer type.
    EXPECT_EQ(Format("0", QVariant::fromValue(uchar(200))), Text("200"));
}

TEST(FormatValue, SingleUsesItsOwnPrecision) {
    // A float is written from its own decimal precision, so 0.1f gives 0.100000000, whereas the
    // same value widened to double shows its binary error as 0.100000001 at nine decimals.
    EXPECT_EQ(Format("0.000000000", QVariant(0.1f)), Text("0.100000000"));
    EXPECT_EQ(Format("0.000000000", QVariant(double(0.1f))), Text("0.100000001"));
}

TEST(FormatValue, MoneyTextByTheValueNotItsType) {
    // A Currency and a double of equal value must give identical money text, so the conversion
    // depends on the amount and not on the variant type.
    EXPECT_EQ(Format("$", QVariant::fromValue(Currency::FromDouble(1234.5))),
              Format("$", QVariant(1234.5)));
    EXPECT_EQ(Format("$", QVariant(1234.5)), Text("壹仟贰佰叁拾肆圆伍角"));
    // Negative amounts are prefixed with 负, and amounts with no fraction end in 整 instead of jiao
    // and fen digits.
    EXPECT_EQ(Format("$", QVariant(-8)), Text("负捌圆整"));
    // 100010000 crosses both the 亿 and 万 units with zero groups between them, which collapse into
    // single 零 marks.
    EXPECT_EQ(Format("$", QVariant::fromValue(qint64(100010000))), Text("壹亿零壹万圆整"));
    // Strings are not numbers: they come back as they are.
    EXPECT_EQ(Format("$", Text("1234.5")), Text("1234.5"));
}

TEST(FormatValue, DatesOfEveryKind) {
    // In this pattern m after the year is read as the month and nn as minutes; quoted text is
    // copied literally, month and day get no leading zero, and hh pads the hour.
    const QString pattern = QStringLiteral("yyyy'年'm'月'd'日' hh:nn");
    const FormatSettings s = PinnedSettings();
    EXPECT_EQ(FormatValue(pattern, QDateTime(QDate(2024, 1, 5), QTime(8, 3)), s),
              QVariant(QStringLiteral("2024年1月5日 08:03")));
    // A plain QDate formats as midnight of that day.
    EXPECT_EQ(FormatValue(pattern, QDate(2024, 1, 5), s),
              QVariant(QStringLiteral("2024年1月5日 00:00")));
    // A time alone lies on the first day of the date numbering.
    EXPECT_EQ(FormatValue(pattern, QTime(8, 3), s),
              QVariant(QStringLiteral("1899年12月30日 08:03")));
}

TEST(FormatValue, BooleansByTheirTexts) {
    // The first section is the text for false and the second the text for true; with a single
    // section false has no text and yields an empty string.
    EXPECT_EQ(Format("否;是", QVariant(true)), Text("是"));
    EXPECT_EQ(Format("否;是", QVariant(false)), Text("否"));
    EXPECT_EQ(Format("是", QVariant(false)), Text(""));
}

TEST(FormatValue, OtherTypesComeBackUnchanged) {
    // qint8, an invalid QVariant, the null value and raw bytes are outside the formattable types;
    // both the value and its meta type must survive unchanged.
    const QVariant values[] = {Text("abc"), QVariant::fromValue(qint8(5)), QVariant(), NullValue(),
                               QVariant(QByteArray("ab"))};
    for (const QVariant& value : values) {
        const QVariant result = Format("0.00", value);
        EXPECT_EQ(result.metaType(), value.metaType()) << value.typeName();
        EXPECT_EQ(result, value) << value.typeName();
    }
}

TEST(FormatValue, ConversionErrors) {
    // Four sections, an unclosed quote in a date pattern, NaN, and an amount of 1e14 that the
    // money text cannot express all throw rather than return partial text.
    EXPECT_THROW(Format("0;0;0;0", QVariant(1)), ConvertError);
    EXPECT_THROW(Format("yyyy'", QVariant(QDate(2024, 1, 5))), ConvertError);
    EXPECT_THROW(Format("$", QVariant(std::numeric_limits<double>::quiet_NaN())), ConvertError);
    EXPECT_THROW(Format("$", QVariant(1e14)), ConvertError);
}

TEST(FormatValue, DefaultsToTheUserSettings) {
    // Copies the current services and swaps only the format settings, so the scoped replacement
    // changes nothing else.
    Services services = CurrentServices();
    services.formats = CommaDecimalSettings();
    {
        // FormatValue without a settings argument reads the active services, so inside this scope
        // the comma decimal settings swap the group and decimal marks.
        const ScopedServices comma(services);
        EXPECT_EQ(FormatValue(QStringLiteral("#,##0.00"), QVariant(1234.5)),
                  QVariant(QStringLiteral("1.234,50")));
    }
    // The settings before come back with the scope's end.
    EXPECT_EQ(FormatValue(QStringLiteral("#,##0.00"), QVariant(1234.5)),
              QVariant(QStringLiteral("1,234.50")));
}

TEST(BoolText, Formats) {
    // An empty format gives 1 and 0, a third section is ignored, and an empty section yields an
    // empty text for its value.
    const struct {
        const char* format;
        bool value;
        const char* text;
    } cases[] = {{"", true, "1"},      {"", false, "0"},       {"是", true, "是"},
                 {"是", false, ""},    {"否;是", false, "否"}, {"否;是", true, "是"},
                 {"F;T;X", true, "T"}, {"F;T;X", false, "F"},  {";是", false, ""},
                 {"否;", true, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(BoolText(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.text))
            << c.format << ' ' << c.value;
    }
}
