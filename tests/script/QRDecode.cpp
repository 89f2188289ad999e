/*
 * Reads one QR code from a picture with ZXing. The image is saved as PNG in memory, loaded back
 * and turned into 8-bit grey, then decoded as QR only. The raw data bytes, error correction level
 * and ECI flag are copied out.
 */
#include "script/QRDecode.h"

#include <QBuffer>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

DecodedQR DecodeQR(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A picture that cannot be saved gives a result with found false.
    if (!image.save(&buffer, "PNG")) {
        return {};
    }
    const QImage grey = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_Grayscale8);
    // The row stride is passed because Grayscale8 rows can be padded to four bytes.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    DecodedQR decoded;
    // Without a valid code, found stays false and the other fields stay empty.
    if (!result.isValid()) {
        return decoded;
    }
    decoded.found = true;
    const auto& bytes = result.bytes();
    decoded.bytes = QByteArray(reinterpret_cast<const char*>(bytes.data()),
                               static_cast<qsizetype>(bytes.size()));
    decoded.errorCorrection = QString::fromStdString(result.ecLevel());
    decoded.eci = result.hasECI();
    return decoded;
}
