/*
 * Describes the parts of a design's XML that were never read, and where a bad value was found,
 * from read marks and a line index. An element is shown by its quoted ID, or else by its tag.
 * NoteUnread reports each unread attribute and each unread child element, descending only into
 * children that were read.
 */
#include "document/DesignWarnings.h"

#include "common/Messages.h"

#include <vector>

namespace vevezo {

QString ShownElement(xml::Node node) {
    if (const auto id = xml::Attr(node, "ID"); id && !id->isEmpty()) {
        return QLatin1Char('"') + *id + QLatin1Char('"');
    }
    return QLatin1Char('<') + xml::NodeName(node) + QLatin1Char('>');
}

void NoteUnread(xml::Node node, const xml::ReadMarks& marks, const xml::LineIndex& lines,
                QStringList& into) {
    const QString shown = ShownElement(node);
    // Without recursion: a design may nest deeply. Each entry knows whether the text of an
    // element above it was read, which takes the text of all its children.
    std::vector<std::pair<xml::Node, bool>> pending{{node, false}};
    while (!pending.empty()) {
        // The pair is copied out, so it stays valid after pop_back.
        const auto [current, inText] = pending.back();
        pending.pop_back();
        for (auto a = current.first_attribute(); a; a = a.next_attribute()) {
            if (!marks.WasRead(a)) {
                into << QString::fromUtf8(msg::UnreadAttribute)
                            .arg(lines.LineOf(current))
                            .arg(current == node ? shown
                                                 : QString::fromUtf8(msg::InsideElement)
                                                       .arg(shown, xml::NodeName(current)),
                                 QString::fromUtf8(a.name()));
            }
        }
        // Once an element's text was read, the unread children below it go unreported, because
        // that text took them in.
        const bool textRead = inText || marks.TextWasRead(current);
        for (const xml::Node child : xml::ChildElements(current)) {
            if (marks.WasRead(child)) {
                pending.emplace_back(child, textRead);
            } else if (!textRead) {
                into << QString::fromUtf8(msg::UnreadElement)
                            .arg(lines.LineOf(child))
                            .arg(shown, xml::NodeName(child));
            }
        }
    }
}

QString BadValueWhere(const QString& reason, xml::Node node, const xml::ReadMarks& marks,
                      const xml::LineIndex& lines) {
    // The last attribute read locates the bad value: its owner and name are shown, else the
    // element itself with no attribute name.
    const pugi::xml_attribute last = marks.LastAttribute();
    const xml::Node owner = last ? marks.LastOwner() : node;
    const QString shown =
        owner == node
            ? ShownElement(node)
            : QString::fromUtf8(msg::InsideElement).arg(ShownElement(node), xml::NodeName(owner));
    return QString::fromUtf8(msg::BadValueAt)
        .arg(lines.LineOf(owner))
        .arg(shown, last ? QString::fromUtf8(last.name()) : QString(), reason);
}

} // namespace vevezo
