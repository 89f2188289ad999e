#pragma once

#include "xml/XmlDocument.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace vevezo::xml {

// While a ReadMarks lives on a thread, the lookups of XmlDocument.h mark what they find: the
// attributes they read, the elements they find by name and the elements whose text they take.
// A reader of a file can then tell what the file holds that it never took (a misspelt attribute,
// an element of no known kind), and which attribute it read last (the one whose value it was
// converting when it failed). Marks nest: an inner ReadMarks hides the outer one until it ends.
class ReadMarks {
public:
    ReadMarks();
    ~ReadMarks();
    ReadMarks(const ReadMarks&) = delete;
    ReadMarks& operator=(const ReadMarks&) = delete;

    bool WasRead(pugi::xml_attribute attribute) const;
    bool WasRead(Node node) const;
    // Whether the text of the element (which takes the text of all below it) was read.
    bool TextWasRead(Node node) const;
    // The attribute read last and the element it belongs to, or null ones.
    pugi::xml_attribute LastAttribute() const { return last_; }
    Node LastOwner() const { return lastOwner_; }

    // Called by the lookups: marks what was found on the thread's ReadMarks, if any.
    static void Mark(Node owner, pugi::xml_attribute attribute);
    static void Mark(Node node);
    static void MarkText(Node node);

private:
    std::unordered_set<const void*> marked_;
    std::unordered_set<const void*> texts_;
    pugi::xml_attribute last_;
    Node lastOwner_;
    ReadMarks* outer_;
};

// The lines of a text a document was parsed from, to tell on which line a node begins. The
// text's line starts are found once, when first asked.
class LineIndex {
public:
    explicit LineIndex(const QString& text) : text_(text) {}
    // The line (from 1) on which the node begins; 0 when that is not known.
    int LineOf(Node node) const;

private:
    const QString& text_;
    mutable std::optional<std::vector<qsizetype>> newlines_; // offsets in the text as UTF-8
};

} // namespace vevezo::xml
