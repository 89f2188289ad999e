/*
 * Adds decimal numbers into a 128-bit count of units of 10^-scale_, raising the scale whenever a
 * number brings more decimals. Each step works on local copies and stores them only when no
 * multiplication or addition overflowed. On any overflow, or with more than kMaxScale decimals,
 * the untouched exact total is turned into a long double, and from then on that number and all
 * later ones are added approximately.
 */
#include "common/ExactSum.h"

namespace vevezo {

namespace {

// More decimals than this leave the exact total.
constexpr int kMaxScale = 30;

bool MultiplyByPowerOfTen(__int128& value, int power) {
    for (int i = 0; i < power; ++i) {
        if (__builtin_mul_overflow(value, 10, &value)) {
            return false;
        }
    }
    return true;
}

QString UnitsText(__int128 units) {
    const bool negative = units < 0;
    unsigned __int128 magnitude = negative ? 0 - static_cast<unsigned __int128>(units) : units;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? QLatin1Char('-') + digits : digits;
}

} // namespace

void ExactSum::Add(const DecimalNumber& number) {
    if (number.IsZero()) {
        return;
    }
    const int decimals = number.DecimalCount();
    if (!exact_ || decimals > kMaxScale) {
        AddApproximately(number);
        return;
    }
    __int128 total = units_;
    int scale = scale_;
    // Example: a total of 0.1 (units 1, scale 1) plus 0.25 is rescaled to 10 at scale 2, so adding
    // 25 gives 35, that is 0.35.
    if (decimals > scale && !MultiplyByPowerOfTen(total, decimals - scale)) {
        AddApproximately(number);
        return;
    }
    scale = qMax(scale, decimals);
    // The number's digits as a whole number, then shifted to the total's scale.
    __int128 value = 0;
    for (const QChar digit : number.Digits()) {
        if (!MultiplyByPowerOfTen(value, 1) ||
            __builtin_add_overflow(value, digit.unicode() - u'0', &value)) {
            AddApproximately(number);
            return;
        }
    }
    // shift is never negative, because the scale is at least the number's decimal count; an
    // integer such as 1200 ("12", exponent 4) gives scale + 2, which restores its two zeros.
    const int shift = scale - (static_cast<int>(number.Digits().size()) - number.Exponent());
    if (!MultiplyByPowerOfTen(value, shift) ||
        __builtin_add_overflow(total, number.IsNegative() ? -value : value, &total)) {
        AddApproximately(number);
        return;
    }
    units_ = total;
    scale_ = scale;
}

void ExactSum::AddApproximately(const DecimalNumber& number) {
    if (exact_) {
        approximate_ = static_cast<long double>(ToDouble());
        exact_ = false;
    }
    approximate_ += static_cast<long double>(number.ToDouble());
}

double ExactSum::ToDouble() const {
    if (!exact_) {
        return static_cast<double>(approximate_);
    }
    if (units_ == 0) {
        return 0;
    }
    // The units over a negative power of ten let Qt's parser round only once: units 35 at scale 2
    // give "35e-2".
    return QString(UnitsText(units_) + QStringLiteral("e-") + QString::number(scale_)).toDouble();
}

} // namespace vevezo
