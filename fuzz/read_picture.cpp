// Arbitrary bytes as picture bytes (a keep stream, a JPEG file, a bitmap, a metafile, an icon,
// PNG or GIF): reading never crashes nor allocates beyond the pixel limits (a raster no more
// pixels than its bytes allow), a picture that reads draws, and its text reads back as the same
// picture.
#include "elements/PictureCodec.h"
#include "library/ProcessApplication.h"

#include <QPainter>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vevezo::EnsureApplication();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<vevezo::Picture> picture = vevezo::ReadPictureBytes(bytes);
    if (!picture) {
        return 0;
    }
    if (qint64(picture->Width()) * picture->Height() > vevezo::kMaxPicturePixels ||
        (picture->Kind() != vevezo::PictureKind::Metafile &&
         !vevezo::RasterWithinLimits(picture->Width(), picture->Height(), bytes.size()))) {
        std::abort();
    }
    QImage page(64, 48, QImage::Format_RGB32);
    QPainter painter(&page);
    picture->Draw(painter, page.rect(), true);
    picture->DrawPart(painter, QRect(0, 0, 32, 24), QRect(1, 1, 32, 24));
    painter.end();
    const std::optional<vevezo::Picture> back =
        vevezo::BinaryToPicture(vevezo::PictureToBinary(*picture));
    if (!back || !(*back == *picture)) {
        std::abort();
    }
    return 0;
}
