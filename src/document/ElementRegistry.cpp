#include "document/ElementRegistry.h"

#include "document/RptText.h"

#include <vector>

namespace vevezo {

namespace {

std::vector<ElementKind>& Kinds() {
    static std::vector<ElementKind> kinds{
        {QStringLiteral("div"), {}, [](TRptDesigner* page) { return new TRptText(page); }}};
    return kinds;
}

} // namespace

void RegisterElementKind(ElementKind kind) {
    for (ElementKind& known : Kinds()) {
        if (known.tag == kind.tag && known.idMarker == kind.idMarker) {
            known = std::move(kind);
            return;
        }
    }
    Kinds().push_back(std::move(kind));
}

const ElementKind* FindElementKind(const QString& tag, const QString& id) {
    const ElementKind* plain = nullptr;
    for (const ElementKind& kind : Kinds()) {
        if (kind.tag != tag) {
            continue;
        }
        if (kind.idMarker.isEmpty()) {
            plain = plain ? plain : &kind;
        } else if (id.contains(kind.idMarker)) {
            return &kind;
        }
    }
    return plain;
}

} // namespace vevezo
