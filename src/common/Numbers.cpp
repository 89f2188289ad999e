/*
 * Rounds doubles to the nearest integer and parses strict decimal integer text. TryStrictInt
 * narrows TryStrictInt64's result to 32 bits, and StrictInt turns a failed parse into a
 * ConvertError.
 */
#include "common/Numbers.h"

#include "common/Error.h"
#include "common/Messages.h"

#include <climits>
#include <cmath>

namespace vevezo {

double RoundHalfEven(double value) {
    // std::nearbyint follows the current floating-point rounding mode, which is
    // round-to-nearest-even by default.
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    const double r = std::nearbyint(value);
    // NaN fails both comparisons, and since r > 0 is then false it gives INT_MIN; 3e9 gives
    // INT_MAX.
    if (!(r >= INT_MIN && r <= INT_MAX)) {
        return r > 0 ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(r);
}

std::optional<qint64> TryStrictInt64(QStringView text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    // Accumulate as a negative number so that the minimum value fits.
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        const int digit = c - u'0';
        // This check runs before multiplying, so nothing overflows. With value
        // -922337203685477580, the digit 8 passes and reaches LLONG_MIN, while the digit 9 is
        // refused because (LLONG_MIN + 9) / 10 truncates to -922337203685477579.
        if (value < (LLONG_MIN + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        // "9223372036854775808" accumulates to LLONG_MIN, and that value has no positive
        // counterpart.
        if (value == LLONG_MIN) {
            return std::nullopt;
        }
        value = -value;
    }
    return value;
}

std::optional<quint64> TryStrictUInt64(QStringView text) {
    qsizetype i = text.startsWith(u'+') ? 1 : 0;
    if (i == text.size()) {
        return std::nullopt;
    }
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // The builtins return true on overflow, so "18446744073709551616" fails at its last
        // addition.
        if (c < u'0' || c > u'9' || __builtin_mul_overflow(value, 10u, &value) ||
            __builtin_add_overflow(value, static_cast<quint64>(c - u'0'), &value)) {
            return std::nullopt;
        }
    }
    return value;
}

int Scaled(qint64 value, double scale) {
    return scale == 1.0 ? static_cast<int>(value) : RoundToInt(static_cast<double>(value) * scale);
}

int MulDiv(qint64 value, qint64 multiplier, qint64 divisor) {
    const qint64 product = value * multiplier;
    qint64 quotient = product / divisor;
    const qint64 remainder = product % divisor;
    // A remainder of at least half the divisor rounds away from zero: 7 / 2 gives 3 remainder 1,
    // so the result is 4, and -7 / 2 gives -4.
    if (2 * (remainder < 0 ? -remainder : remainder) >= (divisor < 0 ? -divisor : divisor)) {
        quotient += (product < 0) == (divisor < 0) ? 1 : -1;
    }
    return static_cast<int>(quotient);
}

std::optional<int> TryStrictInt(QStringView text) {
    const auto value = TryStrictInt64(text);
    if (!value || *value < INT_MIN || *value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

int StrictInt(QStringView text) {
    const auto value = TryStrictInt(text);
    if (!value) {
        throw ConvertError(QString::fromUtf8(msg::NotAnInteger).arg(text));
    }
    return *value;
}

} // namespace vevezo
