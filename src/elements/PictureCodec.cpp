#include "elements/PictureCodec.h"

#include "common/VariantType.h"
#include "data/format/ValueText.h"
#include "elements/PictureDecoders.h"
#include "xml/ByteReader.h"
#include "xml/HexText.h"

namespace vevezo {

namespace {

// The bytes a text of hexadecimal digit pairs spells (blanks and line breaks between pairs
// allowed); none for any other text.
std::optional<QByteArray> HexDigitBytes(QStringView text) {
    qsizetype digits = 0;
    for (const QChar c : text) {
        if (c.unicode() <= 32) {
            continue;
        }
        if (HexDigitValue(c) < 0) {
            return std::nullopt;
        }
        ++digits;
    }
    // A pair split by a blank ends the decoding early: such text is no digit text.
    QByteArray bytes = digits > 0 && digits % 2 == 0 ? HexToBytes(text) : QByteArray();
    if (bytes.size() * 2 != digits || digits == 0) {
        return std::nullopt;
    }
    return bytes;
}

QByteArray BytesOfValue(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QVariantList: {
        QByteArray bytes;
        for (const QVariant& item : value.toList()) {
            bytes.append(static_cast<char>(item.toInt()));
        }
        return bytes;
    }
    default:
        break;
    }
    const QString text =
        value.metaType().id() == QMetaType::QString ? value.toString() : ValueText(value);
    if (std::optional<QByteArray> spelled = HexDigitBytes(text)) {
        return *spelled;
    }
    return text.toLatin1();
}

// The bytes after an 8-byte header of the 16-bit values 1 and 256 and the 32-bit length of
// what follows, or all of them without one.
QByteArrayView WithoutLengthHeader(QByteArrayView bytes) {
    ByteReader r(bytes);
    if (r.UInt16() == 1 && r.UInt16() == 256 && r.UInt32() == quint64(bytes.size() - 8) && r.Ok()) {
        return bytes.sliced(8);
    }
    return bytes;
}

} // namespace

std::optional<Picture> ReadPicture(const QVariant& value) {
    if (IsEmpty(value) || IsNull(value)) {
        return std::nullopt;
    }
    return ReadPictureBytes(BytesOfValue(value));
}

std::optional<Picture> ReadPictureBytes(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    if (const std::optional<PictureBytes> kept = ReadKeepStream(bytes)) {
        if (std::optional<Picture> picture = Picture::Load(*kept)) {
            return picture;
        }
    }
    const QByteArrayView image = WithoutLengthHeader(bytes);
    for (const PictureKind kind : {PictureKind::Jpeg, PictureKind::Bitmap, PictureKind::Metafile}) {
        if (std::optional<Picture> picture = Picture::Load(kind, image.toByteArray())) {
            return picture;
        }
    }
    // What the platform's own loader reads besides: icons, PNG and GIF files, kept as they are.
    if (LooksLikeIcon(bytes)) {
        return Picture::Load(PictureKind::Icon, bytes.toByteArray());
    }
    for (const PictureKind kind : {PictureKind::Png, PictureKind::Gif}) {
        if (std::optional<Picture> picture = Picture::Load(kind, bytes.toByteArray())) {
            return picture;
        }
    }
    return std::nullopt;
}

QString PictureToBinary(const Picture& picture) {
    return BytesToHex(WriteKeepStream(picture.Bytes()));
}

std::optional<Picture> BinaryToPicture(QStringView text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return ReadPictureBytes(HexToBytes(text));
}

QString PictureToHexSource(const Picture& picture) {
    if (picture.IsEmpty()) {
        return {};
    }
    return HexSourceText(WritePictureBlock(picture.Bytes()));
}

std::optional<Picture> HexSourceToPicture(QStringView text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<PictureBytes> block = ReadPictureBlock(HexToBytes(text));
    return block ? Picture::Load(*block) : std::nullopt;
}

} // namespace vevezo
