/*
 * Packs text into compressed bytes and back. PackText encodes, compresses, then renders the stream
 * by mode; UnpackText gets the bytes from text or a byte array, inflates and decodes them, and
 * answers empty text on any Error.
 */
#include "xml/ContentText.h"

#include "common/Error.h"
#include "xml/HexText.h"
#include "xml/SixBitCode.h"
#include "xml/TextCodec.h"

namespace vevezo {

QByteArray ContentTextBytes(const QString& text) {
    QByteArray bytes = HexToBytes(text);
    // Hexadecimal is tried first; the 6-bit code is read only when that yields no byte.
    return bytes.isEmpty() ? DecodeSixBit(text) : bytes;
}

QVariant PackText(const QString& text, int mode) {
    const QByteArray compressed = Compress(EncodeText(text));
    switch (mode) {
    case kPackSixBit:
        return EncodeSixBit(compressed);
    case kPackHex:
        return BytesToHex(compressed);
    default:
        return compressed;
    }
}

QString UnpackText(const QVariant& value, bool isText, qsizetype limit) {
    QByteArray compressed;
    if (isText) {
        compressed = ContentTextBytes(value.toString());
    } else if (value.metaType().id() == QMetaType::QByteArray) {
        compressed = value.toByteArray();
    }
    if (compressed.isEmpty()) {
        return {};
    }
    try {
        return DecodeText(Decompress(compressed, limit));
    } catch (const Error&) {
        return {};
    }
}

} // namespace vevezo
