#include "elements/ElementKinds.h"

#include "document/ElementRegistry.h"
#include "elements/RptImage.h"
#include "elements/RptRtf.h"

namespace vevezo {

void RegisterPictureAndDocumentKinds() {
    RegisterElementKind(
        {QStringLiteral("img"), {}, [](TRptDesigner* page) { return new TRptImage(page); }});
    // A rich-text element is written as a "div" like a text element; its ID tells them apart.
    RegisterElementKind({QStringLiteral("div"), QStringLiteral("RptRtf"),
                         [](TRptDesigner* page) { return new TRptRtf(page); }});
}

} // namespace vevezo
