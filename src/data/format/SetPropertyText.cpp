/*
 * Connects Qt meta-object properties with the bit-list text of XmlCons. SetProperty finds a
 * property by name and accepts it only when it is an enumeration or an integer type. The text
 * functions then read or write the property through a qint64 variant.
 */
#include "data/format/SetPropertyText.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "data/format/XmlCons.h"

#include <QMetaProperty>
#include <optional>

namespace vevezo {

namespace {

// Enumeration and flags properties always count. Among plain types only the integer kinds count,
// so a bool, double or string property is never treated as a set.
bool HoldsBits(const QMetaProperty& property) {
    if (property.isEnumType()) {
        return true;
    }
    switch (property.metaType().id()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

std::optional<QMetaProperty> SetProperty(const QObject* object, const char* name) {
    if (!object || !name) {
        return std::nullopt;
    }
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0 || !HoldsBits(meta->property(index))) {
        return std::nullopt;
    }
    return meta->property(index);
}

} // namespace

QString SetToText(const QObject* object, const char* property, bool brackets) {
    const auto found = SetProperty(object, property);
    if (!found || !found->isReadable()) {
        return {};
    }
    QVariant value = found->read(object);
    // A value that cannot become a qint64 gives empty text, the same as a missing property.
    if (!value.convert(QMetaType::fromType<qint64>())) {
        return {};
    }
    // Bits 0-31: the value's low 32 bits.
    return SetToText(static_cast<quint32>(value.toLongLong()), brackets);
}

void SetFromText(QObject* object, const char* property, const QString& text) {
    // The text is parsed first, so a bad token throws before the property is even looked up.
    const quint32 bits = SetFromText(text);
    const auto found = SetProperty(object, property);
    // The bits pass through a qint64 and are then converted to the property's own type. A failed
    // conversion or a failed write throws the same error as a missing property.
    QVariant value = QVariant::fromValue(static_cast<qint64>(bits));
    if (!found || !found->isWritable() || !value.convert(found->metaType()) ||
        !found->write(object, value)) {
        throw ConvertError(QString::fromUtf8(msg::NotASetProperty)
                               .arg(QString::fromUtf8(property ? property : "")));
    }
}

} // namespace vevezo
