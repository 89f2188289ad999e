#pragma once

#include "xml/ReadMarks.h"

#include <QStringList>

namespace vevezo {

// An element as messages name it: its ID in quotes, or its tag when it has none.
QString ShownElement(xml::Node node);

// Notes in `into` what of `node` the reader never took: its attributes that were not read, and
// the elements below it that were neither found by name nor read as text, each with its line.
void NoteUnread(xml::Node node, const xml::ReadMarks& marks, const xml::LineIndex& lines,
                QStringList& into);

// Runs `read`; a value it could not convert is told again with the line, the element and the
// attribute read last.
template <typename Read>
void ReadTellingWhere(xml::Node node, const xml::ReadMarks& marks, const xml::LineIndex& lines,
                      Read&& read);

// The text of a conversion failure with where it happened.
QString BadValueWhere(const QString& reason, xml::Node node, const xml::ReadMarks& marks,
                      const xml::LineIndex& lines);

} // namespace vevezo

#include "common/Error.h"

namespace vevezo {

template <typename Read>
void ReadTellingWhere(xml::Node node, const xml::ReadMarks& marks, const xml::LineIndex& lines,
                      Read&& read) {
    try {
        read();
    } catch (const ConvertError& e) {
        throw ConvertError(BadValueWhere(e.text(), node, marks, lines));
    }
}

} // namespace vevezo
