#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// What a QR code decoder reads from a picture.
struct DecodedQR {
    bool found = false;
    // The symbol's data as it stands, before any character-set conversion.
    QByteArray bytes;
    // "L", "M", "Q" or "H".
    QString errorCorrection;
    // Whether the data carries an ECI designator.
    bool eci = false;
};

// Saves the picture as PNG, loads it back and decodes the one QR code in it.
DecodedQR DecodeQR(const QImage& image);
