// Metafiles: enhanced metafiles through libemf2svg and placeable Windows metafiles through
// libwmf's SVG output, both recorded for drawing through Qt's SVG renderer. Their records are
// walked first, so that neither library meets a record that reaches beyond the file.
#include "common/Numbers.h"
#include "common/Units.h"
#include "document/xml/ByteReader.h"
#include "elements/Picture.h"
#include "elements/PictureDecoders.h"
#include "elements/WindowsMetafile.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <emf2svg.h>

namespace vevezo {

namespace {

constexpr quint32 kEmrHeader = 1;
constexpr quint32 kEmrEof = 14;
constexpr quint32 kEmfSignature = 0x464D4520; // " EMF"
constexpr int kHundredthMmPerInch = 2540;

struct EmfHeader {
    QRect frame; // hundredths of a millimetre
};

// The header of an enhanced metafile, after checking that every record lies within the bytes,
// that the file is as long as it says and that it ends with its end record.
std::optional<EmfHeader> ReadEmfHeader(QByteArrayView bytes) {
    ByteReader r(bytes);
    const quint32 type = r.UInt32();
    const quint32 headerSize = r.UInt32();
    r.Seek(24);
    const qint32 left = r.Int32(), top = r.Int32(), right = r.Int32(), bottom = r.Int32();
    const quint32 signature = r.UInt32();
    r.UInt32(); // version
    const quint32 total = r.UInt32();
    if (!r.Ok() || type != kEmrHeader || headerSize < 88 || signature != kEmfSignature ||
        total > quint64(bytes.size())) {
        return std::nullopt;
    }
    quint32 last = 0;
    for (qint64 at = 0; at < total;) {
        r.Seek(at);
        last = r.UInt32();
        const quint32 size = r.UInt32();
        if (!r.Ok() || size < 8 || size % 4 != 0 || at + size > total) {
            return std::nullopt;
        }
        at += size;
    }
    if (last != kEmrEof) {
        return std::nullopt;
    }
    return EmfHeader{QRect(QPoint(left, top), QPoint(right, bottom))};
}

// Renders SVG text at a size into a recording whose frame is that size.
std::optional<DecodedMetafile> Record(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return std::nullopt;
    }
    DecodedMetafile metafile;
    metafile.size = size;
    QPainter painter(&metafile.drawing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    metafile.drawing.setBoundingRect(QRect(QPoint(0, 0), size));
    return metafile;
}

std::optional<DecodedMetafile> DecodeEnhanced(QByteArrayView bytes) {
    const std::optional<EmfHeader> header = ReadEmfHeader(bytes);
    if (!header) {
        return std::nullopt;
    }
    const int ppi = ScreenPixelsPerInch();
    const QSize size(
        MulDiv(header->frame.right() - qint64(header->frame.left()), ppi, kHundredthMmPerInch),
        MulDiv(header->frame.bottom() - qint64(header->frame.top()), ppi, kHundredthMmPerInch));
    if (size.width() <= 0 || size.height() <= 0 ||
        qint64(size.width()) * size.height() > kMaxPicturePixels) {
        return std::nullopt;
    }
    generatorOptions options{};
    char nameSpace[] = "";
    options.nameSpace = nameSpace;
    options.svgDelimiter = true;
    options.emfplus = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    char* svg = nullptr;
    size_t length = 0;
    QByteArray contents = bytes.toByteArray();
    const int converted =
        emf2svg(contents.data(), static_cast<size_t>(contents.size()), &svg, &length, &options);
    const QByteArray text(svg, svg ? static_cast<qsizetype>(length) : 0);
    std::free(svg);
    if (!converted || text.isEmpty()) {
        return std::nullopt;
    }
    return Record(text, size);
}

} // namespace

std::optional<DecodedMetafile> DecodeMetafile(QByteArrayView bytes) {
    if (std::optional<DecodedMetafile> enhanced = DecodeEnhanced(bytes)) {
        return enhanced;
    }
    const std::optional<WindowsMetafileSvg> windows = WindowsMetafileToSvg(bytes);
    if (!windows) {
        return std::nullopt;
    }
    return Record(windows->svg, windows->size);
}

} // namespace vevezo
