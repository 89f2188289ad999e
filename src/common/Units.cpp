/*
 * Holds one shared base resolution for design pixels and converts tenths of a millimetre into
 * design pixels with it. The getter, the setter and the scale all read that one value, so a change
 * affects every later conversion.
 */
#include "common/Units.h"

#include "common/Messages.h"

#include <cmath>

namespace vevezo {

namespace {
int g_screenPixelsPerInch = 96;
}

int ScreenPixelsPerInch() {
    return g_screenPixelsPerInch;
}

void SetScreenPixelsPerInch(int pixelsPerInch) {
    // Zero and negative values are ignored, and the last positive resolution stays in place.
    if (pixelsPerInch > 0) {
        g_screenPixelsPerInch = pixelsPerInch;
    }
}

long double DesignScale() {
    // An inch is 254 tenths of a millimetre, so at 96 pixels per inch one tenth is 96/254, about
    // 0.378 pixels.
    return static_cast<long double>(g_screenPixelsPerInch) / 254.0L;
}

int TenthsMmToPixels(long double tenths) {
    return static_cast<int>(std::nearbyint(tenths * DesignScale()));
}

QString PdfPageTooLarge(QSizeF millimetres) {
    return QString::fromUtf8(msg::PageTooLargeForPdf)
        .arg(std::round(millimetres.width()))
        .arg(std::round(millimetres.height()))
        .arg(std::round(kMaxPdfSideMillimetres));
}

} // namespace vevezo
