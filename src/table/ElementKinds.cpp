// The element kinds a design can hold, listed in the highest of the element folders, which
// sees all of them.
#include "document/ElementRegistry.h"
#include "document/RptText.h"
#include "elements/RptImage.h"
#include "elements/RptRtf.h"
#include "table/RptTable.h"

namespace vevezo {

std::vector<ElementKind> ElementKinds() {
    return {
        {QStringLiteral("div"), {}, [](TRptDesigner* page) { return new TRptText(page); }},
        // A rich-text element is written as a "div" like a text element; its ID tells them
        // apart.
        {QStringLiteral("div"), QStringLiteral("RptRtf"),
         [](TRptDesigner* page) { return new TRptRtf(page); }},
        {QStringLiteral("img"), {}, [](TRptDesigner* page) { return new TRptImage(page); }},
        {QStringLiteral("table"), {}, [](TRptDesigner* page) { return new TRptTable(page); }},
    };
}

} // namespace vevezo
