#include "data/records/ValueCompare.h"

#include "common/DateTimeValue.h"
#include "common/DecimalNumber.h"
#include "common/VariantType.h"

#include <QDateTime>

namespace vevezo {

namespace {

bool IsNumberType(int varType) {
    switch (varType) {
    case varSmallint:
    case varInteger:
    case varSingle:
    case varDouble:
    case varCurrency:
    case varDecimal:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
    case varUInt64:
        return true;
    default:
        return false;
    }
}

bool IsSignedInteger(int varType) {
    return varType == varSmallint || varType == varInteger || varType == varShortInt ||
           varType == varByte || varType == varWord || varType == varLongWord ||
           varType == varInt64;
}

template <typename T> int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A number as the double nearest to it.
double NearestDouble(const QVariant& value, int type) {
    switch (type) {
    case varCurrency:
        return value.value<Currency>().ToDouble();
    case varDecimal:
        return value.value<Decimal>().ToDouble();
    default:
        return value.toDouble();
    }
}

// Orders two numbers by their exact values. Integers compare as integers; otherwise the nearest
// doubles decide whenever they differ (rounding to a double keeps the order), and only numbers
// that meet in one double compare digit by digit.
int CompareNumbers(const QVariant& a, int ta, const QVariant& b, int tb) {
    if (IsSignedInteger(ta) && IsSignedInteger(tb)) {
        return Order(a.toLongLong(), b.toLongLong());
    }
    const double da = NearestDouble(a, ta);
    const double db = NearestDouble(b, tb);
    if (da != db || (ta == varDouble && tb == varDouble)) {
        return Order(da, db);
    }
    const std::optional<DecimalNumber> na = DecimalNumber::FromValue(a);
    const std::optional<DecimalNumber> nb = DecimalNumber::FromValue(b);
    return na && nb ? na->Compare(*nb) : 0;
}

// A text that reads as a number, as a database compares text with a number column.
std::optional<DecimalNumber> NumberOfText(const QVariant& value) {
    return VarTypeOf(value) == varOleStr ? DecimalNumber::FromText(value.toString()) : std::nullopt;
}

} // namespace

int CompareValues(const QVariant& a, const QVariant& b) {
    const bool aNull = IsNull(a) || IsEmpty(a);
    const bool bNull = IsNull(b) || IsEmpty(b);
    if (aNull || bNull) {
        return Order(!aNull, !bNull);
    }
    const int ta = VarTypeOf(a);
    const int tb = VarTypeOf(b);
    if (IsNumberType(ta) && IsNumberType(tb)) {
        return CompareNumbers(a, ta, b, tb);
    }
    if (ta == varDate && tb == varDate) {
        return Order(DateTimeOfValue(a), DateTimeOfValue(b));
    }
    if (ta == varBoolean && tb == varBoolean) {
        return Order(a.toBool(), b.toBool());
    }
    // One side a number and the other a text that reads as one: compare as numbers.
    if (IsNumberType(ta) || IsNumberType(tb)) {
        const std::optional<DecimalNumber> na =
            IsNumberType(ta) ? DecimalNumber::FromValue(a) : NumberOfText(a);
        const std::optional<DecimalNumber> nb =
            IsNumberType(tb) ? DecimalNumber::FromValue(b) : NumberOfText(b);
        if (na && nb) {
            return na->Compare(*nb);
        }
    }
    const int text = a.toString().compare(b.toString(), Qt::CaseInsensitive);
    return text < 0 ? -1 : (text > 0 ? 1 : 0);
}

QString ValueKey(const QVariant& value, bool numeric) {
    if (IsNull(value) || IsEmpty(value)) {
        return QString();
    }
    const int type = VarTypeOf(value);
    if (IsSignedInteger(type)) {
        return QStringLiteral("n:") + QString::number(value.toLongLong());
    }
    std::optional<DecimalNumber> number =
        IsNumberType(type) ? DecimalNumber::FromValue(value) : std::nullopt;
    if (!number && numeric) {
        number = NumberOfText(value);
    }
    if (number) {
        return QStringLiteral("n:") + number->ToText();
    }
    if (type == varDate) {
        return QStringLiteral("d:") + DateTimeOfValue(value).toString(Qt::ISODateWithMs);
    }
    return QStringLiteral("s:") + value.toString();
}

} // namespace vevezo
