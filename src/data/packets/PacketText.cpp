/*
 * Converts between record-set values and the text of data-packet attributes in both directions.
 * PacketValueText writes values by column type, using PacketDateSettings for dates and times,
 * NumberText for numbers and hexadecimal for bytes. ValueFromText reads them back with
 * ParseDateTime, ParseTime, DecimalOfText, IntegerOfText and NumberFromText, falling back to 0 or
 * the raw text when parsing fails. Reading numbers accepts the user's decimal separator as well as
 * ".".
 */
#include "data/packets/PacketText.h"

#include "common/DateTimeValue.h"
#include "common/DecimalNumber.h"
#include "common/Numbers.h"
#include "common/VariantType.h"
#include "data/format/DateFormat.h"
#include "data/records/AdoTypes.h"
#include "xml/HexText.h"
#include "xml/TextCodec.h"

#include <QDateTime>
#include <QRegularExpression>
#include <climits>
#include <vevezo/Automation.h>

namespace vevezo {

namespace {

std::optional<QTime> ParseTime(const QString& text, const FormatSettings& settings) {
    QString rest = text.trimmed();
    // No time part means midnight, so a date without a time reads as the start of the day.
    if (rest.isEmpty()) {
        return QTime(0, 0);
    }
    int shift = -1; // -1 no marker, 0 morning, 12 afternoon
    const std::pair<QString, int> markers[] = {{settings.timeAMString, 0},
                                               {settings.timePMString, 12},
                                               {QStringLiteral("AM"), 0},
                                               {QStringLiteral("PM"), 12}};
    // The user's own markers are tried before the English ones, and the first marker found at
    // either end wins.
    for (const auto& [marker, hours] : markers) {
        if (marker.isEmpty()) {
            continue;
        }
        if (rest.startsWith(marker, Qt::CaseInsensitive)) {
            rest = rest.mid(marker.size()).trimmed();
            shift = hours;
            break;
        }
        if (rest.endsWith(marker, Qt::CaseInsensitive)) {
            rest.chop(marker.size());
            rest = rest.trimmed();
            shift = hours;
            break;
        }
    }
    // Hour, any one non-digit, minute, then optional seconds and an optional fraction of one to
    // three digits after a point.
    static const QRegularExpression time(
        QStringLiteral(R"(^(\d{1,2})\D(\d{1,2})(?:\D(\d{1,2})(?:\.(\d{1,3}))?)?$)"));
    const auto match = time.match(rest);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    int hour = match.captured(1).toInt();
    if (shift >= 0) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // With a marker only hours 1 to 12 are accepted: 12 AM gives 0, 12 PM gives 12 and 3 PM
        // gives 15.
        hour = hour % 12 + shift;
    }
    const QTime value(hour, match.captured(2).toInt(), match.captured(3).toInt(),
                      match.captured(4).leftJustified(3, u'0').toInt());
    // Without a marker, an hour such as 25 fails here.
    return value.isValid() ? std::optional<QTime>(value) : std::nullopt;
}

std::optional<QDateTime> ParseDateTime(const QString& text, const FormatSettings& settings) {
    // The date must start the text as year-month-day joined by "-". The rest of the text is handed
    // to ParseTime.
    static const QRegularExpression date(QStringLiteral(R"(^\s*(\d{1,4})-(\d{1,2})-(\d{1,2}))"));
    const auto match = date.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(),
                    match.captured(3).toInt());
    const auto time = ParseTime(text.mid(match.capturedEnd()), settings);
    // A month 13, or day 31 in a 30-day month, makes an invalid QDate and rejects the text.
    if (!day.isValid() || !time) {
        return std::nullopt;
    }
    return NaiveDateTime(day, *time);
}

// Numbers as packets write them: "." as the point, every digit of integers, money amounts and
// decimals, the shortest text that reads back to the same double or single.
QString NumberText(const QVariant& value) {
    if (VarTypeOf(value) == varBoolean) {
        // Booleans are written as the numbers kAutomationTrue or 0, not as words.
        return QString::number(value.toBool() ? kAutomationTrue : 0);
    }
    if (const auto number = DecimalNumber::FromValue(value)) {
        return number->ToCompactText();
    }
    // Anything that is neither boolean nor number, text included, is written by QVariant's own
    // conversion.
    return value.toString();
}

// A decimal text read with "." or the user's decimal separator.
std::optional<DecimalNumber> DecimalOfText(const QString& text) {
    if (auto number = DecimalNumber::FromText(text)) {
        return number;
    }
    // Reads the text a second time with the user's separator when "." failed.
    return DecimalNumber::FromText(text, UserFormatSettings().decimalSeparator);
}

