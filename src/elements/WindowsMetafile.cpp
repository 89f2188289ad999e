#include "elements/WindowsMetafile.h"

#include "common/Numbers.h"
#include "common/Units.h"
#include "elements/CLocaleScope.h"
#include "elements/MetafileLimits.h"
#include "elements/Picture.h"
#include "elements/WindowsMetafileRecords.h"
#include "elements/WmfExactColours.h"

#include <QStringDecoder>
#include <cstring>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace vevezo {

namespace {

constexpr int kHundredthMmPerInch = 2540;

// The encoding of a font's character set; the default set is the system's code page.
const char* EncodingOf(int charset) {
    switch (charset) {
    case 1:
    case 134:
        return "GB18030";
    case 128:
        return "Shift_JIS";
    case 129:
        return "windows-949";
    case 136:
        return "Big5";
    case 161:
        return "windows-1253";
    case 162:
        return "windows-1254";
    case 163:
        return "windows-1258";
    case 177:
        return "windows-1255";
    case 178:
        return "windows-1256";
    case 186:
        return "windows-1257";
    case 204:
        return "windows-1251";
    case 222:
        return "windows-874";
    case 238:
        return "windows-1250";
    default:
        return "windows-1252";
    }
}

QByteArray EscapedXml(const QString& text) {
    QString escaped = text.toHtmlEscaped();
    for (QChar& c : escaped) {
        if (c.unicode() < 32) {
            c = u' ';
        }
    }
    return escaped.toUtf8();
}

// The player writes each text's bytes as they are, in its font's character set, without XML
// escapes: they are read in that set and written as escaped UTF-8.
QByteArray WithReadableText(const QByteArray& svg, const QList<int>& charsets) {
    static const QByteArray open("<text "), start("\n\t>"), end("</text>");
    QByteArray fixed;
    qsizetype at = 0;
    for (qsizetype n = 0;; ++n) {
        const qsizetype tag = svg.indexOf(open, at);
        const qsizetype from = tag < 0 ? -1 : svg.indexOf(start, tag);
        const qsizetype to = from < 0 ? -1 : svg.indexOf(end, from);
        if (to < 0) {
            break;
        }
        const qsizetype text = from + start.size();
        fixed += svg.mid(at, text - at);
        QStringDecoder decoder(EncodingOf(charsets.value(n)));
        fixed += EscapedXml(decoder(svg.mid(text, to - text)));
        at = to;
    }
    return fixed + svg.mid(at);
}

// Two faults of the player's drawing: polylines get no fill, which SVG takes as black, and solid
// fills over a transparent background are drawn half transparent.
// The text is copied once, the fills put in on the way.
QByteArray WithGdiFills(const QByteArray& svg) {
    QByteArray fixed;
    fixed.reserve(svg.size());
    qsizetype from = 0;
    for (qsizetype at = svg.indexOf("<polyline"); at >= 0; at = svg.indexOf("<polyline", at + 1)) {
        const qsizetype close = svg.indexOf("/>", at);
        const qsizetype style = close < 0 ? -1 : svg.indexOf("style=\"", at);
        if (style >= 0 && style < close) {
            fixed.append(QByteArrayView(svg).sliced(from, style + 7 - from));
            fixed.append("fill:none; ");
            from = style + 7;
        }
    }
    fixed.append(QByteArrayView(svg).sliced(from));
    return fixed.replace("fill-opacity:0.5;", "fill-opacity:1.0;");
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

// The player's text, gathered as it writes it (its own stream into memory grows by a fixed step,
// copying all it holds each time), and no more than kMaxMetafileSvgBytes of it.
struct SvgText {
    QByteArray text;
    bool beyondLimit = false;

    static int Put(char* part, void* context) {
        auto* svg = static_cast<SvgText*>(context);
        const auto length = static_cast<qsizetype>(std::strlen(part));
        if (svg->beyondLimit || svg->text.size() + length > kMaxMetafileSvgBytes) {
            svg->beyondLimit = true;
            return EOF;
        }
        svg->text.append(part, length);
        return 0;
    }
    static int Reset(void* context) {
        static_cast<SvgText*>(context)->text.clear();
        return 0;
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
    SvgText svg;
    wmfStream stream{&svg, &SvgText::Put, &SvgText::Reset};
    wmf_svg_t* device = WMF_SVG_GetData(player.api);
    device->out = &stream;
    char description[] = "metafile";
    device->Description = description;
    device->bbox = box;
    device->width = static_cast<unsigned>(size.width());
    device->height = static_cast<unsigned>(size.height());
    device->flags |= WMF_SVG_INLINE_IMAGES;
    const CLocaleScope numbers;
    const ExactColourScope colours(player.api, &svg.text);
    const wmf_error_t played = wmf_play(player.api, 0, &box);
    device->out = nullptr;
    if (played != wmf_E_None || svg.text.isEmpty() || svg.beyondLimit) {
        return std::nullopt;
    }
    return WithGdiFills(WithReadableText(svg.text, TextCharsets(bytes)));
}

} // namespace

std::optional<WindowsMetafileSvg> WindowsMetafileToSvg(QByteArrayView bytes) {
    const std::optional<PlaceableFrame> frame = CheckWindowsMetafile(bytes);
    if (!frame) {
        return std::nullopt;
    }
    // The frame as hundredths of a millimetre, then at the screen's resolution.
    const int ppi = ScreenPixelsPerInch();
    const auto pixels = [&](int units) {
        return MulDiv(MulDiv(units, kHundredthMmPerInch, frame->unitsPerInch), ppi,
                      kHundredthMmPerInch);
    };
    const QSize size(pixels(frame->rect.width()), pixels(frame->rect.height()));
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
