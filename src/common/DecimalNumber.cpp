/*
 * Keeps a number as a sign, a digit string and a power of ten, and builds it from integers, money
 * amounts, doubles and text. All of these end in the private constructor, which puts the digits
 * into normal form. Doubles go through their shortest scientific text and FromText, so the digits
 * are the ones a reader sees. Rounding, the text forms and Compare work on the digit string alone
 * and rely on that normal form: a first digit that is not zero, no trailing zeros, and zero as an
 * empty string with no sign and exponent 0. CurrencyOf rounds the digits to four decimals to make
 * a money amount.
 */
#include "common/DecimalNumber.h"

#include <QMetaType>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace vevezo {

DecimalNumber::DecimalNumber(bool negative, QString digits, int exponent)
    : negative_(negative), digits_(std::move(digits)), exponent_(exponent) {
    // Normal form: no leading or trailing zeros, zero has no sign and exponent 0.
    qsizetype lead = 0;
    // Each leading zero removed lowers the exponent by one, so the value stays the same: "05" with
    // exponent 0 (0.05) becomes "5" with exponent -1. Trailing zeros change nothing, because the
    // exponent counts from the left.
    while (lead < digits_.size() && digits_[lead] == u'0') {
        ++lead;
    }
    digits_.remove(0, lead);
    exponent_ -= static_cast<int>(lead);
    while (!digits_.isEmpty() && digits_.back() == u'0') {
        digits_.chop(1);
    }
    // A string that was all zeros or empty ends empty here; sign and exponent are reset so that
    // zero has one stored form, which IsZero, Compare and the rounding rely on.
    if (digits_.isEmpty()) {
        negative_ = false;
        exponent_ = 0;
    }
}

namespace {

// The exponents a number written as text may have: enough for any value a database or a double
// holds, bounded so that the digit strings built from them stay small.
constexpr int kMaxExponent = 400;

// "d.ddde+XX" or "ddd" from std::to_chars in its shortest form, as sign, digits and exponent.
template <typename Float> DecimalNumber ShortestOf(Float value) {
    // In its shortest scientific form std::to_chars writes a sign, at most seventeen digits, a
    // point and an exponent of at most three digits, which the buffer holds. The exponent stays
    // within ±324, under kMaxExponent, so FromText returns a value for the dereference below.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return *DecimalNumber::FromText(
        QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer)));
}

} // namespace

DecimalNumber DecimalNumber::Shortest(double value) {
    // Zero, infinities and not-a-number all give the zero number; FromValue tests finiteness first
    // so that non-finite values give nothing instead.
    return value == 0 || !std::isfinite(value) ? DecimalNumber() : ShortestOf(value);
}

DecimalNumber DecimalNumber::Shortest(float value) {
    return value == 0 || !std::isfinite(value) ? DecimalNumber() : ShortestOf(value);
}

std::optional<DecimalNumber> DecimalNumber::FromText(QStringView text, QChar point) {
    // Reads a sign, then digits with at most one point, then an optional exponent; a second point
    // or any other character ends the digit loop, and the last check rejects leftovers. Example
    // "-012.50e1": minus, digits "1250", integerDigits 2, exponent 1, so 0.1250 × 10^3, normalized
    // to "125" with exponent 3, that is -125.
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    QString digits;
    int integerDigits = 0;
    bool seenPoint = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            // Leading zeros of the integer part carry nothing.
            if (digits.isEmpty() && c == u'0' && !seenPoint) {
                continue;
            }
            digits += c;
            if (!seenPoint) {
                ++integerDigits;
            }
        } else if (c == point && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // Text with only a sign, only a point or nothing at all has no digit and is no number.
    if (!anyDigit) {
        return std::nullopt;
    }
    int exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        const qsizetype start = i;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            exponent = exponent * 10 + (text[i].unicode() - u'0');
            // The bound is checked on each digit, so a long run of exponent digits cannot overflow
            // the int; above 400 the whole text is rejected.
            if (exponent > kMaxExponent) {
                return std::nullopt;
            }
        }
        // An "e" with no digits after it, as in "1e" or "1e+", is not a number.
        if (i == start) {
            return std::nullopt;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // The constructor moves zeros right after the point into the exponent.
    return DecimalNumber(negative, digits, integerDigits + exponent);
}

