#include "data/format/BoolText.h"

namespace vevezo {

// Picks a boolean's text from a format: 1 or 0 by default, the whole format for true, or one half
// of false;true.
QString BoolText(const QString& format, bool value) {
    if (format.isEmpty()) {
        return value ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (!format.contains(u';')) {
        return value ? format : QString();
    }
    return format.section(u';', value ? 1 : 0, value ? 1 : 0);
}

} // namespace vevezo
