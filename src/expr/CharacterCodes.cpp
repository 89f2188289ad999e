#include "expr/CharacterCodes.h"

#include "expr/DecimalText.h"

namespace vevezo {

// Reads the name as repeated pieces of "#" plus decimal digits, adding one character per piece.
// Any other character, a "#" without digits or a code above 255 means it is not a code name. For
// example, "#13#10" gives characters 13 and 10, "#007" gives 7, and "#256" fails on its third
// digit.
std::optional<QString> CharacterCodesText(QStringView name) {
    // This also rejects the empty name.
    if (!name.startsWith(u'#')) {
        return std::nullopt;
    }
    QString text;
    qsizetype pos = 0;
    while (pos < name.size()) {
        if (name[pos] != u'#') {
            return std::nullopt;
        }
        ++pos;
        const qsizetype digitsStart = pos;
        int code = 0;
        for (; pos < name.size() && IsDecimalDigit(name[pos]); ++pos) {
            code = code * 10 + (name[pos].unicode() - u'0');
            if (code > 255) {
                return std::nullopt;
            }
        }
        if (pos == digitsStart) {
            return std::nullopt;
        }
        text.append(QChar(code));
    }
    return text;
}

} // namespace vevezo
