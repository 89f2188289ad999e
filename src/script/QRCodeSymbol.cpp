/*
 * Wraps the qrencode library. EncodeQRSymbol builds an input at level L with version 0, appends
 * the segment in its mode and encodes it. It then copies each module's dark bit into a QRSymbol,
 * which keeps them row by row. The library objects are freed by the unique_ptr deleters on every
 * path. An ERANGE failure answers nothing, and other failures raise Error.
 */
#include "script/QRCodeSymbol.h"

#include "common/Error.h"
#include "common/Messages.h"

#include <cerrno>
#include <memory>
#include <qrencode.h>

namespace vevezo {

namespace {

struct InputFree {
    void operator()(QRinput* input) const { QRinput_free(input); }
};
struct CodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

QRencodeMode ModeOf(QRSegment::Mode mode) {
    switch (mode) {
    case QRSegment::Numeric:
        return QR_MODE_NUM;
    case QRSegment::Alphanumeric:
        return QR_MODE_AN;
    case QRSegment::Byte:
        break;
    }
    return QR_MODE_8;
}

[[noreturn]] void ThrowEncoderFailure() {
    // errno tells an out-of-memory failure apart from others, whose code goes into the message.
    if (errno == ENOMEM) {
        throw Error(QString::fromUtf8(msg::OutOfMemory));
    }
    throw Error(QString::fromUtf8(msg::QRCodeNotEncoded).arg(errno));
}

} // namespace

QRSymbol::QRSymbol(int version, std::vector<bool> dark)
    : version_(version), side_(21 + 4 * (version - 1)), dark_(std::move(dark)) {
    // Resizing to side squared keeps IsDark's index inside the vector even for a shorter list.
    dark_.resize(static_cast<size_t>(side_) * static_cast<size_t>(side_));
}

bool QRSymbol::IsDark(int row, int column) const {
    // Coordinates outside read as light, so callers may ask about the quiet zone directly.
    if (row < 0 || column < 0 || row >= side_ || column >= side_) {
        return false;
    }
    return dark_[static_cast<size_t>(row) * static_cast<size_t>(side_) +
                 static_cast<size_t>(column)];
}

// The figure is used in the too-long message; whether the data fits is left to the encoder.
int QRCapacity(QRSegment::Mode mode) {
    switch (mode) {
    case QRSegment::Numeric:
        return 7089;
    case QRSegment::Alphanumeric:
        return 4296;
    case QRSegment::Byte:
        break;
    }
    return 2953;
}

std::optional<QRSymbol> EncodeQRSymbol(const QRSegment& segment) {
    // Version 0 lets the encoder choose the smallest version that holds the data.
    const std::unique_ptr<QRinput, InputFree> input(QRinput_new2(0, QR_ECLEVEL_L));
    if (!input) {
        ThrowEncoderFailure();
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(segment.data.constData());
    // Cleared before each call so that a stale errno is not read as this call's cause.
    errno = 0;
    if (QRinput_append(input.get(), ModeOf(segment.mode), static_cast<int>(segment.data.size()),
                       bytes) != 0) {
        ThrowEncoderFailure();
    }
    errno = 0;
    const std::unique_ptr<QRcode, CodeFree> code(QRcode_encodeInput(input.get()));
    if (!code) {
        // ERANGE means no version holds the data; the caller turns nothing into its too-long
        // error.
        if (errno == ERANGE) {
            return std::nullopt;
        }
        ThrowEncoderFailure();
    }
    const int side = code->width;
    std::vector<bool> dark(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (size_t i = 0; i < dark.size(); ++i) {
        // The lowest bit of each module's byte tells dark from light.
        dark[i] = (code->data[i] & 1) != 0;
    }
    return QRSymbol(code->version, std::move(dark));
}

} // namespace vevezo
