#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

namespace vevezo {

// The data of a QR code symbol: one segment in one mode. Numeric and alphanumeric data hold
// their characters as ASCII; byte data holds the bytes as they are.
struct QRSegment {
    enum Mode { Numeric, Alphanumeric, Byte };
    Mode mode = Byte;
    QByteArray data;

    bool operator==(const QRSegment&) const = default;
};

// A QR code symbol's modules, row by row, without a quiet zone.
class QRSymbol {
public:
    QRSymbol(int version, std::vector<bool> dark);

    // 1 to 40.
    int Version() const { return version_; }
    // Modules along one side: 21 + 4 × (version − 1).
    int Side() const { return side_; }
    // Whether the module is dark; false outside the symbol.
    bool IsDark(int row, int column) const;

private:
    int version_;
    int side_;
    std::vector<bool> dark_;
};

// The most a version-40 symbol at level L holds in the mode: digits, characters or bytes.
int QRCapacity(QRSegment::Mode mode);

// The symbol for the segment at error-correction level L: the smallest version that holds it, the
// mask of the lowest penalty, no ECI designator. Nothing when the data does not fit version 40.
// The segment must not be empty and must hold only what its mode can carry.
std::optional<QRSymbol> EncodeQRSymbol(const QRSegment& segment);

} // namespace vevezo
