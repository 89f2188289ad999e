#pragma once

#include <QByteArrayView>
#include <QtEndian>

namespace vevezo {

// Little-endian values at offsets of a block of bytes; a value reaching beyond the block reads as
// zero, so that a walk over records never reads outside them.
class LittleEndianView {
public:
    LittleEndianView() = default;
    explicit LittleEndianView(QByteArrayView bytes) : bytes_(bytes) {}

    qint64 Size() const { return bytes_.size(); }
    quint16 UInt16(qint64 at) const { return Value<quint16>(at); }
    quint32 UInt32(qint64 at) const { return Value<quint32>(at); }
    qint16 Int16(qint64 at) const { return Value<qint16>(at); }
    qint32 Int32(qint64 at) const { return Value<qint32>(at); }
    quint8 Byte(qint64 at) const { return Value<quint8>(at); }
    // The part from an offset of a length; empty when it does not lie within.
    LittleEndianView Part(qint64 at, qint64 length) const {
        return Within(at, length) ? LittleEndianView(bytes_.sliced(at, length))
                                  : LittleEndianView();
    }
    // Whether `length` bytes from `at` lie within the block.
    bool Within(qint64 at, qint64 length) const {
        return at >= 0 && length >= 0 && at <= Size() && length <= Size() - at;
    }

private:
    template <typename T> T Value(qint64 at) const {
        return Within(at, sizeof(T)) ? qFromLittleEndian<T>(bytes_.data() + at) : T(0);
    }

    QByteArrayView bytes_;
};

} // namespace vevezo
