#pragma once

#include <QByteArrayView>
#include <QtEndian>

namespace vevezo {

// Reads little-endian values from bytes in order, or at given offsets. Any read beyond the end
// fails the reader, answers zero or nothing, and leaves it failed.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    qsizetype Left() const { return bytes_.size() - at_; }
    qsizetype At() const { return at_; }
    // Moves to an offset; beyond the end fails.
    void Seek(qint64 offset) {
        if (offset < 0 || offset > bytes_.size()) {
            ok_ = false;
        } else {
            at_ = offset;
        }
    }

    QByteArrayView Take(qint64 n) {
        if (!ok_ || n < 0 || n > Left()) {
            ok_ = false;
            return {};
        }
        const QByteArrayView part = bytes_.sliced(at_, n);
        at_ += n;
        return part;
    }
    quint8 Byte() {
        const QByteArrayView b = Take(1);
        return b.isEmpty() ? 0 : static_cast<quint8>(b[0]);
    }
    quint16 UInt16() { return Value<quint16>(); }
    quint32 UInt32() { return Value<quint32>(); }
    qint16 Int16() { return Value<qint16>(); }
    qint32 Int32() { return Value<qint32>(); }
    // One length byte, then that many bytes.
    QByteArrayView ShortString() { return Take(Byte()); }

private:
    template <typename T> T Value() {
        const QByteArrayView b = Take(sizeof(T));
        return b.size() == qsizetype(sizeof(T)) ? qFromLittleEndian<T>(b.data()) : T(0);
    }

    QByteArrayView bytes_;
    qsizetype at_ = 0;
    bool ok_ = true;
};

} // namespace vevezo
