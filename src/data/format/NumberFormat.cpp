/*
 * Formats exact decimal numbers by a pattern of up to three sections, for positive, negative and
 * zero values, or in a general form when no section applies. FormatNumber picks the section and
 * reads it into placeholders and tokens. It then rounds the magnitude and lays the digits out as
 * fixed or scientific PlacedDigits. PlaceDigits walks the section's tokens, writing literals,
 * digits, separators and the exponent. A minus sign is added only when the value is shown through
 * the positive section.
 */
#include "data/format/NumberFormat.h"

#include "data/format/NumberPattern.h"

#include <cmath>

namespace vevezo {

namespace {

// The general form keeps 15 significant digits, the precision of a double.
constexpr int GeneralDigits = 15;
// A value with more integer digits than this is not laid out in a fixed section and prints in the
// general form.
constexpr int MaxFixedIntegerDigits = 18;

// The digits a section prints: integer and fraction digits and, in scientific form, the
// exponent, already rounded and trimmed to the section's placeholders.
struct PlacedDigits {
    QString integer;
    QString fraction;
    int exponent = 0;
};

QString TrimFraction(QString fraction, int minimum) {
    // Trailing zeros are removed only down to the required count. With minimum 1, "500" becomes
    // "5" and "000" becomes "0".
    while (fraction.size() > minimum && fraction.back() == u'0') {
        fraction.chop(1);
    }
    return fraction;
}

PlacedDigits FixedDigits(const DecimalNumber& magnitude, const NumberSection& section) {
    PlacedDigits placed;
    placed.integer = magnitude.IntegerDigits().rightJustified(section.minIntegerDigits, u'0');
    placed.fraction = TrimFraction(magnitude.FractionDigits(section.decimalPlaceholders),
                                   section.minDecimalDigits);
    return placed;
}

PlacedDigits ScientificDigits(const DecimalNumber& magnitude, const NumberSection& section) {
    const int integerCount = section.integerPlaceholders;
    PlacedDigits placed;
    QString digits;
    if (!magnitude.IsZero()) {
        // The magnitude is rounded to as many significant digits as the section has placeholders,
        // and the exponent shifts so those digits fill the integer placeholders first. With one
        // integer and two decimal placeholders, 1234.5 rounds to digits 123 with Exponent 4. That
        // gives exponent 3, integer 1 and fraction 23, shown as 1.23E+3.
        const int significant = qMax(1, integerCount + section.decimalPlaceholders);
        const DecimalNumber rounded = magnitude.RoundedToSignificant(significant);
        placed.exponent = rounded.Exponent() - integerCount;
        digits = rounded.Digits();
    }
    digits = digits.leftJustified(integerCount + section.decimalPlaceholders, u'0');
    QString integer = digits.left(integerCount);
    // Leading zeros are dropped and then padded back to the required minimum. A zero magnitude
    // gives all-zero digits and exponent 0.
    while (!integer.isEmpty() && integer.front() == u'0') {
        integer.remove(0, 1);
    }
    placed.integer = integer.rightJustified(section.minIntegerDigits, u'0');
    placed.fraction = TrimFraction(digits.mid(integerCount), section.minDecimalDigits);
    return placed;
}

QString ExponentText(const NumberToken& token, int exponent) {
    QString text = token.text;
    // A negative exponent always shows its minus, but a plus appears only when the token asks for
    // it. The digits are padded to the token's count, so two digits and -5 give -05 after the
    // token's text.
    if (exponent < 0) {
        text += u'-';
    } else if (token.sign == u'+') {
        text += u'+';
    }
    return text + QString::number(std::abs(exponent)).rightJustified(token.exponentDigits, u'0');
}

// Walks the section's tokens and puts the digits in place. Integer digits fill the integer
// placeholders from the right; digits beyond them go before the first placeholder.
QString PlaceDigits(const NumberSection& section, const PlacedDigits& placed,
                    const FormatSettings& settings) {
    const int count = static_cast<int>(placed.integer.size());
    const int placeholders = section.integerPlaceholders;
    QString out;
    // Prints the integer digit at `position` counted from the right, 0 being the units.
    const auto digitAt = [&](int position) {
        out += placed.integer[count - 1 - position];
        // A separator follows every third digit counting from the units, so 1234567 with grouping
        // gives 1,234,567.
        if (section.grouping && position > 0 && position % 3 == 0) {
            out += settings.thousandSeparator;
        }
    };
    int integerIndex = 0;
    int fractionIndex = 0;
    for (const NumberToken& token : section.tokens) {
        switch (token.kind) {
        case NumberToken::Literal:
            out += token.text;
            break;
        case NumberToken::Digit:
            if (token.afterPoint) {
                if (fractionIndex < placed.fraction.size()) {
                    out += placed.fraction[fractionIndex];
                }
                ++fractionIndex;
                break;
            }
            if (integerIndex == 0) {
                // Before the first integer placeholder, the digits beyond the placeholders are
                // written, so 12345 with pattern 0.00 still shows every digit.
                for (int position = count - 1; position >= placeholders; --position) {
                    digitAt(position);
                }
            }
            // Placeholder k from the left stands for position placeholders-1-k. A placeholder
            // beyond the padded digits writes nothing.
            if (const int position = placeholders - 1 - integerIndex; position < count) {
                digitAt(position);
            }
            ++integerIndex;
            break;
        case NumberToken::Point:
            // A section with no integer placeholder writes all of the integer digits at the point.
            if (placeholders == 0) {
                for (int position = count - 1; position >= 0; --position) {
                    digitAt(position);
                }
            }
            // The separator appears only when fraction digits remain after trimming, so 5 with
            // 0.## prints 5.
            if (!placed.fraction.isEmpty()) {
                out += settings.decimalSeparator;
            }
            break;
        case NumberToken::Exponent:
            out += ExponentText(token, placed.exponent);
            break;
        }
    }
    return out;
}

QString SectionOrPositive(const QStringList& sections, int index) {
    // A missing or empty section falls back to the first one.
    return index < sections.size() && !sections[index].isEmpty() ? sections[index] : sections[0];
}

} // namespace

QString GeneralNumberText(const DecimalNumber& value, const FormatSettings& settings) {
    if (value.IsZero()) {
        return QStringLiteral("0");
    }
    const DecimalNumber rounded = value.RoundedToSignificant(GeneralDigits);
    const QString sign = rounded.IsNegative() ? QStringLiteral("-") : QString();
    const QString& digits = rounded.Digits();
    const int exponent = rounded.Exponent();
    // The general form turns scientific when the number has more than 15 integer digits or more
    // than three zeros right after the point. So 0.0001 stays fixed, while 0.00001 gives 1E-5 and
    // 1e15 gives 1E15.
    if (exponent > GeneralDigits || exponent < -3) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1) {
            mantissa += settings.decimalSeparator + digits.mid(1);
        }
        return sign + mantissa + u'E' + QString::number(exponent - 1);
    }
    QString integer = rounded.IntegerDigits();
    if (integer.isEmpty()) {
        integer = QStringLiteral("0");
    }
    // The fraction holds the significant digits right of the point plus the zeros before them. For
    // 0.0012 the digits are 12 and the Exponent is -2, giving 2 + 2 = 4 fraction digits.
    const QString fraction = rounded.FractionDigits(
        qMax(0, static_cast<int>(digits.size()) - qMax(0, exponent)) + qMax(0, -exponent));
    return sign + integer + (fraction.isEmpty() ? QString() : settings.decimalSeparator + fraction);
}

