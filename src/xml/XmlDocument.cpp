/*
 * Wraps a pugixml document and the helpers that read and write its nodes. Loading turns text into
 * UTF-8 in a Utf8Buffer, has expat check that it is well-formed, and then has pugixml parse the
 * buffer in place; from then on the document owns the buffer and the tree points into it. Setters
 * refuse characters XML cannot hold before writing. The lookups by name pass what they find to
 * ReadMarks::Mark. Serialize prints raw UTF-8 and turns carriage returns in text into character
 * references.
 */
#include "xml/XmlDocument.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "xml/ReadMarks.h"
#include "xml/TextCodec.h"
#include "xml/WellFormed.h"
#include "xml/XmlNames.h"

#include <QStringEncoder>
#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>
#include <vevezo/Automation.h>

namespace vevezo::xml {

namespace {

// White space is kept, and comments and processing instructions too, so that what is kept
// verbatim comes back as it was.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;

// UTF-8 written into a buffer that the document takes over once the text is known to be
// well-formed: the text is held once, and the tree points into it.
class Utf8Buffer {
public:
    Utf8Buffer() = default;
    // The class owns a malloc'd pointer, so a copy would free the same block twice.
    Utf8Buffer(const Utf8Buffer&) = delete;
    Utf8Buffer& operator=(const Utf8Buffer&) = delete;
    ~Utf8Buffer() { std::free(data_); }

    void Append(QStringView text) {
        // In pieces, so that the room kept for the worst case (three bytes for each UTF-16
        // unit) stays small; a piece never ends between the two halves of a surrogate pair.
        constexpr qsizetype kPiece = 1 << 20;
        // Each piece is encoded on its own, with no state carried between pieces. This works
        // because a piece never splits a surrogate pair.
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        while (!text.isEmpty()) {
            qsizetype length = std::min(kPiece, text.size());
            // Example: if unit 1,048,575 of a piece is a high surrogate, the piece is cut to
            // 1,048,575 units, and the pair goes whole into the next one.
            if (length < text.size() && text[length - 1].isHighSurrogate()) {
                --length;
            }
            // Three bytes a unit is enough, because a surrogate pair is two units and encodes to 4
            // bytes.
            Reserve(size_ + static_cast<size_t>(length) * 3);
            // appendToBuffer answers the end of what it wrote, so subtracting data_ gives the new
            // size.
            size_ = static_cast<size_t>(encoder.appendToBuffer(data_ + size_, text.first(length)) -
                                        data_);
            text = text.sliced(length);
        }
    }

    // Parses the text into the document, which then owns it.
    bool ParseInto(pugi::xml_document& doc, int& faultLine) {
        // Reset first, so that the document is empty on every failing path.
        doc.reset();
        // This may throw, for lack of memory or too many nodes, before any tree exists.
        if (!IsWellFormed(data_, size_, faultLine)) {
            return false;
        }
        // Both members are cleared before handing over, so the destructor does not free the buffer
        // the document now owns.
        char* owned = std::exchange(data_, nullptr);
        const pugi::xml_parse_result result = doc.load_buffer_inplace_own(
            owned, std::exchange(size_, 0), kParseOptions, pugi::encoding_utf8);
        if (!result) {
            doc.reset();
            // A pugixml failure after expat accepted the text has no line to report, so the line
            // is 0.
            faultLine = 0;
            if (result.status == pugi::status_out_of_memory) {
                throw std::bad_alloc();
            }
        }
        return static_cast<bool>(result);
    }

private:
    void Reserve(size_t wanted) {
        if (wanted <= capacity_) {
            return;
        }
        // Growth is at least half again: with capacity 1000 and 1200 wanted, the new capacity is
        // 1500. This keeps repeated Appends from reallocating each time.
        const size_t capacity = std::max(wanted, capacity_ + capacity_ / 2);
        // The document frees the buffer with the allocator pugixml uses by default, free().
        char* grown = static_cast<char*>(std::realloc(data_, capacity + 1));
        if (!grown) {
            throw std::bad_alloc();
        }
        data_ = grown;
        capacity_ = capacity;
    }

