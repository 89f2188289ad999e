#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

// Metafiles made in tests, record by record.

// A Windows metafile record: its function and parameter words.
struct WmfRecord {
    quint16 function;
    QList<quint16> words;
};

// Placeable Windows metafiles of 1,000 units an inch over a frame of 1 x 1 inch, whose header
// declares `tableSlots` object slots.
class WmfWriter {
public:
    explicit WmfWriter(quint16 tableSlots) : slots_(tableSlots) {}

    WmfWriter& Add(const WmfRecord& record) {
        AppendWord(records_, static_cast<quint16>(3 + record.words.size()));
        AppendWord(records_, 0);
        AppendWord(records_, record.function);
        for (const quint16 word : record.words) {
            AppendWord(records_, word);
        }
        largest_ = std::max<quint32>(largest_, static_cast<quint32>(3 + record.words.size()));
        return *this;
    }
    WmfWriter& Repeat(const WmfRecord& record, int times) {
        for (int i = 0; i < times; ++i) {
            Add(record);
        }
        return *this;
    }

    QByteArray File() const {
        QByteArray file;
        const quint16 placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, 1000, 1000, 1000, 0, 0};
        quint16 checksum = 0;
        for (const quint16 word : placeable) {
            AppendWord(file, word);
            checksum ^= word;
        }
        AppendWord(file, checksum);
        QByteArray body = records_;
        AppendWord(body, 3); // the end record
        AppendWord(body, 0);
        AppendWord(body, 0);
        const quint32 words = static_cast<quint32>(9 + body.size() / 2);
        for (const quint16 word : {quint16(1), quint16(9), quint16(0x0300), quint16(words & 0xFFFF),
                                   quint16(words >> 16), slots_, quint16(largest_ & 0xFFFF),
                                   quint16(largest_ >> 16), quint16(0)}) {
            AppendWord(file, word);
        }
        return file + body;
    }

private:
    static void AppendWord(QByteArray& bytes, quint16 word) {
        char le[2];
        qToLittleEndian(word, le);
        bytes.append(le, 2);
    }

    quint16 slots_;
    quint32 largest_ = 3;
    QByteArray records_;
};

// Records of the kinds the tests use.
inline WmfRecord CreatePen(quint16 colourLow = 0) {
    return {0x02FA, {0, 1, 0, colourLow, 0}};
}
inline WmfRecord DeleteObject(quint16 index) {
    return {0x01F0, {index}};
}
inline WmfRecord SelectObject(quint16 index) {
    return {0x012D, {index}};
}
// A font of a height and character set, named "Arial".
inline WmfRecord CreateFont(quint8 charset) {
    QList<quint16> words = {quint16(-40), 0, 0, 0, 400, 0, quint16(charset << 8), 0, 0};
    words << 0x7241 << 0x6169 << 0x006C; // "Arial"
    return {0x02FB, words};
}
// Text at a point: its length, its bytes (padded to even), then y and x.
inline WmfRecord TextOut(const QByteArray& text, quint16 x, quint16 y) {
    QList<quint16> words = {quint16(text.size())};
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const auto low = static_cast<quint8>(text[i]);
        const auto high = i + 1 < text.size() ? static_cast<quint8>(text[i + 1]) : quint8(0);
        words << quint16(low | (high << 8));
    }
    words << y << x;
    return {0x0521, words};
}
// A line from the current point.
inline WmfRecord LineTo(quint16 x, quint16 y) {
    return {0x0213, {y, x}};
}

// Enhanced metafiles of a frame of 10 x 10 cm, record by record (each its type and values).
class EmfWriter {
public:
    EmfWriter& Add(quint32 type, std::initializer_list<quint32> values) {
        Append32(records_, type);
        Append32(records_, static_cast<quint32>(8 + 4 * values.size()));
        for (const quint32 v : values) {
            Append32(records_, v);
        }
        ++count_;
        return *this;
    }
    // A record of values and then 16-bit words, padded to whole 32-bit values.
    EmfWriter& Add(quint32 type, std::initializer_list<quint32> values,
                   const QList<quint16>& words) {
        const qsizetype padded = (words.size() + 1) / 2 * 2;
        Append32(records_, type);
        Append32(records_, static_cast<quint32>(8 + 4 * values.size() + 2 * padded));
        for (const quint32 v : values) {
            Append32(records_, v);
        }
        for (qsizetype i = 0; i < padded; ++i) {
            const quint16 w = i < words.size() ? words[i] : 0;
            records_.append(static_cast<char>(w & 0xFF)).append(static_cast<char>(w >> 8));
        }
        ++count_;
        return *this;
    }

    QByteArray File() const {
        QByteArray body = records_;
        Append32(body, 14); // the end
        Append32(body, 20);
        Append32(body, 0);
        Append32(body, 16);
        Append32(body, 20);
        QByteArray header;
        for (const quint32 v :
             {1u, 88u, 0u, 0u, 999u, 999u, 0u, 0u, 9999u, 9999u, 0x464D4520u, 0x10000u}) {
            Append32(header, v);
        }
        Append32(header, static_cast<quint32>(88 + body.size()));
        Append32(header, static_cast<quint32>(count_ + 2));
        for (const quint32 v : {1u, 0u, 0u, 0u, 1000u, 1000u, 264u, 264u}) {
            Append32(header, v);
        }
        return header + body;
    }

private:
    static void Append32(QByteArray& bytes, quint32 value) {
        char le[4];
        qToLittleEndian(value, le);
        bytes.append(le, 4);
    }

    QByteArray records_;
    qint64 count_ = 0;
};

inline constexpr quint32 kEmfMoveTo = 27;
inline constexpr quint32 kEmfLineTo = 54;
inline constexpr quint32 kEmfPolyline16 = 87;
