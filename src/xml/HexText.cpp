/*
 * Converts bytes to hexadecimal text and back. BytesToHex writes two upper-case digits a byte;
 * HexToBytes reads digit pairs through HexDigitValue, skips blanks between them and stops where
 * neither a pair nor a blank follows.
 */
#include "xml/HexText.h"

namespace vevezo {

QString BytesToHex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex().toUpper());
}

int HexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    return -1;
}

QByteArray HexToBytes(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        while (i + 1 < text.size()) {
            const int high = HexDigitValue(text[i]);
            const int low = HexDigitValue(text[i + 1]);
            if (high < 0 || low < 0) {
                break;
            }
            bytes.append(static_cast<char>(high << 4 | low));
            i += 2;
        }
        while (i < text.size() && text[i].unicode() <= 32) {
            ++i;
        }
        // A round that consumes nothing ends the decode: in "0A 1" the pair gives 0x0A, the blank
        // is skipped, then the lone "1" consumes nothing.
        if (i == start) {
            break;
        }
    }
    return bytes;
}

} // namespace vevezo
