// Windows metafiles draw in the exact colours of their pens, brushes and text.
#include "elements/HostileMetafiles.h"
#include "elements/PictureCodec.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(WindowsMetafileColours, ColoursAreExactNotTheNearestNamedOnes) {
    // Colours the SVG colour names come near to but do not hold.
    for (const QRgb colour : {0x3366CCu, 0x123456u, 0xFE0102u}) {
        const quint16 low = quint16(qRed(colour) | (qGreen(colour) << 8));
        const quint16 high = quint16(qBlue(colour));
        // A pen and a brush of the colour, and a square they draw (the player fits the frame to
        // what is drawn).
        const QByteArray file = WmfWriter(2)
                                    .Add({0x02FA, {0, 1, 0, low, high}})
                                    .Add(SelectObject(0))
                                    .Add({0x02FC, {0, low, high, 0}})
                                    .Add(SelectObject(1))
                                    .Add({0x041B, {600, 600, 100, 100}})
                                    .File();
        const std::optional<Picture> picture = ReadPictureBytes(file);
        ASSERT_TRUE(picture.has_value());
        const QImage image = picture->ToImage();
        EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF, colour)
            << std::hex << colour;
    }
}
