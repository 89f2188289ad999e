/*
 * Removes the value-list mark from bound data types and builds the designer's placeholder text
 * from the remaining kind.
 */
#include "data/sources/ValueBinding.h"

namespace vevezo {

int BoundKind(int dataType) {
    // For example 4098, a sum with the mark, gives 3.
    return dataType >= rdtDataListMask ? dataType - rdtDataListMask : dataType;
}

QString BindingPlaceholder(int dataType, const QString& dataField) {
    switch (BoundKind(dataType)) {
    case rdtDataCaption:
        return QStringLiteral("Caption(%1)").arg(dataField);
    case rdtDataSum:
        return QStringLiteral("Sum(%1)").arg(dataField);
    case rdtDataCount:
        return QStringLiteral("Count(%1)").arg(dataField);
    default:
        return dataField;
    }
}

} // namespace vevezo
