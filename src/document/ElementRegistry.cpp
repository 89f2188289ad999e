/*
 * Picks the kind that makes a design entry's element from the kind table, which is built on the
 * first call.
 */
#include "document/ElementRegistry.h"

namespace vevezo {

const ElementKind* FindElementKind(const QString& tag, const QString& id) {
    static const std::vector<ElementKind> kinds = ElementKinds();
    const ElementKind* plain = nullptr;
    for (const ElementKind& kind : kinds) {
        if (kind.tag != tag) {
            continue;
        }
        if (kind.idMarker.isEmpty()) {
            // The first kind without a marker is kept as the fallback; a kind whose marker matches
            // returns at once.
            plain = plain ? plain : &kind;
        } else if (id.contains(kind.idMarker)) {
            return &kind;
        }
    }
    return plain;
}

} // namespace vevezo
