#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace vevezo {

class TRptDesigner;
class TRptElement;

// One kind of element a design can hold: the tag of its entry and how to make it. Kinds that
// share a tag tell themselves apart by a word the entry's ID contains.
struct ElementKind {
    QString tag;      // lower case: "div", "table", "img"
    QString idMarker; // empty: any entry with the tag
    std::function<TRptElement*(TRptDesigner* page)> create;
};

// Every kind of element a design can hold. It is defined in table/ElementKinds.cpp, where the
// element folders are all known, and asked for once, on the first lookup.
std::vector<ElementKind> ElementKinds();

// The kind that makes the element of a design entry, or none for an unknown tag. A kind whose
// marker the ID contains comes before a kind without marker.
const ElementKind* FindElementKind(const QString& tag, const QString& id);

} // namespace vevezo
