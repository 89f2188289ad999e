#include "xml/TextCodec.h"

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
    // The declaration is short: it is looked for at the start only.
    const qsizetype end = bytes.left(256).indexOf("?>");
    if (end < 0) {
        return {};
    }
    static const QRegularExpression pattern(
        QStringLiteral(R"(encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    const auto match = pattern.match(QString::fromLatin1(bytes.left(end)));
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

} // namespace

QStringDecoder TextDecoderFor(const QByteArray& bytes, qsizetype& skip) {
    skip = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        skip = 3;
        return QStringDecoder(QStringDecoder::Utf8);
    }
    // A declared encoding is followed: a byte that does not decode in it becomes one replacement
    // character, and the rest of the text keeps its declared reading.
    // (The GB family reads as GB18030; a 16- or 32-bit encoding cannot be declared in bytes that
    // begin "<?xml" one byte a character.)
    const QByteArray declared = DeclaredEncoding(bytes);
    if (!declared.isEmpty() && !declared.startsWith("gb") && !declared.startsWith("utf-16") &&
        !declared.startsWith("utf-32")) {
        QStringDecoder decoder(declared.constData());
        if (decoder.isValid()) {
            return decoder;
        }
    }
    return QStringDecoder("GB18030");
}

QString DecodeText(const QByteArray& bytes) {
    qsizetype skip = 0;
    QStringDecoder decoder = TextDecoderFor(bytes, skip);
    return decoder.decode(QByteArrayView(bytes).sliced(skip));
}

QByteArray EncodeText(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

} // namespace vevezo
