#include "elements/WindowsMetafile.h"

#include "common/Numbers.h"
#include "common/Units.h"
#include "document/xml/ByteReader.h"
#include "document/xml/TextCodec.h"
#include "elements/Picture.h"

#include <cstring>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace vevezo {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableSize = 22;
constexpr int kHundredthMmPerInch = 2540;

// The placeable header's frame and units per inch, after checking its checksum, the standard
// header and that every record lies within the bytes up to the end record.
struct PlaceableHeader {
    qint16 left, top, right, bottom;
    quint16 inch;
};

std::optional<PlaceableHeader> ReadPlaceableHeader(QByteArrayView bytes) {
    ByteReader r(bytes);
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i) {
        checksum ^= r.UInt16();
    }
    const quint16 stored = r.UInt16();
    r.Seek(0);
    const quint32 key = r.UInt32();
    r.UInt16(); // handle
    PlaceableHeader h{r.Int16(), r.Int16(), r.Int16(), r.Int16(), r.UInt16()};
    if (!r.Ok() || key != kPlaceableKey || checksum != stored || h.inch == 0 || h.right <= h.left ||
        h.bottom <= h.top) {
        return std::nullopt;
    }
    r.Seek(kPlaceableSize);
    const quint16 type = r.UInt16();
    const quint16 headerWords = r.UInt16();
    r.Seek(kPlaceableSize + 12);
    const quint32 largestRecord = r.UInt32();
    // The player takes room for the largest record the header names; no record is larger than
    // the file.
    if (!r.Ok() || (type != 1 && type != 2) || headerWords != 9 || largestRecord < 3 ||
        qint64(largestRecord) * 2 > bytes.size()) {
        return std::nullopt;
    }
    for (qint64 at = kPlaceableSize + 18;;) {
        r.Seek(at);
        const quint32 words = r.UInt32();
        const quint16 function = r.UInt16();
        if (!r.Ok() || words < 3 || words > largestRecord ||
            at + qint64(words) * 2 > bytes.size()) {
            return std::nullopt;
        }
        if (function == 0) {
            return h;
        }
        at += qint64(words) * 2;
    }
}

// The player's own allocations are all freed with it.
struct Player {
    wmfAPI* api = nullptr;
    ~Player() {
        if (api) {
            wmf_api_destroy(api);
        }
    }
};

std::optional<QByteArray> Play(QByteArrayView bytes, QSize size) {
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    Player player;
    if (wmf_api_create(&player.api,
                       WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR |
                           WMF_OPT_NO_DEBUG,
                       &options) != wmf_E_None) {
        return std::nullopt;
    }
    QByteArray data = bytes.toByteArray();
    wmfD_Rect box;
    if (wmf_mem_open(player.api, reinterpret_cast<unsigned char*>(data.data()), data.size()) !=
            wmf_E_None ||
        wmf_scan(player.api, 0, &box) != wmf_E_None) {
        return std::nullopt;
    }
    wmf_svg_t* device = WMF_SVG_GetData(player.api);
    device->out = wmf_stream_create(player.api, nullptr); // a stream into memory
    if (!device->out) {
        return std::nullopt;
    }
    char description[] = "metafile";
    device->Description = description;
    device->bbox = box;
    device->width = static_cast<unsigned>(size.width());
    device->height = static_cast<unsigned>(size.height());
    device->flags |= WMF_SVG_INLINE_IMAGES;
    const wmf_error_t played = wmf_play(player.api, 0, &box);
    char* text = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(player.api, device->out, &text, &length);
    device->out = nullptr;
    if (played != wmf_E_None || !text || length == 0) {
        return std::nullopt;
    }
    // The player writes the metafile's 8-bit text as it is; it is in the system's code page.
    return DecodeText(QByteArray(text, static_cast<qsizetype>(length))).toUtf8();
}

} // namespace

std::optional<WindowsMetafileSvg> WindowsMetafileToSvg(QByteArrayView bytes) {
    const std::optional<PlaceableHeader> h = ReadPlaceableHeader(bytes);
    if (!h) {
        return std::nullopt;
    }
    // The frame as hundredths of a millimetre, then at the screen's resolution.
    const int ppi = ScreenPixelsPerInch();
    const QSize size(
        MulDiv(MulDiv(h->right - h->left, kHundredthMmPerInch, h->inch), ppi, kHundredthMmPerInch),
        MulDiv(MulDiv(h->bottom - h->top, kHundredthMmPerInch, h->inch), ppi, kHundredthMmPerInch));
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPicturePixels) {
        return std::nullopt;
    }
    std::optional<QByteArray> svg = Play(bytes, size);
    if (!svg) {
        return std::nullopt;
    }
    return WindowsMetafileSvg{std::move(*svg), size};
}

} // namespace vevezo
