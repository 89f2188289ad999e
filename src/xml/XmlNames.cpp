/*
 * Turns arbitrary text into element or attribute names and back. EncodeName walks the text by code
 * point and keeps each character that IsNameCharacter accepts at its position (i == 0 marks the
 * first). It writes every other character as "_xHHHH_" through Escape. DecodeName scans with
 * EscapeAt and turns each escape back into its character. Because both sides use EscapeAt, a "_"
 * that EscapeAt would read as an escape is escaped on the way in.
 */
#include "xml/XmlNames.h"

#include "xml/HexText.h"
#include "xml/WellFormed.h"

namespace vevezo::xml {

namespace {

// The character of an escape "_xHHHH_" or "_xHHHHHHHH_" at `at`, and its length; 0 when there
// is none.
std::pair<char32_t, int> EscapeAt(const QString& name, qsizetype at) {
    // Seven characters is the shortest escape. For example, "_x0020_" at 0 gives end 6 for four
    // digits, finds "_" there and returns {0x20, 7}.
    if (at + 7 > name.size() || name[at] != u'_' || name[at + 1] != u'x') {
        return {0, 0};
    }
    for (const int digits : {4, 8}) {
        const qsizetype end = at + 2 + digits;
        if (end >= name.size() || name[end] != u'_') {
            continue;
        }
        char32_t value = 0;
        bool hex = true;
        for (qsizetype i = at + 2; i < end && hex; ++i) {
            const int digit = HexDigitValue(name[i]);
            hex = digit >= 0;
            value = value * 16 + static_cast<char32_t>(digit);
        }
        // Eight hex digits can exceed U+10FFFF; such a run is not an escape and stays plain text.
        if (hex && value <= 0x10FFFF) {
            return {value, digits + 3};
        }
    }
    return {0, 0};
}

QString Escape(char32_t c) {
    const QString digits = QString::number(static_cast<uint>(c), 16).toUpper();
    return QStringLiteral("_x%1_").arg(digits.rightJustified(c > 0xFFFF ? 8 : 4, u'0'));
}

} // namespace

QString EncodeName(const QString& name) {
    QString out;
    for (qsizetype i = 0; i < name.size();) {
        char32_t c = name[i].unicode();
        qsizetype width = 1;
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            width = 2;
        }
        const bool valid = IsNameCharacter(c, i == 0);
        // An "_" that starts what would read as an escape is itself escaped.
        const bool readsAsEscape = c == U'_' && EscapeAt(name, i).second > 0;
        // Example: "_x0020_" encodes as "_x005F_x0020_". Decoding reads "_x005F_" as "_", copies
        // the rest and gives back "_x0020_".
        out += valid && !readsAsEscape ? name.mid(i, width) : Escape(c);
        i += width;
    }
    return out;
}

QString DecodeName(const QString& name) {
    // A name without "_x" cannot hold an escape and is returned as it is.
    if (!name.contains(QLatin1String("_x"))) {
        return name;
    }
    QString out;
    for (qsizetype i = 0; i < name.size();) {
        const auto [c, length] = EscapeAt(name, i);
        if (length > 0) {
            out += QString::fromUcs4(&c, 1);
            i += length;
        } else {
            out += name[i];
            ++i;
        }
    }
    return out;
}

} // namespace vevezo::xml
