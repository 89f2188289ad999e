#pragma once

#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <algorithm>

namespace vevezo {

// Bounds of what files may give, so that sums and scaling of geometry never overflow: values
// beyond them are taken as the bound.
// Coordinates and sizes in design pixels: about 26 metres at 96 pixels per inch.
inline constexpr int kMaxDesignPixels = 1'000'000;
// A side of the paper in tenths of a millimetre: 100 metres.
inline constexpr int kMaxPaperTenthsMm = 1'000'000;
// Font sizes in points, and the resolutions fonts are fitted to.
inline constexpr int kMaxFontPoints = 16'384;
inline constexpr int kMaxPixelsPerInch = 9'600;
// The largest side of a PDF page that readers are held to show: 14,400 points, 5,080 mm.
inline constexpr double kMaxPdfSideMillimetres = 14'400 / 72.0 * 25.4;
// The message refusing paper of this size (in millimetres) for a PDF page.
QString PdfPageTooLarge(QSizeF millimetres);

// The value brought into [lowest, highest].
inline int Clamped(qint64 value, int lowest, int highest) {
    return static_cast<int>(std::clamp<qint64>(value, lowest, highest));
}

// The base resolution of design pixels: the screen's logical pixels per inch (96 unless a host
// sets another). Element geometry is held in these pixels.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int pixelsPerInch);

// Design pixels per tenth of a millimetre at the base resolution.
long double DesignScale();

// Tenths of a millimetre to design pixels, rounded to nearest with ties to even.
int TenthsMmToPixels(long double tenths);

} // namespace vevezo
