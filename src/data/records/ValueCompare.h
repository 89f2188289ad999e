#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vevezo {

// Orders two values the way record-set filters and sorting do: null first, numbers by their exact
// value (64-bit integers and decimals to the last digit), dates by time, booleans false first,
// text by letters without regard to case; a number and a text that reads as one compare as
// numbers. Other values of different kinds compare by their text. Answers -1, 0 or 1.
int CompareValues(const QVariant& a, const QVariant& b);

// A text that is equal for values that compare equal (used to relate records by key): numbers
// by their exact value, so 1, 1.0 and the decimal 1.00 share a key. With `numeric` (a key of a
// relation with a number column) a text that reads as a number has the number's key too, as a
// database compares them.
QString ValueKey(const QVariant& value, bool numeric = false);

} // namespace vevezo
