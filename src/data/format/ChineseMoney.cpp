/*
 * Writes an amount as Chinese upper-case money text: the sign, the integer digits with their
 * units, 圆, then 角 and 分 or 整. The amount is first rounded to two decimals. Its integer digits are
 * then checked against the thirteen units. IntegerText walks them from the highest position down.
 * It collapses each run of zeros into one 零 and writes 万 or 亿 only over a group holding a nonzero
 * digit.
 */
#include "data/format/ChineseMoney.h"

#include "common/DecimalNumber.h"
#include "common/Error.h"
#include "common/Messages.h"

#include <array>
#include <cmath>

namespace vevezo {

namespace {

const std::array<QStringView, 10> Digits = {u"零", u"壹", u"贰", u"叁", u"肆",
                                            u"伍", u"陆", u"柒", u"捌", u"玖"};
// The unit of a digit by the number of digits to its right.
const std::array<QStringView, 13> Units = {u"圆", u"拾", u"佰", u"仟", u"万", u"拾", u"佰",
                                           u"仟", u"亿", u"拾", u"佰", u"仟", u"万"};
// Thirteen units, from 圆 up to the 万 of 万亿, bound how many integer digits can be written.
constexpr int MaxIntegerDigits = static_cast<int>(Units.size());

int DigitAt(const QString& digits, int position) {
    // Position 0 is the units digit, so the digit is read counting from the right end.
    return digits[digits.size() - 1 - position].unicode() - u'0';
}

// 万 (position 4) stands over the digits up to 亿; 亿 (position 8) over every digit above it.
bool GroupHasDigits(const QString& digits, int position) {
    const int top = static_cast<int>(digits.size()) - 1;
    // For 万 the group is positions 4 to 7. In 100000000 those are all zero, so no 万 is written.
    const int last = position == 4 ? qMin(7, top) : top;
    for (int p = position; p <= last; ++p) {
        if (DigitAt(digits, p) != 0) {
            return true;
        }
    }
    return false;
}

QString IntegerText(const QString& digits) {
    QString out;
    bool zeroPending = false;
    for (int position = static_cast<int>(digits.size()) - 1; position >= 0; --position) {
        const int digit = DigitAt(digits, position);
        if (digit != 0) {
            out += Digits[digit];
            if (position > 0) {
                out += Units[position];
            }
            zeroPending = false;
            continue;
        }
        // A run of zeros gives one 零, written at its first zero, and a zero in the units place
        // writes none. For 1005, 壹仟 is followed by one 零 for the two zeros, then 伍.
        if (!zeroPending && position > 0) {
            out += Digits[0];
            zeroPending = true;
        }
        if (position > 0 && position % 4 == 0 && GroupHasDigits(digits, position)) {
            if (zeroPending) {
                // A 零 just before a group unit is dropped, so 100000 gives 壹拾万 rather than 壹拾零万.
                out.chop(1);
            }
            out += Units[position];
            zeroPending = false;
        }
    }
    // A trailing run of zeros leaves no 零 before 圆.
    if (zeroPending) {
        out.chop(1);
    }
    return out;
}

QString FractionText(const QString& fraction) {
    if (fraction == u"00") {
        return QStringLiteral("整");
    }
    QString out;
    const int tenths = fraction[0].unicode() - u'0';
    const int hundredths = fraction[1].unicode() - u'0';
    // The tenths digit prints even when it is zero, so a fraction of 07 gives 零柒分. A fraction of
    // 50 gives 伍角 with no 分.
    out += Digits[tenths];
    if (tenths != 0) {
        out += u'角';
    }
    if (hundredths != 0) {
        out += Digits[hundredths];
        out += u'分';
    }
    return out;
}

} // namespace

QString ChineseMoney(double amount) {
    if (!std::isfinite(amount)) {
        throw ConvertError(QString::fromUtf8(msg::NotANumber).arg(amount));
    }
    return ChineseMoney(DecimalNumber::FromDouble(amount, 15));
}

QString ChineseMoney(const DecimalNumber& amount) {
    // Rounding the magnitude to fen before the zero check means an amount under half a fen gives 零
    // with no sign.
    const DecimalNumber fen = amount.Abs().RoundedToDecimals(2);
    if (fen.IsZero()) {
        return QStringLiteral("零");
    }
    const QString integer = fen.IntegerDigits();
    if (integer.size() > MaxIntegerDigits) {
        const QString shown = (amount.IsNegative() ? QStringLiteral("-") : QString()) + integer +
                              u'.' + fen.FractionDigits(2);
        throw ConvertError(QString::fromUtf8(msg::MoneyOutOfRange).arg(shown));
    }
    QString out = amount.IsNegative() ? QStringLiteral("负") : QString();
    out += IntegerText(integer);
    out += Units[0];
    out += FractionText(fen.FractionDigits(2));
    return out;
}

} // namespace vevezo