// An integer column's value: 32-bit where it fits, else 64-bit, unsigned beyond that; 0 for
// text that is no integer.
QVariant IntegerOfText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (const auto value = TryStrictInt64(trimmed)) {
        // For example "42" gives an int, "5000000000" a qlonglong and "18446744073709551615" a
        // quint64. Blanks around the digits are ignored.
        return *value >= INT_MIN && *value <= INT_MAX ? QVariant(static_cast<int>(*value))
                                                      : QVariant(*value);
    }
    if (const auto value = TryStrictUInt64(trimmed)) {
        return QVariant(*value);
    }
    return QVariant(0);
}

} // namespace

std::optional<double> NumberFromText(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok) {
        return value;
    }
    QString local = text;
    // Each user separator becomes ".", so "3,5" reads as 3.5 when the separator is a comma.
    local.replace(UserFormatSettings().decimalSeparator, QLatin1Char('.'));
    const double localValue = local.toDouble(&ok);
    return ok ? std::optional<double>(localValue) : std::nullopt;
}

const FormatSettings& PacketDateSettings() {
    // Built on the first call from the settings then in force and never rebuilt. The long time
    // format stays the user's.
    static const FormatSettings settings = [] {
        FormatSettings s = UserFormatSettings();
        s.dateSeparator = u'-';
        s.shortDateFormat = QStringLiteral("yyyy-m-d");
        return s;
    }();
    return settings;
}

QString PacketValueText(const QVariant& value, int type) {
    // Null and empty values are both written as a null QString.
    if (IsNull(value) || IsEmpty(value)) {
        return QString();
    }
    const FormatSettings& settings = PacketDateSettings();
    if (IsDateType(type)) {
        const QDateTime moment = DateTimeOfValue(value);
        if (!moment.isValid()) {
            // A value that is no readable moment is written as its own text.
            return value.toString();
        }
        QString text = FormatDateTime(settings.shortDateFormat, moment, settings);
        // Midnight counts as no time of day, so such values are written as a date alone.
        if (moment.time() != QTime(0, 0)) {
            text += QLatin1Char(' ') + FormatDateTime(settings.longTimeFormat, moment, settings);
        }
        return text;
    }
    if (type == adDBTime) {
        const QDateTime moment = DateTimeOfValue(value);
        return moment.isValid() ? FormatDateTime(settings.longTimeFormat, moment, settings)
                                : value.toString();
    }
    if (IsBinaryType(type)) {
        // Text in a binary column is encoded to bytes rather than read as hexadecimal.
        const QByteArray bytes = value.metaType().id() == QMetaType::QString
                                     ? EncodeText(value.toString())
                                     : value.toByteArray();
        return bytes.isEmpty() ? QString() : BytesToHex(bytes);
    }
    return NumberText(value);
}

QVariant ValueFromText(const QString& text, int type) {
    if (IsIntegerType(type)) {
        const QVariant value = IntegerOfText(text);
        // 64-bit columns hold 64-bit values whatever their size.
        if (type == adBigInt) {
            // adBigInt always gets a qlonglong, even for small values such as "7".
            return QVariant(value.toLongLong());
        }
        // adUnsignedBigInt values held as int or qlonglong are cast to quint64, and ones already
        // quint64 are kept.
        if (type == adUnsignedBigInt && value.metaType().id() != QMetaType::ULongLong) {
            return QVariant(static_cast<quint64>(value.toLongLong()));
        }
        return value;
    }
    if (IsFloatType(type)) {
        if (text.isEmpty()) {
            // An empty text reads as the int 0 for every float type.
            return QVariant(0);
        }
        if (type == adCurrency || type == adDecimal || type == adNumeric) {
            const std::optional<DecimalNumber> number = DecimalOfText(text.trimmed());
            if (type == adCurrency) {
                const std::optional<Currency> amount = number ? CurrencyOf(*number) : std::nullopt;
                // Unparsable text, and amounts CurrencyOf cannot hold, become Currency 0.
                return QVariant::fromValue(amount.value_or(Currency{0}));
            }
            return QVariant::fromValue(Decimal{number ? number->ToText() : QStringLiteral("0")});
        }
        const double number = NumberFromText(text.trimmed()).value_or(0.0);
        // adSingle values are parsed as double and then narrowed to float.
        return type == adSingle ? QVariant(static_cast<float>(number)) : QVariant(number);
    }
    if (IsDateType(type)) {
        const auto value = ParseDateTime(text, PacketDateSettings());
        // Dates that do not parse stay text rather than becoming 0.
        return value ? QVariant(*value) : QVariant(text);
    }
    if (type == adDBTime) {
        const auto value = ParseTime(text, PacketDateSettings());
        return value ? QVariant(*value) : QVariant(text);
    }
    if (type == adBoolean) {
        const QString trimmed = text.trimmed();
        if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            return false;
        }
        const auto number = NumberFromText(trimmed);
        // Any nonzero number is true, so "-1" and "2" read as true, while "0" and unparsable text
        // read as false.
        return QVariant(number && *number != 0);
    }
    if (IsBinaryType(type)) {
        return HexToBytes(text);
    }
    return text;
}

} // namespace vevezo
