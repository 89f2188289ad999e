#pragma once

#include "xml/XmlDocument.h"

#include <QStringList>

namespace vevezo {

// The parts of a field path ("Orders.Items.Price", "[Orders].[Amount]"): split at every ".",
// each part trimmed of characters up to blank and of enclosing "[" "]" pairs, again and again.
// An empty path has no parts.
QStringList SplitFieldPath(const QString& path);

// The source a path names when the binding names none: the text before the first ".", without
// one leading "[" and one trailing "]".
QString SourceOfPath(const QString& path);

// The element reached from a source's document through parts 1 ... n of a path, each a child
// named like the part (letter case ignored); a null node when a step is missing.
xml::Node WalkPath(xml::Node from, const QStringList& parts);
// The same through a field description, whose elements carry the columns' names as XML names.
xml::Node WalkFields(xml::Node fields, const QStringList& parts);

} // namespace vevezo