QString FormatNumber(const QString& pattern, const DecimalNumber& value,
                     const FormatSettings& settings) {
    const QStringList sections = SplitNumberSections(pattern);
    // The negative section is used, leaving the sign to its own text, only when it exists and is
    // not empty.
    bool useNegative = value.IsNegative() && sections.size() > 1 && !sections[1].isEmpty();
    // Zero takes the third section when it has one; any other value takes its own section or falls
    // back to the first.
    QString text = value.IsZero() ? SectionOrPositive(sections, 2)
                                  : SectionOrPositive(sections, value.IsNegative() ? 1 : 0);
    // An empty pattern or an empty first section gives the general form.
    if (text.isEmpty()) {
        return GeneralNumberText(value, settings);
    }
    NumberSection section = ReadNumberSection(text);
    if (!section.scientific && value.IntegerDigitCount() > MaxFixedIntegerDigits) {
        return GeneralNumberText(value, settings);
    }
    DecimalNumber magnitude = value.Abs();
    if (!section.scientific) {
        magnitude = magnitude.RoundedToDecimals(section.decimalPlaceholders);
        if (magnitude.IsZero() && !value.IsZero()) {
            // What rounds to zero prints as zero: by the zero section and without a sign.
            useNegative = false;
            text = SectionOrPositive(sections, 2);
            if (text.isEmpty()) {
                return GeneralNumberText(magnitude, settings);
            }
            section = ReadNumberSection(text);
        }
    }
    const PlacedDigits placed =
        section.scientific ? ScientificDigits(magnitude, section) : FixedDigits(magnitude, section);
    // A minus is written only for a negative value shown through the positive section whose
    // rounded digits are not all zero.
    const bool minus = value.IsNegative() && !useNegative && !magnitude.IsZero();
    return (minus ? QStringLiteral("-") : QString()) + PlaceDigits(section, placed, settings);
}

QString FormatNumber(const QString& pattern, double value, const FormatSettings& settings,
                     int significant) {
    // NaN and infinities have no digits, so they print as NAN, INF or -INF whatever the pattern.
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    // The double is read to the given number of significant digits, and the decimal formatting
    // sees it as that precision shows it.
    return FormatNumber(pattern, DecimalNumber::FromDouble(value, significant), settings);
}

} // namespace vevezo
