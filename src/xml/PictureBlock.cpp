/*
 * Turns a picture into the binary picture block and the component stream that wraps it, and reads
 * both back. Writers and readers share one kind-to-name table, so a written name is one the reader
 * knows. The readers go through a ByteReader and check its failure flag after reading, since every
 * failed read also answers empty or zero. HexSourceText renders a block as text in fixed runs.
 */
#include "xml/PictureBlock.h"

#include "xml/ByteReader.h"
#include "xml/HexText.h"

#include <QtEndian>
#include <array>
#include <utility>

namespace vevezo {

namespace {

// Looked up by kind when writing and by name when reading; a kind absent from it, such as Empty,
// is written as a bare zero byte.
constexpr std::array<std::pair<PictureKind, const char*>, 6> kKindNames = {{
    {PictureKind::Bitmap, "TBitmap"},
    {PictureKind::Jpeg, "TJPEGImage"},
    {PictureKind::Metafile, "TMetafile"},
    {PictureKind::Icon, "TIcon"},
    {PictureKind::Png, "TPngImage"},
    {PictureKind::Gif, "TGIFImage"},
}};

// Kinds whose image runs to the end of the block, without a count before it.
bool RunsToTheEnd(PictureKind kind) {
    return kind == PictureKind::Icon || kind == PictureKind::Png || kind == PictureKind::Gif;
}

constexpr char kSignature[] = "TPF0";
constexpr char kKeepClass[] = "TImageKeep";
constexpr char kKeepProperty[] = "Picture.Data";
// The value type of binary data in a component stream.
constexpr char kBinaryValue = 10;
// The bytes a HexSource run holds.
constexpr qsizetype kHexRun = 32;

void AppendCount(QByteArray& bytes, quint32 count) {
    char le[4];
    qToLittleEndian(count, le);
    bytes.append(le, 4);
}

void AppendShortString(QByteArray& bytes, QByteArrayView text) {
    bytes.append(static_cast<char>(text.size()));
    bytes.append(text.data(), text.size());
}

} // namespace

QByteArray WritePictureBlock(const PictureBytes& picture) {
    QByteArray block;
    for (const auto& [kind, name] : kKindNames) {
        if (kind != picture.kind) {
            continue;
        }
        AppendShortString(block, name);
        if (kind == PictureKind::Metafile) {
            // The metafile count includes its own four bytes: a 100-byte image is written with
            // count 104.
            AppendCount(block, static_cast<quint32>(picture.image.size()) + 4);
        } else if (!RunsToTheEnd(kind)) {
            AppendCount(block, static_cast<quint32>(picture.image.size()));
        }
        block.append(picture.image);
        return block;
    }
    block.append('\0');
    return block;
}

std::optional<PictureBytes> ReadPictureBlock(QByteArrayView block) {
    ByteReader reader(block);
    const QByteArrayView name = reader.ShortString();
    if (!reader.Ok()) {
        return std::nullopt;
    }
    // A zero-length name is the empty picture; any bytes after it are not read.
    if (name.isEmpty()) {
        return PictureBytes{};
    }
    for (const auto& [kind, known] : kKindNames) {
        if (name != QByteArrayView(known)) {
            continue;
        }
        PictureBytes picture{kind, {}};
        if (RunsToTheEnd(kind)) {
            picture.image = reader.Take(reader.Left()).toByteArray();
        } else if (kind == PictureKind::Metafile) {
            // Reverses the written count: 104 takes 100 bytes; a count of 4 or less leaves the
            // image empty, and a count beyond the bytes left fails the reader.
            const quint32 count = reader.UInt32();
            if (count > 4) {
                picture.image = reader.Take(qint64(count) - 4).toByteArray();
            }
        } else {
            picture.image = reader.Take(reader.UInt32()).toByteArray();
        }
        if (!reader.Ok()) {
            return std::nullopt;
        }
        return picture;
    }
    return std::nullopt;
}

QByteArray WriteKeepStream(const PictureBytes& picture) {
    QByteArray stream(kSignature);
    AppendShortString(stream, kKeepClass);
    stream.append('\0'); // the component has no name
    // An empty picture has no data to write.
    if (picture.kind != PictureKind::Empty) {
        AppendShortString(stream, kKeepProperty);
        stream.append(kBinaryValue);
        const QByteArray block = WritePictureBlock(picture);
        AppendCount(stream, static_cast<quint32>(block.size()));
        stream.append(block);
    }
    stream.append('\0'); // end of the properties
    stream.append('\0'); // end of the children
    return stream;
}

std::optional<PictureBytes> ReadKeepStream(QByteArrayView stream) {
    ByteReader reader(stream);
    // The third name read is the component's, which must be empty; once a read fails, every later
    // one answers empty too.
    if (reader.Take(4) != QByteArrayView(kSignature) ||
        reader.ShortString() != QByteArrayView(kKeepClass) || reader.ShortString().size() != 0) {
        return std::nullopt;
    }
    const QByteArrayView property = reader.ShortString();
    // The property list ends at once for an empty picture.
    if (reader.Ok() && property.isEmpty()) {
        return PictureBytes{};
    }
    if (property != QByteArrayView(kKeepProperty) || reader.Byte() != kBinaryValue) {
        return std::nullopt;
    }
    // Bytes after the counted block, such as the two end markers, are not checked.
    const QByteArrayView block = reader.Take(reader.UInt32());
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return ReadPictureBlock(block);
}

QString HexSourceText(const QByteArray& block) {
    if (block.size() < kHexRun) {
        return BytesToHex(block);
    }
    QString text;
    // A 70-byte block gives runs of 32, 32 and 6 bytes, each after the line break, so the text
    // starts with one.
    for (qsizetype at = 0; at < block.size(); at += kHexRun) {
        text += QStringLiteral("\r\n    ") + BytesToHex(block.mid(at, kHexRun));
    }
    return text;
}

} // namespace vevezo
