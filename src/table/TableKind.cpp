/*
 * Registers the element kind named table, whose factory creates a TRptTable on the given design
 * page.
 */
#include "table/TableKind.h"

#include "document/ElementRegistry.h"
#include "table/RptTable.h"

namespace vevezo {

void RegisterTableKind() {
    RegisterElementKind(
        {QStringLiteral("table"), {}, [](TRptDesigner* page) { return new TRptTable(page); }});
}

} // namespace vevezo
