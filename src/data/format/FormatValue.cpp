#include "data/format/FormatValue.h"

#include "common/DateTimeValue.h"
#include "common/DecimalNumber.h"
#include "common/VariantType.h"
#include "data/format/BoolText.h"
#include "data/format/ChineseMoney.h"
#include "data/format/DateFormat.h"
#include "data/format/NumberFormat.h"

#include <cmath>

namespace vevezo {

namespace {

// The number a value formats as: doubles with 15 significant digits and singles with 7, as their
// own precision shows them; integers, money amounts and decimals exactly.
DecimalNumber FormattedNumber(const QVariant& value, int type) {
    switch (type) {
    case varDouble:
        return DecimalNumber::FromDouble(value.toDouble(), 15);
    case varSingle:
        return DecimalNumber::FromDouble(value.toDouble(), 7);
    default:
        return *DecimalNumber::FromValue(value);
    }
}

} // namespace

QVariant FormatValue(const QString& format, const QVariant& value, const FormatSettings& settings) {
    const int type = VarTypeOf(value);
    switch (type) {
    case varSmallint:
    case varInteger:
    case varSingle:
    case varDouble:
    case varCurrency:
    case varDecimal:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
    case varUInt64: {
        const double number = value.toDouble();
        if ((type == varDouble || type == varSingle) && !std::isfinite(number)) {
            // Not a number has no money text; in patterns it prints as "NAN" or "INF".
            return format == u"$" ? ChineseMoney(number) : FormatNumber(format, number, settings);
        }
        const DecimalNumber exact = FormattedNumber(value, type);
        return format == u"$" ? ChineseMoney(exact) : FormatNumber(format, exact, settings);
    }
    case varDate:
        return FormatDateTime(format, DateTimeOfValue(value), settings);
    case varBoolean:
        return BoolText(format, value.toBool());
    default:
        return value;
    }
}

} // namespace vevezo
