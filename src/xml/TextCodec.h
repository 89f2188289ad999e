#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace vevezo {

// Text files and streams of the system are in its 8-bit code page. They are read as GB18030, a
// superset of GBK and GB2312 (so every such file reads unchanged), unless they are UTF-8 with a
// byte-order mark or an XML declaration names another encoding: the declaration is followed, a
// byte that does not decode becoming one replacement character. They are written as GB18030 so
// that no character is lost.
QString DecodeText(const QByteArray& bytes);
QByteArray EncodeText(const QString& text);

// The decoder DecodeText reads bytes with, for reading them piece by piece; `skip` receives the
// length of a byte-order mark to leave out.
QStringDecoder TextDecoderFor(const QByteArray& bytes, qsizetype& skip);

} // namespace vevezo
