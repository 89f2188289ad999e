// Bitmaps, icons, PNG and GIF files through Qt's readers, after their headers have been checked
// against the bytes and the pixel limit.
#include "elements/Picture.h"
#include "elements/PictureDecoders.h"
#include "xml/ByteReader.h"

#include <QBuffer>
#include <QImageReader>

namespace vevezo {

namespace {

// Reads an image of a format from bytes, refusing any whose size the reader reports beyond the
// limit before it decodes.
std::optional<QImage> ReadWithQt(QByteArrayView bytes, const char* format) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    if (const QSize size = reader.size();
        size.isValid() && !RasterWithinLimits(size.width(), size.height(), bytes.size())) {
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull() || !RasterWithinLimits(image.width(), image.height(), bytes.size())) {
        return std::nullopt;
    }
    return image;
}

// The bitmap file header and the information header that follows it.
struct BitmapHeader {
    quint32 pixelOffset = 0;
    qint64 width = 0;
    qint64 height = 0; // negative: rows top down
    int bitsPerPixel = 0;
    quint32 compression = 0;
};

enum BitmapCompression : quint32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

std::optional<BitmapHeader> ReadBitmapHeader(QByteArrayView bytes) {
    ByteReader r(bytes);
    if (r.Take(2) != QByteArrayView("BM")) {
        return std::nullopt;
    }
    BitmapHeader h;
    r.Seek(10);
    h.pixelOffset = r.UInt32();
    const quint32 infoSize = r.UInt32();
    if (infoSize == 12) {
        h.width = r.UInt16();
        h.height = r.UInt16();
        r.UInt16(); // planes
        h.bitsPerPixel = r.UInt16();
    } else if (infoSize >= 40) {
        h.width = r.Int32();
        h.height = r.Int32();
        r.UInt16(); // planes
        h.bitsPerPixel = r.UInt16();
        h.compression = r.UInt32();
    } else {
        return std::nullopt;
    }
    if (!r.Ok() ||
        !RasterWithinLimits(h.width, h.height < 0 ? -h.height : h.height, bytes.size())) {
        return std::nullopt;
    }
    return h;
}

// Whether the bytes hold every row an uncompressed bitmap declares (the last row may lack its
// padding); compressed rows are checked by the reader as it goes.
bool HoldsItsRows(const BitmapHeader& h, qint64 size) {
    if (h.compression == kRle8 || h.compression == kRle4) {
        return true;
    }
    if (h.compression != kRgb && h.compression != kBitFields) {
        return false;
    }
    const qint64 rows = h.height < 0 ? -h.height : h.height;
    const qint64 rowBits = h.width * h.bitsPerPixel;
    const qint64 stride = (rowBits + 31) / 32 * 4;
    return qint64(h.pixelOffset) + stride * (rows - 1) + (rowBits + 7) / 8 <= size;
}

constexpr uchar kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The size an icon's image declares, held as PNG or as a bitmap without file header (twice its
// height: the colours, then the mask), is within the limits for its bytes.
bool ImageWithinLimit(QByteArrayView image) {
    if (image.size() < 24) {
        return false;
    }
    const auto* data = reinterpret_cast<const uchar*>(image.data());
    if (image.startsWith(QByteArrayView(kPngSignature, sizeof kPngSignature))) {
        return RasterWithinLimits(qFromBigEndian<quint32>(data + 16),
                                  qFromBigEndian<quint32>(data + 20), image.size());
    }
    const qint64 height = qFromLittleEndian<qint32>(data + 8);
    return RasterWithinLimits(qFromLittleEndian<qint32>(data + 4),
                              (height < 0 ? -height : height) / 2, image.size());
}

// Each image an icon file lists lies within the file and declares a size within the limit.
bool IconEntriesFit(QByteArrayView bytes) {
    ByteReader r(bytes);
    r.Seek(4);
    const int count = r.UInt16();
    if (!r.Ok() || count == 0) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        r.Seek(6 + qint64(i) * 16 + 8);
        const qint64 length = r.UInt32();
        const qint64 offset = r.UInt32();
        if (!r.Ok() || length == 0 || offset + length > bytes.size()) {
            return false;
        }
        if (!ImageWithinLimit(bytes.sliced(offset, length))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<QImage> DecodeBitmap(QByteArrayView bytes) {
    const std::optional<BitmapHeader> header = ReadBitmapHeader(bytes);
    if (!header || !HoldsItsRows(*header, bytes.size())) {
        return std::nullopt;
    }
    return ReadWithQt(bytes, "bmp");
}

bool LooksLikeIcon(QByteArrayView bytes) {
    ByteReader r(bytes);
    const quint16 reserved = r.UInt16();
    const quint16 type = r.UInt16();
    return r.Ok() && reserved == 0 && (type == 1 || type == 2);
}

std::optional<QImage> DecodeIcon(QByteArrayView bytes) {
    if (!LooksLikeIcon(bytes) || !IconEntriesFit(bytes)) {
        return std::nullopt;
    }
    return ReadWithQt(bytes, "ico");
}

std::optional<QImage> DecodePng(QByteArrayView bytes) {
    if (!bytes.startsWith(QByteArrayView(kPngSignature, sizeof kPngSignature))) {
        return std::nullopt;
    }
    return ReadWithQt(bytes, "png");
}

namespace {

// Skips a GIF's data sub-blocks, each a length byte and its bytes, up to an empty one.
void SkipSubBlocks(ByteReader& r) {
    for (quint8 length = r.Byte(); r.Ok() && length > 0; length = r.Byte()) {
        r.Take(length);
    }
}

// Skips the colour table a GIF's packed field announces.
void SkipColourTable(ByteReader& r, quint8 packed) {
    if (packed & 0x80) {
        r.Take(3 * (qint64(2) << (packed & 7)));
    }
}

} // namespace

bool GifWithinLimits(QByteArrayView bytes) {
    ByteReader r(bytes);
    r.Seek(6);
    const qint64 width = r.UInt16();
    const qint64 height = r.UInt16();
    const quint8 packed = r.Byte();
    r.Take(2); // background colour and aspect
    SkipColourTable(r, packed);
    if (!r.Ok() || !RasterWithinLimits(width, height, bytes.size())) {
        return false;
    }
    while (r.Ok()) {
        switch (r.Byte()) {
        case 0x21: // an extension: its label, then its data
            r.Byte();
            SkipSubBlocks(r);
            break;
        case 0x2C: { // a frame, placed on the screen
            const qint64 left = r.UInt16();
            const qint64 top = r.UInt16();
            const qint64 frameWidth = r.UInt16();
            const qint64 frameHeight = r.UInt16();
            SkipColourTable(r, r.Byte());
            r.Byte(); // the code size
            SkipSubBlocks(r);
            if (r.Ok() && frameWidth > 0 && frameHeight > 0 &&
                !RasterWithinLimits(left + frameWidth, top + frameHeight, bytes.size())) {
                return false;
            }
            break;
        }
        default: // the end, or what no reader takes further
            return true;
        }
    }
    return true;
}

std::optional<QImage> DecodeGif(QByteArrayView bytes) {
    if ((!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a")) || !GifWithinLimits(bytes)) {
        return std::nullopt;
    }
    return ReadWithQt(bytes, "gif");
}

} // namespace vevezo
