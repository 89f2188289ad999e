#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <optional>

namespace vevezo {

// A placeable Windows metafile as SVG text (libwmf), with its own size in design pixels.
struct WindowsMetafileSvg {
    QByteArray svg;
    QSize size;
};
// None for bytes that are not a placeable metafile whose records all lie within it.
std::optional<WindowsMetafileSvg> WindowsMetafileToSvg(QByteArrayView bytes);

} // namespace vevezo