    char* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

bool ParseInto(pugi::xml_document& doc, const QString& text, int& faultLine) {
    Utf8Buffer buffer;
    buffer.Append(text);
    return buffer.ParseInto(doc, faultLine);
}

QString FromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

// Compares a name with another given both as text and as UTF-8, letter case ignored. ASCII
// names (nearly all of them) are compared byte by byte without building a string.
bool EqualsNoCase(const char* utf8, const QByteArray& otherUtf8, const QString& other) {
    const char* a = utf8;
    const char* b = otherUtf8.constData();
    for (; *a && *b; ++a, ++b) {
        if (*a == *b) {
            continue;
        }
        // At the first differing byte that is not ASCII, the whole names are compared with Qt's
        // Unicode case folding.
        if ((*a & 0x80) || (*b & 0x80)) {
            return QString::fromUtf8(utf8).compare(other, Qt::CaseInsensitive) == 0;
        }
        // Adding 32 lower-cases an ASCII capital. For example, "Name" and "NAME" differ first at
        // 'a' and 'A', which then match.
        const char la = (*a >= 'A' && *a <= 'Z') ? char(*a + 32) : *a;
        const char lb = (*b >= 'A' && *b <= 'Z') ? char(*b + 32) : *b;
        if (la != lb) {
            return false;
        }
    }
    // Both names must end together: "ab" against "abc" stops with *a zero and *b 'c', which gives
    // false.
    return *a == *b;
}

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override {
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QByteArray bytes;
};

// The end of the markup that starts at `at` (a "<"): comments, CDATA and instructions run to
// their closing words, tags to the first ">" outside a quoted attribute value.
qsizetype MarkupEnd(const QByteArray& xml, qsizetype at) {
    const QByteArrayView rest = QByteArrayView(xml).sliced(at);
    for (const auto& [open, close] :
         {std::pair("<!--", "-->"), std::pair("<![CDATA[", "]]>"), std::pair("<?", "?>")}) {
        if (rest.startsWith(open)) {
            const qsizetype end = xml.indexOf(close, at + qstrlen(open));
            // Markup that is never closed runs to the end of the text.
            return end < 0 ? xml.size() : end + qstrlen(close);
        }
    }
    bool quoted = false;
    for (qsizetype i = at + 1; i < xml.size(); ++i) {
        if (xml[i] == '"') {
            quoted = !quoted;
        } else if (xml[i] == '>' && !quoted) {
            return i + 1;
        }
    }
    return xml.size();
}

// pugixml writes a carriage return of text as it is, which every reader takes as a line end;
// text keeps it only as a character reference. (Attribute values are escaped already, and the
// other markup cannot hold one: readers make every carriage return there a line end.)
QByteArray EscapeTextCarriageReturns(const QByteArray& xml) {
    // The common case of no carriage return returns the bytes without a copy.
    if (!xml.contains('\r')) {
        return xml;
    }
    QByteArray out;
    out.reserve(xml.size() + 64);
    for (qsizetype at = 0; at < xml.size();) {
        if (xml[at] == '<') {
            const qsizetype end = MarkupEnd(xml, at);
            out.append(QByteArrayView(xml).sliced(at, end - at));
            at = end;
            continue;
        }
        qsizetype next = at;
        // This scans a run of text up to the next markup or carriage return. Each carriage return
        // found becomes "&#13;", so the text "a\r\nb" is written as "a&#13;\nb".
        while (next < xml.size() && xml[next] != '<' && xml[next] != '\r') {
            ++next;
        }
        out.append(QByteArrayView(xml).sliced(at, next - at));
        if (next < xml.size() && xml[next] == '\r') {
            out.append("&#13;");
            ++next;
        }
        at = next;
    }
    return out;
}

} // namespace

bool Document::LoadXML(const QString& text) {
    // Unlike LoadText, the text is taken as it is, with no byte decoding.
    return ParseInto(doc_, text, faultLine_);
}

bool Document::LoadText(const QByteArray& bytes) {
    qsizetype skip = 0;
    QStringDecoder decoder = TextDecoderFor(bytes, skip);
    Utf8Buffer buffer;
    constexpr qsizetype kPiece = 1 << 20;
    // The decoder keeps its state between pieces, so a multibyte character split across a 1 MiB
    // boundary still decodes whole. The piece loop starts past any byte-order mark.
    for (qsizetype at = skip; at < bytes.size(); at += kPiece) {
        const QString piece =
            decoder.decode(QByteArrayView(bytes).sliced(at, std::min(kPiece, bytes.size() - at)));
        buffer.Append(piece);
    }
    return buffer.ParseInto(doc_, faultLine_);
}

Node Document::Root() const {
    // Declarations, comments and processing instructions before the root are passed over.
    for (Node child = doc_.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            return child;
        }
    }
    return {};
}

Node Document::CreateElement(const QString& name) {
    return doc_.append_child(name.toUtf8().constData());
}

// Answers the index of the first UTF-16 unit XML 1.0 cannot hold, or -1. A complete surrogate pair
// passes, but a lone surrogate, a control character other than tab, line feed or carriage return,
// 0xFFFE or 0xFFFF is refused. For example, "a\x01" gives 1.
qsizetype CharacterNotInXml(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        if (control || QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            return i;
        }
    }
    return -1;
}