std::optional<DecimalNumber> DecimalNumber::FromValue(const QVariant& value) {
    // The narrower integer kinds all widen to a signed 64-bit value; the unsigned 64-bit kind has
    // its own path, because values above the signed maximum would not fit. Decimals are read from
    // their stored text, and money amounts from their scaled integer.
    switch (VarTypeOf(value)) {
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        return FromInt64(value.toLongLong());
    case varUInt64:
        return FromUInt64(value.toULongLong());
    case varCurrency:
        return FromCurrency(value.value<Currency>());
    case varDecimal:
        return FromText(value.value<Decimal>().text);
    case varDouble: {
        const double number = value.toDouble();
        return std::isfinite(number) ? std::optional(Shortest(number)) : std::nullopt;
    }
    case varSingle: {
        const float number = value.toFloat();
        return std::isfinite(number) ? std::optional(Shortest(number)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

DecimalNumber DecimalNumber::FromDouble(double value, int significant) {
    if (value == 0 || !std::isfinite(value)) {
        return {};
    }
    // "d.ddddde+XX": the mantissa's digits with the point after the first one.
    const QString text = QString::number(std::fabs(value), 'e', significant - 1);
    const qsizetype e = text.indexOf(u'e');
    QString digits = text.left(e);
    digits.remove(u'.');
    // Qt's exponent counts from a point after the first digit, and this class's from a point
    // before it, hence the added one. Example: 1234.5 with 3 significant digits gives "1.23e+03",
    // digits "123" and exponent 4, that is 1230.
    const int exponent = text.mid(e + 1).toInt() + 1;
    return DecimalNumber(value < 0, digits, exponent);
}

DecimalNumber DecimalNumber::FromUInt64(quint64 value) {
    const QString digits = QString::number(value);
    return DecimalNumber(false, digits, static_cast<int>(digits.size()));
}

DecimalNumber DecimalNumber::FromInt64(qint64 value) {
    // The magnitude of the minimum value does not fit a signed number.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : value;
    DecimalNumber number = FromUInt64(magnitude);
    number.negative_ = value < 0;
    return number;
}

DecimalNumber DecimalNumber::FromCurrency(Currency value) {
    // The scaled integer is ten thousand times the amount, so the exponent drops by four: 12345
    // gives "12345" with exponent 5, lowered to 1, that is 1.2345. Zero keeps exponent 0 to stay
    // in normal form.
    DecimalNumber number = FromInt64(value.scaled);
    if (!number.IsZero()) {
        number.exponent_ -= 4;
    }
    return number;
}

DecimalNumber DecimalNumber::Abs() const {
    return DecimalNumber(false, digits_, exponent_);
}

DecimalNumber DecimalNumber::RoundedToDecimals(int decimals) const {
    // keep counts the string digits to retain: the places before the point plus the decimals
    // wanted. 2.675 is "2675" with exponent 1, so two decimals keep 3 digits, "267", and the next
    // digit, 5, rounds this up to 2.68.
    return RoundedToLength(exponent_ + decimals);
}

DecimalNumber DecimalNumber::RoundedToSignificant(int count) const {
    return RoundedToLength(count);
}

DecimalNumber DecimalNumber::RoundedToLength(int keep) const {
    if (keep >= digits_.size()) {
        return *this;
    }
    // A negative count means the first digit lies below a tenth of the place rounded to, so the
    // result is zero: 0.004 ("4", exponent -2) to one decimal gives keep -1.
    if (keep < 0) {
        return {};
    }
    QString digits = digits_.left(keep);
    int exponent = exponent_;
    // Only the first dropped digit decides. Since the sign is kept apart, halves round away from
    // zero. A carry through all nines adds a leading 1 and one more place: 9.96 to one decimal
    // keeps "99", carries to "100" with exponent 2, and normalizes to 10. With keep 0 the string
    // starts empty, and the same path turns 0.6 into 1.
    if (digits_[keep] >= u'5') {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == u'9') {
            digits[i] = u'0';
            --i;
        }
        if (i >= 0) {
            digits[i] = QChar(digits[i].unicode() + 1);
        } else {
            digits.prepend(u'1');
            ++exponent;
        }
    }
    return DecimalNumber(negative_, digits, exponent);
}

QString DecimalNumber::IntegerDigits() const {
    if (exponent_ <= 0) {
        return {};
    }
    // Integer places beyond the string are zeros: "12" with exponent 4 gives "1200".
    QString digits = digits_.left(exponent_);
    return digits.leftJustified(exponent_, u'0');
}

int DecimalNumber::DecimalCount() const {
    return qMax(0, static_cast<int>(digits_.size()) - exponent_);
}

QString DecimalNumber::ToText(QChar point) const {
    if (IsZero()) {
        return QStringLiteral("0");
    }
    QString integer = IntegerDigits();
    if (integer.isEmpty()) {
        integer = QStringLiteral("0");
    }
    const int decimals = DecimalCount();
    QString text = negative_ ? QStringLiteral("-") + integer : integer;
    if (decimals > 0) {
        text += point + FractionDigits(decimals);
    }
    return text;
}

QString DecimalNumber::ToCompactText(QChar point) const {
    constexpr int kLargest = 21;
    constexpr int kSmallest = -6;
    // Plain text is used for exponents -5 to 21, that is from 0.000001 up to 21-digit integers.
    // Beyond that range, one digit goes before the point and the exponent is lowered by one: "15"
    // with exponent 301 gives "1.5E300".
    if (IsZero() || (exponent_ > kSmallest && exponent_ <= kLargest)) {
        return ToText(point);
    }
    QString mantissa = digits_.left(1);
    if (digits_.size() > 1) {
        mantissa += point + digits_.mid(1);
    }
    return (negative_ ? QStringLiteral("-") : QString()) + mantissa + u'E' +
           QString::number(exponent_ - 1);
}

double DecimalNumber::ToDouble() const {
    if (IsZero()) {
        return 0;
    }
    // The number is written as "0.digits" with the class's own exponent, so Qt's parser does the
    // one decimal-to-binary rounding: "-0.125e3" for -125.
    const QString text = (negative_ ? QStringLiteral("-0.") : QStringLiteral("0.")) + digits_ +
                         u'e' + QString::number(exponent_);
    return text.toDouble();
}

int DecimalNumber::Compare(const DecimalNumber& other) const {
    if (negative_ != other.negative_) {
        return negative_ ? -1 : 1;
    }
    // Compares magnitudes; a negative sign turns the answer round.
    const int sign = negative_ ? -1 : 1;
    // Zero is never negative, so at this point the other side is also positive or zero, and the
    // nonzero side is the larger.
    if (IsZero() || other.IsZero()) {
        return IsZero() && other.IsZero() ? 0 : (IsZero() ? -sign : sign);
    }
    if (exponent_ != other.exponent_) {
        return exponent_ < other.exponent_ ? -sign : sign;
    }
    // With equal exponents and a nonzero first digit on both sides, comparing the strings
    // character by character orders the values; a prefix is the smaller, so "12" (0.12) is below
    // "125" (0.125).
    const int digits = digits_.compare(other.digits_);
    return digits == 0 ? 0 : (digits < 0 ? -sign : sign);
}

QString DecimalNumber::FractionDigits(int count) const {
    QString fraction;
    for (int i = 0; i < count; ++i) {
        // Place i after the point is digit exponent_ + i of the string; places before or after the
        // string read as zeros, so "5" with exponent -1 gives "05" for two places.
        const qsizetype index = exponent_ + i;
        fraction += index >= 0 && index < digits_.size() ? digits_[index] : QChar(u'0');
    }
    return fraction;
}

std::optional<Currency> CurrencyOf(const DecimalNumber& number) {
    constexpr int kDecimals = 4;
    // A money amount holds at most 922337203685477.5807: fifteen integer digits.
    if (number.IntegerDigitCount() > 15) {
        return std::nullopt;
    }
    // The integer digits and exactly four fraction digits, read as one integer, make the amount
    // times ten thousand. Fifteen integer digits can still exceed the signed range, and toLongLong
    // reports that through ok.
    const QString kept = number.IntegerDigits() + number.FractionDigits(kDecimals);
    bool ok = true;
    qint64 scaled = kept.isEmpty() ? 0 : kept.toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    // The digits beyond the fourth decimal decide the rounding: above half up, below down, an
    // exact half to the even neighbour.
    const QString rest = number.FractionDigits(number.DecimalCount()).mid(kDecimals);
    if (!rest.isEmpty()) {
        // Trailing zeros are never stored, so a rest that starts with 5 and has more digits has
        // something nonzero after the 5 and lies above half. Example: 0.00015 keeps 1 with rest
        // "5"; 1 is odd, so it becomes 2 (0.0002), while 0.00025 stays at 2.
        const bool aboveHalf = rest[0] > u'5' || (rest[0] == u'5' && rest.size() > 1);
        const bool half = rest == u"5";
        if (aboveHalf || (half && scaled % 2 != 0)) {
            if (scaled == std::numeric_limits<qint64>::max()) {
                return std::nullopt;
            }
            ++scaled;
        }
    }
    return Currency{number.IsNegative() ? -scaled : scaled};
}

} // namespace vevezo
