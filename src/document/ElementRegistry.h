#pragma once

#include <QString>
#include <functional>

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

// Adds a kind; a later kind with the same tag and marker replaces the earlier one. The text
// element's kind is always there; the element folders add theirs when the library starts.
void RegisterElementKind(ElementKind kind);

// The kind that makes the element of a design entry, or none for an unknown tag. A kind whose
// marker the ID contains comes before a kind without marker.
const ElementKind* FindElementKind(const QString& tag, const QString& id);

} // namespace vevezo
