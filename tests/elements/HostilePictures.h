#pragma once

#include "elements/PictureFiles.h"

#include <QtEndian>

// Small picture files that declare sizes far beyond what their bytes hold.

// The one-pixel GIF with its screen declared at another size.
inline QByteArray GifOfScreen(quint16 width, quint16 height) {
    QByteArray gif = PictureFile("dot.gif");
    qToLittleEndian(width, gif.data() + 6);
    qToLittleEndian(height, gif.data() + 8);
    return gif;
}

// The one-pixel GIF with its frame placed and sized anew.
inline QByteArray GifOfFrame(quint16 left, quint16 top, quint16 width, quint16 height) {
    QByteArray gif = PictureFile("dot.gif");
    for (const auto& [at, value] : {std::pair{28, left}, {30, top}, {32, width}, {34, height}}) {
        qToLittleEndian(value, gif.data() + at);
    }
    return gif;
}

// An 8-bit run-length coded bitmap of a size whose pixels end at once, leaving the rest blank.
inline QByteArray RunLengthBitmap(qint32 width, qint32 height) {
    QByteArray bmp(64, '\0');
    char* d = bmp.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(64, d + 2);  // file size
    qToLittleEndian<quint32>(62, d + 10); // pixels after two colours
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(width, d + 18);
    qToLittleEndian<qint32>(height, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(8, d + 28);
    qToLittleEndian<quint32>(1, d + 30); // run-length coded, 8 bits
    qToLittleEndian<quint32>(2, d + 46); // colours used
    qToLittleEndian<quint32>(0x00FFFFFF, d + 58);
    d[63] = 1; // 0, 1: the end of the pixels
    return bmp;
}

// A PNG of one colour at one bit a pixel, which deflate makes tiny at any size.
inline QByteArray FlatPng(int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    return FileOf(image, "PNG");
}