namespace {

// Refuses a value XML cannot hold; `where` names its place for the message.
void CheckXmlText(QStringView value, const QString& where) {
    const qsizetype bad = CharacterNotInXml(value);
    if (bad >= 0) {
        // The code is written as four upper-case hexadecimal digits, so 0x1 becomes "0001".
        const QString code =
            QStringLiteral("%1").arg(value[bad].unicode(), 4, 16, QLatin1Char('0')).toUpper();
        throw Error(QString::fromUtf8(msg::CharacterNotInXml).arg(where, code));
    }
}

QString ElementShown(Node node) {
    return DecodeName(QString::fromUtf8(node.name()));
}

} // namespace

void CheckAttrValue(Node node, const char* name, QStringView value) {
    // The message and its names are built only when a bad character is present.
    if (CharacterNotInXml(value) >= 0) {
        CheckXmlText(value, QString::fromUtf8(msg::AttributeOfElement)
                                .arg(ElementShown(node), DecodeName(QString::fromUtf8(name))));
    }
}

void SetAttr(Node node, const char* name, const QString& value) {
    CheckAttrValue(node, name, value);
    SetAttr(node, name, value.toUtf8().constData());
}

void SetAttr(Node node, const char* name, const char* value) {
    // An existing attribute keeps its place and gets the new value; a new one is appended last.
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        attribute = node.append_attribute(name);
    }
    attribute.set_value(value);
}

void SetAttr(Node node, const char* name, int value) {
    SetAttr(node, name, QString::number(value));
}

void SetAttr(Node node, const char* name, qint64 value) {
    SetAttr(node, name, QString::number(value));
}

void SetAttr(Node node, const char* name, double value) {
    // With 15 significant digits, 0.1 is written as "0.1" and not as its full binary expansion.
    SetAttr(node, name, QString::number(value, 'g', 15));
}

void SetBoolAttr(Node node, const char* name, bool value) {
    SetAttr(node, name, value ? kAutomationTrue : 0);
}

void RemoveAttr(Node node, const char* name) {
    node.remove_attribute(name);
}

// Only an attribute that is present is marked as read.
std::optional<QString> Attr(Node node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    ReadMarks::Mark(node, attribute);
    return FromUtf8(attribute.value());
}

QString AttrOr(Node node, const char* name, const QString& fallback) {
    return Attr(node, name).value_or(fallback);
}

void TakeAttr(Node node, const char* name) {
    ReadMarks::Mark(node, node.attribute(name));
}

bool HasAttributes(Node node) {
    return static_cast<bool>(node.first_attribute());
}

Node AppendElement(Node parent, const char* name) {
    return parent.append_child(name);
}

bool AppendParsedText(Node parent, const QString& text) {
    Document parsed;
    // This fails on text that does not parse or that has no root element.
    if (!parsed.LoadXML(text) || !parsed.Root()) {
        return false;
    }
    // Only the root element is copied, so anything around it in the parsed text is dropped.
    return static_cast<bool>(parent.append_copy(parsed.Root()));
}

Node AppendCopy(Node parent, Node source) {
    return parent.append_copy(source);
}

QString NodeName(Node node) {
    return FromUtf8(node.name());
}

