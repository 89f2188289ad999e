/*
 * Converts between bytes and QString. Decoding uses UTF-8 when a byte-order mark or an XML
 * declaration asks for it, and GB18030 otherwise. Encoding always uses GB18030.
 */
#include "document/xml/TextCodec.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace vevezo {

namespace {

// The declared encoding of an XML declaration at the very start, lower-cased, or empty.
QByteArray DeclaredEncoding(const QByteArray& bytes) {
    if (!bytes.startsWith("<?xml")) {
        return {};
    }
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) {
        return {};
    }
    static const QRegularExpression pattern(
        QStringLiteral(R"(encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    // Only the text before the first "?>" is searched; Latin-1 maps every byte to one character,
    // so no byte can fail to convert.
    const auto match = pattern.match(QString::fromLatin1(bytes.left(end)));
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

QString DecodeUtf8Strict(const QByteArray& bytes, bool* ok) {
    // A stateless decoder makes each call stand alone, and hasError reports any invalid sequence
    // in the bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    *ok = !decoder.hasError();
    return text;
}

} // namespace

QString DecodeText(const QByteArray& bytes) {
    // The mark is cut off before decoding, so it does not stay at the head of the text as a
    // character.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes.mid(3));
    }
    const QByteArray declared = DeclaredEncoding(bytes);
    if (declared == "utf-8" || declared == "utf8") {
        bool ok = false;
        QString text = DecodeUtf8Strict(bytes, &ok);
        // Text that declares UTF-8 but holds invalid sequences falls through to GB18030 rather
        // than coming back with replacement characters.
        if (ok) {
            return text;
        }
    }
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

QByteArray EncodeText(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

} // namespace vevezo
