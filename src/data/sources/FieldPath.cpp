/*
 * Turns dotted field paths into parts and follows them through XML trees. SplitFieldPath
 * normalises each part, and the two walkers start from a node that stands for part 0, stepping
 * through parts 1 onward.
 */
#include "data/sources/FieldPath.h"

#include "xml/XmlNames.h"

namespace vevezo {

QStringList SplitFieldPath(const QString& path) {
    QStringList parts;
    if (path.isEmpty()) {
        return parts;
    }
    // split keeps empty parts, so "A..B" gives three parts with an empty middle one.
    for (QString part : path.split(QLatin1Char('.'))) {
        // Trimming and unwrapping repeat until a pass changes nothing: " [ [x] ] " loses its
        // blanks, then its outer brackets, then the inner blanks and brackets, ending as "x".
        for (;;) {
            const qsizetype before = part.size();
            while (!part.isEmpty() && part.front().unicode() <= 32) {
                part.remove(0, 1);
            }
            while (!part.isEmpty() && part.back().unicode() <= 32) {
                part.chop(1);
            }
            if (part.size() >= 2 && part.front() == u'[' && part.back() == u']') {
                part = part.mid(1, part.size() - 2);
            }
            // Each step only shrinks the part, so an unchanged size means no step applied.
            if (part.size() == before) {
                break;
            }
        }
        parts << part;
    }
    return parts;
}

QString SourceOfPath(const QString& path) {
    QString source = path.section(QLatin1Char('.'), 0, 0);
    if (source.startsWith(u'[')) {
        source.remove(0, 1);
    }
    if (source.endsWith(u']')) {
        source.chop(1);
    }
    return source;
}

xml::Node WalkPath(xml::Node from, const QStringList& parts) {
    // Index 0 is skipped because from already stands for the source; the loop stops once a step
    // yields a null node.
    for (qsizetype i = 1; i < parts.size() && from; ++i) {
        from = xml::ChildNoCase(from, parts[i]);
    }
    return from;
}

xml::Node WalkFields(xml::Node fields, const QStringList& parts) {
    for (qsizetype i = 1; i < parts.size() && fields; ++i) {
        fields = xml::ChildNoCase(fields, xml::EncodeName(parts[i]));
    }
    return fields;
}

} // namespace vevezo
