/*
 * Converts bytes to and from the 6-bit text code. A table built at compile time maps each ASCII
 * character to its position in the alphabet. The encoder and the decoder each keep a small bit
 * accumulator that is emptied whenever it holds a whole output unit.
 */
#include "xml/SixBitCode.h"

#include <array>

namespace vevezo {

namespace {

constexpr char kAlphabet[] = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+=";
// The literal's terminating zero makes the size 65, so this holds the alphabet to 64 characters,
// one for each 6-bit value.
static_assert(sizeof(kAlphabet) == 64 + 1);

// The 6-bit value of each ASCII character, or -1 for characters outside the alphabet.
constexpr std::array<signed char, 128> MakeValues() {
    std::array<signed char, 128> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    }
    return values;
}

constexpr std::array<signed char, 128> kValues = MakeValues();

} // namespace

QString EncodeSixBit(const QByteArray& bytes) {
    QString text;
    // Each byte adds 8 bits, rounded up to whole characters: 3 bytes give (24 + 5) / 6 = 4
    // characters, and 1 byte gives 2.
    text.reserve((bytes.size() * 8 + 5) / 6);
    quint32 pending = 0; // the bits not yet written, right-aligned
    int count = 0;       // how many there are (always below 6 between bytes)
    for (const char byte : bytes) {
        pending = pending << 8 | static_cast<unsigned char>(byte);
        count += 8;
        while (count >= 6) {
            count -= 6;
            text.append(QLatin1Char(kAlphabet[(pending >> count) & 0x3F]));
        }
        // Masking drops the bits already written, so `pending` holds at most 5 + 8 bits when the
        // next byte is shifted in.
        pending &= (1u << count) - 1;
    }
    if (count > 0) {
        // The leftover bits are shifted up, which pads them with zeros. For example, the byte 0xFF
        // writes 63 ('='), leaves 2 bits of value 3, and then writes 3 << 4 = 48 ('y'), giving
        // "=y".
        text.append(QLatin1Char(kAlphabet[(pending << (6 - count)) & 0x3F]));
    }
    return text;
}

QByteArray DecodeSixBit(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 6 / 8);
    quint32 pending = 0;
    int count = 0; // always below 8 between characters
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Characters beyond ASCII are refused here without indexing the 128-entry table.
        const int value = u < kValues.size() ? kValues[u] : -1;
        if (value < 0) {
            continue;
        }
        pending = pending << 6 | static_cast<quint32>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.append(static_cast<char>((pending >> count) & 0xFF));
        }
        // Decoding "=y" gives 63 << 6 | 48 = 4080 with 12 bits. Byte (4080 >> 4) & 0xFF = 0xFF is
        // written, and the 4 bits left over are dropped at the end.
        pending &= (1u << count) - 1;
    }
    return bytes;
}

} // namespace vevezo
