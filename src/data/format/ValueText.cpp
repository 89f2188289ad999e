/*
 * Gives the display text of a variant, choosing the form by its variant type. The user's format
 * settings are read once per call.
 */
#include "data/format/ValueText.h"

#include "common/DateTimeValue.h"
#include "common/DecimalNumber.h"
#include "common/FormatSettings.h"
#include "common/VariantType.h"
#include "data/format/DateFormat.h"

#include <cmath>

namespace vevezo {

QString ValueText(const QVariant& value) {
    const FormatSettings& settings = UserFormatSettings();
    switch (VarTypeOf(value)) {
    case varEmpty:
    case varNull:
        return {};
    case varBoolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case varDate:
        return FormatDateTime(QStringLiteral("c"), DateTimeOfValue(value), settings);
    case varDouble:
    case varSingle: {
        const double number = value.toDouble();
        // Not-a-number and infinities are handled before DecimalNumber::FromValue, so they never
        // reach DecimalNumber; the texts match FormatNumber's "NAN", "INF" and "-INF".
        if (std::isnan(number)) {
            return QStringLiteral("NAN");
        }
        if (std::isinf(number)) {
            return number < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
        }
        return DecimalNumber::FromValue(value)->ToCompactText(settings.decimalSeparator);
    }
    default:
        // Any other value that DecimalNumber can take prints with every digit. A value it cannot
        // take falls back to QVariant's own text.
        if (const auto number = DecimalNumber::FromValue(value)) {
            return number->ToText(settings.decimalSeparator);
        }
        return value.toString();
    }
}

} // namespace vevezo
