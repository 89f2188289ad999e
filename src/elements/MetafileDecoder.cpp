// Metafiles: enhanced metafiles through libemf2svg and placeable Windows metafiles through
// libwmf's SVG output, both drawn through Qt's SVG renderer. Their records are
// checked first, so that neither library meets a record that reaches beyond what it holds.
#include "common/Numbers.h"
#include "common/Units.h"
#include "elements/CLocaleScope.h"
#include "elements/EnhancedMetafileRecords.h"
#include "elements/MetafileLimits.h"
#include "elements/Picture.h"
#include "elements/PictureDecoders.h"
#include "elements/SvgDrawing.h"
#include "elements/SvgPathRuns.h"
#include "elements/WindowsMetafile.h"

#include <cstdlib>
#include <emf2svg.h>

namespace vevezo {

namespace {

constexpr int kHundredthMmPerInch = 2540;

// The converters' SVG text parsed for drawing, unless it is beyond kMaxMetafileSvgBytes.
std::optional<DecodedMetafile> Parsed(const QByteArray& svg, QSize size) {
    if (svg.size() > kMaxMetafileSvgBytes) {
        return std::nullopt;
    }
    std::shared_ptr<SvgDrawing> drawing = SvgDrawing::Parse(svg);
    if (!drawing) {
        return std::nullopt;
    }
    return DecodedMetafile{std::move(drawing), size};
}

std::optional<DecodedMetafile> DecodeEnhanced(QByteArrayView bytes) {
    QByteArray contents = bytes.toByteArray();
    const std::optional<QRect> frame = PrepareEnhancedMetafile(contents);
    if (!frame) {
        return std::nullopt;
    }
    const int ppi = ScreenPixelsPerInch();
    const QSize size(MulDiv(frame->right() - qint64(frame->left()), ppi, kHundredthMmPerInch),
                     MulDiv(frame->bottom() - qint64(frame->top()), ppi, kHundredthMmPerInch));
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
    const CLocaleScope numbers;
    const int converted =
        emf2svg(contents.data(), static_cast<size_t>(contents.size()), &svg, &length, &options);
    const QByteArray text(svg, svg ? static_cast<qsizetype>(length) : 0);
    std::free(svg);
    if (!converted || text.isEmpty()) {
        return std::nullopt;
    }
    return Parsed(WithPathRunsJoined(text), size);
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
    return Parsed(windows->svg, windows->size);
}

} // namespace vevezo
