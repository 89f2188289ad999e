#pragma once

#include <QString>
#include <QVariant>

namespace vevezo {

// The text a value shows as itself, wherever it is shown or put into an expression: nothing for
// empty and null, "True" or "False" for booleans, every digit of integers, money amounts and
// decimals, the shortest text that reads back to the same double (or single), dates and times
// in the user's short date and long time, and the user's decimal separator in numbers.
QString ValueText(const QVariant& value);

} // namespace vevezo
