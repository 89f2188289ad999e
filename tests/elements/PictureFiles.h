#pragma once

#include "elements/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

// The bytes of a picture file in tests/fixtures/pictures.
inline QByteArray PictureFile(const char* name) {
    QFile file(QStringLiteral(VEVEZO_FIXTURES "/pictures/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// An image as a file of a format.
inline QByteArray FileOf(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// A bitmap of two colours side by side: red on the left half, blue on the right.
inline QImage RedBlue(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            image.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    return image;
}

inline vevezo::Picture BitmapPicture(const QImage& image) {
    auto picture = vevezo::Picture::Load(vevezo::PictureKind::Bitmap, FileOf(image, "BMP"));
    EXPECT_TRUE(picture.has_value());
    return picture.value_or(vevezo::Picture());
}
