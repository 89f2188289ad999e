#include "table/TableCellText.h"

#include "common/VariantType.h"
#include "data/ValueText.h"
#include "document/RptDesigner.h"
#include "table/TableRows.h"

namespace vevezo {

bool IsPictureValue(const QVariant& value) {
    const int type = value.metaType().id();
    return type == QMetaType::QByteArray || type == QMetaType::QVariantList;
}

QVariant CellDesignValue(const TRptTD& cell, TRptDesigner* page) {
    if (cell.DataType() == 0) {
        return cell.text;
    }
    if (page && !page->ShowSource()) {
        const QVariant value = page->SourceValue(cell.Binding(), {page->PreviewRow(), 0});
        if (!IsEmpty(value)) {
            return IsPictureValue(value) ? value : QVariant(ValueText(value));
        }
    }
    return BindingPlaceholder(cell.DataType(), cell.dataField);
}

} // namespace vevezo
