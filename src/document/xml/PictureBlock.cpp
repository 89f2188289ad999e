/*
 * Packs a picture's bytes into a block: its class name as a one-byte-length string, a four-byte
 * little-endian count, then the bytes. Metafiles count 4 bytes more, and icons have no count and
 * run to the end of the block. The keep stream wraps a block in a fixed component header and two
 * closing zero bytes. Reading uses Reader, which fails the whole parse on any overrun.
 * HexSourceText lays a block out as hex runs.
 */
#include "document/xml/PictureBlock.h"

#include "document/xml/HexText.h"

#include <QtEndian>
#include <array>
#include <utility>

namespace vevezo {

namespace {

// Pairs each kind with the class name written before its bytes; reading matches the same names.
constexpr std::array<std::pair<PictureKind, const char*>, 4> kKindNames = {{
    {PictureKind::Bitmap, "TBitmap"},
    {PictureKind::Jpeg, "TJPEGImage"},
    {PictureKind::Metafile, "TMetafile"},
    {PictureKind::Icon, "TIcon"},
}};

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

// The length is a single byte.
void AppendShortString(QByteArray& bytes, QByteArrayView text) {
    bytes.append(static_cast<char>(text.size()));
    bytes.append(text.data(), text.size());
}

// Reads bytes in order; any read beyond the end fails the whole.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    qsizetype Left() const { return bytes_.size() - at_; }
    // Once a read fails every later one fails too, so a chain of reads needs only one Ok check at
    // the end.
    QByteArrayView Take(qsizetype n) {
        if (!ok_ || n < 0 || n > Left()) {
            ok_ = false;
            return {};
        }
        const QByteArrayView part = bytes_.sliced(at_, n);
        at_ += n;
        return part;
    }
    // Byte and Count answer 0 after a failed read, which callers then catch through Ok.
    quint8 Byte() {
        const QByteArrayView b = Take(1);
        return b.isEmpty() ? 0 : static_cast<quint8>(b[0]);
    }
    quint32 Count() {
        const QByteArrayView b = Take(4);
        return b.size() == 4 ? qFromLittleEndian<quint32>(b.data()) : 0;
    }
    QByteArrayView ShortString() { return Take(Byte()); }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
    bool ok_ = true;
};

} // namespace

QByteArray WritePictureBlock(const PictureBytes& picture) {
    QByteArray block;
    for (const auto& [kind, name] : kKindNames) {
        if (kind != picture.kind) {
            continue;
        }
        AppendShortString(block, name);
        // For a metafile the count includes 4 extra bytes: a 100-byte image is stored with count
        // 104.
        if (kind == PictureKind::Metafile) {
            AppendCount(block, static_cast<quint32>(picture.image.size()) + 4);
        } else if (kind != PictureKind::Icon) {
            AppendCount(block, static_cast<quint32>(picture.image.size()));
        }
        block.append(picture.image);
        return block;
    }
    // A kind without a name is written as an empty name alone, which reads back as default
    // PictureBytes.
    block.append('\0');
    return block;
}

std::optional<PictureBytes> ReadPictureBlock(QByteArrayView block) {
    Reader reader(block);
    const QByteArrayView name = reader.ShortString();
    if (!reader.Ok()) {
        return std::nullopt;
    }
    if (name.isEmpty()) {
        return PictureBytes{};
    }
    for (const auto& [kind, known] : kKindNames) {
        if (name != QByteArrayView(known)) {
            continue;
        }
        PictureBytes picture{kind, {}};
        if (kind == PictureKind::Icon) {
            // Icons carry no count and take all remaining bytes.
            picture.image = reader.Take(reader.Left()).toByteArray();
        } else if (kind == PictureKind::Metafile) {
            const quint32 count = reader.Count();
            // Count 104 yields 100 bytes. A count of 4 or less gives an empty image without
            // failing.
            if (count > 4) {
                picture.image = reader.Take(qint64(count) - 4).toByteArray();
            }
        } else {
            picture.image = reader.Take(reader.Count()).toByteArray();
        }
        if (!reader.Ok()) {
            return std::nullopt;
        }
        return picture;
    }
    // An unknown class name gives nothing.
    return std::nullopt;
}

QByteArray WriteKeepStream(const PictureBytes& picture) {
    const QByteArray block = WritePictureBlock(picture);
    QByteArray stream(kSignature);
    AppendShortString(stream, kKeepClass);
    stream.append('\0'); // the component has no name
    AppendShortString(stream, kKeepProperty);
    stream.append(kBinaryValue);
    // The count covers the block alone; the two trailing zero bytes follow it.
    AppendCount(stream, static_cast<quint32>(block.size()));
    stream.append(block);
    stream.append('\0'); // end of the properties
    stream.append('\0'); // end of the children
    return stream;
}

std::optional<PictureBytes> ReadKeepStream(QByteArrayView stream) {
    Reader reader(stream);
    // Checks run in order and stop at the first mismatch. The second short string, the component
    // name, must be empty. The trailing zero bytes are not checked.
    if (reader.Take(4) != QByteArrayView(kSignature) ||
        reader.ShortString() != QByteArrayView(kKeepClass) || reader.ShortString().size() != 0 ||
        reader.ShortString() != QByteArrayView(kKeepProperty) || reader.Byte() != kBinaryValue) {
        return std::nullopt;
    }
    // Only the counted bytes are read as the block; anything after them is ignored.
    const QByteArrayView block = reader.Take(reader.Count());
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return ReadPictureBlock(block);
}

QString HexSourceText(const QByteArray& block) {
    // Blocks under 32 bytes stay on one line with no break. Longer ones put each 32-byte run on
    // its own line, starting with CR LF and four spaces: 70 bytes give runs of 32, 32 and 6.
    if (block.size() < kHexRun) {
        return BytesToHex(block);
    }
    QString text;
    for (qsizetype at = 0; at < block.size(); at += kHexRun) {
        text += QStringLiteral("\r\n    ") + BytesToHex(block.mid(at, kHexRun));
    }
    return text;
}

} // namespace vevezo