QString Text(Node node) {
    ReadMarks::MarkText(node);
    // A text or CDATA node answers its own value; an element gathers the text of its whole
    // subtree.
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        return FromUtf8(node.value());
    }
    // Walk the subtree without recursion, so that deeply nested input cannot exhaust the stack.
    QByteArray text;
    // This is a depth-first walk in document order: <a>x<b>y</b>z</a> gives "xyz".
    Node current = node.first_child();
    while (current && current != node) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) {
            text.append(current.value());
        }
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        // The walk climbs until it reaches an ancestor with a next sibling, or reaches the node
        // itself, where it ends.
        while (current != node && !current.next_sibling()) {
            current = current.parent();
        }
        if (current == node) {
            break;
        }
        current = current.next_sibling();
    }
    return QString::fromUtf8(text);
}

void SetText(Node node, const QString& text) {
    // The check comes first, so a refused text leaves the old children in place.
    CheckXmlText(text, ElementShown(node));
    // Every child is removed, including elements and comments, not just text.
    while (node.first_child()) {
        node.remove_child(node.first_child());
    }
    // An empty text leaves the element with no children at all.
    if (!text.isEmpty()) {
        node.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
    }
}

namespace {

QByteArray Markup(Node node) {
    StringWriter writer;
    // The node is printed with no indentation and no XML declaration.
    node.print(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.bytes;
}

} // namespace

QString Serialize(Node node) {
    return QString::fromUtf8(EscapeTextCarriageReturns(Markup(node)));
}

// Carriage returns are left as they are here, unlike in Serialize.
QString SerializeHtml(Node node) {
    return QString::fromUtf8(Markup(node));
}

std::vector<Node> ChildElements(Node node) {
    std::vector<Node> result;
    // All child elements are listed, and none of them is marked as read.
    for (Node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            result.push_back(child);
        }
    }
    return result;
}

Node Child(Node node, const char* name) {
    const Node child = node.child(name);
    ReadMarks::Mark(child);
    return child;
}

std::vector<Node> Children(Node node, const char* name) {
    std::vector<Node> result;
    // Each child with that name is marked, in document order.
    for (Node child = node.child(name); child; child = child.next_sibling(name)) {
        ReadMarks::Mark(child);
        result.push_back(child);
    }
    return result;
}

Node ChildPath(Node node, const char* path) {
    const QList<QByteArray> steps = QByteArray(path).split('/');
    for (const QByteArray& step : steps) {
        if (!node) {
            break;
        }
        // A missing step gives a null node, and the loop then stops at the next step.
        node = node.child(step.constData());
        ReadMarks::Mark(node);
    }
    return node;
}

Node ChildNoCase(Node node, const QString& name) {
    const QByteArray wanted = name.toUtf8();
    for (Node child = node.first_child(); child; child = child.next_sibling()) {
        // The first matching element in document order is taken.
        if (child.type() == pugi::node_element && EqualsNoCase(child.name(), wanted, name)) {
            ReadMarks::Mark(child);
            return child;
        }
    }
    return {};
}

pugi::xml_attribute AttributeNoCase(Node node, const QString& name) {
    const QByteArray wanted = name.toUtf8();
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        if (EqualsNoCase(a.name(), wanted, name)) {
            ReadMarks::Mark(node, a);
            return a;
        }
    }
    return {};
}

std::optional<QString> AttrNoCase(Node node, const QString& name) {
    const pugi::xml_attribute a = AttributeNoCase(node, name);
    // The attribute is marked inside AttributeNoCase.
    return a ? std::optional<QString>(FromUtf8(a.value())) : std::nullopt;
}

Node ChildWithAttr(Node node, const char* element, const char* attribute, const QString& value) {
    const QByteArray wanted = value.toUtf8();
    for (Node child = node.child(element); child; child = child.next_sibling(element)) {
        const pugi::xml_attribute a = child.attribute(attribute);
        // The value must match byte for byte as UTF-8. The element found here is not marked.
        if (a && wanted == a.value()) {
            return child;
        }
    }
    return {};
}

Node ChildWithAttrNoCase(Node node, const char* element, const char* attribute,
                         const QString& value) {
    const QByteArray wanted = value.toUtf8();
    for (Node child = node.child(element); child; child = child.next_sibling(element)) {
        const pugi::xml_attribute a = child.attribute(attribute);
        // The value is compared without regard to letter case, through EqualsNoCase.
        if (a && EqualsNoCase(a.value(), wanted, value)) {
            return child;
        }
    }
    return {};
}

} // namespace vevezo::xml
