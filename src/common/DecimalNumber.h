#pragma once

#include "common/VariantType.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

namespace vevezo {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^exponent, with a sign. Formatting
// rounds and places these digits, so that rounding works on the decimal text a user sees rather
// than on binary fractions (2.675 rounds to 2.68), and 64-bit integers, decimals and money
// amounts keep every digit.
class DecimalNumber {
public:
    DecimalNumber() = default;

    // A double by its decimal form of at most `significant` digits; it must be finite.
    static DecimalNumber FromDouble(double value, int significant);
    // The shortest decimal form that reads back to the same double (or single); finite values.
    static DecimalNumber Shortest(double value);
    static DecimalNumber Shortest(float value);
    static DecimalNumber FromInt64(qint64 value);
    static DecimalNumber FromUInt64(quint64 value);
    static DecimalNumber FromCurrency(Currency value);
    // A number written as text: an optional sign, digits with at most one decimal point (the
    // given one), and an optional exponent "E" or "e" with an optional sign. Blanks around it are
    // ignored. Nothing for anything else, and for an exponent beyond a sane range.
    static std::optional<DecimalNumber> FromText(QStringView text, QChar point = u'.');
    // The exact number of a numeric value: integers of every width, money amounts, decimals, and
    // doubles and singles by their shortest text. Nothing for other values (booleans and text
    // included) and for not-a-number and infinities.
    static std::optional<DecimalNumber> FromValue(const QVariant& value);

    bool IsNegative() const { return negative_; }
    bool IsZero() const { return digits_.isEmpty(); }
    // Significant digits without leading or trailing zeros; empty for zero.
    const QString& Digits() const { return digits_; }
    // The power of ten of the digit string as a fraction: 1234.5 has exponent 4, 0.05 has -1.
    int Exponent() const { return exponent_; }
    int IntegerDigitCount() const { return exponent_ > 0 ? exponent_ : 0; }
    // Digits after the point: 0 for whole numbers.
    int DecimalCount() const;

    DecimalNumber Abs() const;
    // Rounded, halves away from zero, to a number of decimals or of significant digits.
    DecimalNumber RoundedToDecimals(int decimals) const;
    DecimalNumber RoundedToSignificant(int count) const;

    // The digits before the point without leading zeros (empty below one).
    QString IntegerDigits() const;
    // The first `count` digits after the point, padded with zeros.
    QString FractionDigits(int count) const;
    // Plain text without exponent: "-12.5", "0.001", "1200", "0".
    QString ToText(QChar point = u'.') const;
    // The same between 10^-6 and 10^21, and beyond in scientific form ("1.5E300", "1E-7"), as
    // doubles are shown.
    QString ToCompactText(QChar point = u'.') const;
    // The double nearest to the number (infinite beyond the double's range).
    double ToDouble() const;

    // Orders by value: -1, 0 or 1.
    int Compare(const DecimalNumber& other) const;
    bool operator==(const DecimalNumber& other) const { return Compare(other) == 0; }

private:
    DecimalNumber(bool negative, QString digits, int exponent);
    DecimalNumber RoundedToLength(int keep) const;

    bool negative_ = false;
    QString digits_;
    int exponent_ = 0;
};

// The money amount of a number, rounded to four decimals with ties to even; nothing beyond the
// range of a money amount.
std::optional<Currency> CurrencyOf(const DecimalNumber& number);

} // namespace vevezo
