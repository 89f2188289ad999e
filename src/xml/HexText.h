#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vevezo {

// The value of a hexadecimal digit (either case); -1 for any other character.
int HexDigitValue(QChar c);
// Bytes as upper-case hexadecimal, two digits a byte, no separators.
QString BytesToHex(const QByteArray& bytes);
// Decodes pairs of hexadecimal digits; blanks and line breaks (codes up to 32) between pairs are
// skipped; decoding stops at the first other character (or at a lone digit).
QByteArray HexToBytes(QStringView text);

} // namespace vevezo
