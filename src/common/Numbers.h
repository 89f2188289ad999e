#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vevezo {

// "Rounded" always means to nearest with ties to even (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);
int RoundToInt(double value);
// A design length on a device scaled by `scale`, rounded; unchanged at scale 1.
int Scaled(qint64 value, double scale);
// value * multiplier / divisor, rounded half away from zero, with a 64-bit product; the divisor
// must not be 0 and the result must fit.
int MulDiv(qint64 value, qint64 multiplier, qint64 divisor);

// Strict integer conversion: an optional sign followed by decimal digits, nothing else (no
// blanks, no hexadecimal, no fraction), within the 32-bit range.
std::optional<int> TryStrictInt(QStringView text);
std::optional<qint64> TryStrictInt64(QStringView text);
// An optional "+" and decimal digits within the unsigned 64-bit range.
std::optional<quint64> TryStrictUInt64(QStringView text);

// Throws ConvertError when the text is not a strict integer.
int StrictInt(QStringView text);

} // namespace vevezo
