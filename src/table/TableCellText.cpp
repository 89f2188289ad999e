/*
 * Decides what a table cell shows: its own text, a value from the lookup for a record, or in the
 * designer the preview record's value or a placeholder. Byte arrays and variant lists count as
 * pictures and are passed on unchanged instead of being turned into text.
 */
#include "table/TableCellText.h"

#include "common/VariantType.h"
#include "data/format/ValueText.h"
#include "document/RptDesigner.h"
#include "table/RptTable.h"

namespace vevezo {

bool IsPictureValue(const QVariant& value) {
    const int type = value.metaType().id();
    return type == QMetaType::QByteArray || type == QMetaType::QVariantList;
}

QVariant CellValue(const TRptTable& table, const TRptTD& cell, const ValueLookup& lookup,
                   RecordPosition at) {
    // Unbound cells, and bound ones without a lookup, show their text.
    if (cell.DataType() != 0 && lookup) {
        return lookup(&table, MotherType::mmGrid, cell.Binding(), at);
    }
    return cell.text;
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
