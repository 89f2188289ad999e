/*
 * Runs expat over UTF-8 text only to judge it, and builds nothing. The parser sits in a unique_ptr
 * that frees it on every path, including the throws. A start-element handler reaches a NodeCount
 * through the parser's user data, counts elements and attributes, and stops the parse once the
 * bound is passed. IsNameCharacter reuses the same check on a one-element text.
 */
#include "xml/WellFormed.h"

#include "common/Error.h"
#include "common/Messages.h"

#include <QString>
#include <algorithm>
#include <expat.h>
#include <memory>
#include <new>

namespace vevezo::xml {

namespace {

using Parser = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

Parser NewParser() {
    Parser parser(XML_ParserCreate("UTF-8"), &XML_ParserFree);
    if (!parser) {
        // A null parser from creation is treated as running out of memory.
        throw std::bad_alloc();
    }
    return parser;
}

// Counts the elements and attributes the parser meets, and stops it beyond the bound.
struct NodeCount {
    XML_Parser parser;
    size_t limit;
    size_t nodes = 0;
};

void CountNodes(void* data, const XML_Char*, const XML_Char** attributes) {
    auto* count = static_cast<NodeCount*>(data);
    ++count->nodes;
    // Attributes come as name/value pairs ending in a null, so the step is 2 and each pair counts
    // once.
    for (const XML_Char** a = attributes; *a; a += 2) {
        ++count->nodes;
    }
    if (count->nodes > count->limit) {
        // With XML_FALSE the parse is aborted rather than suspended, so XML_Parse returns an error
        // and the feeding loop ends.
        XML_StopParser(count->parser, XML_FALSE);
    }
}

} // namespace

bool IsWellFormed(const char* utf8, size_t size, int& faultLine, size_t maxNodes) {
    const Parser parser = NewParser();
    // With 0 given, a 256 MiB text gets the bound 268,435,456 / 16 = 16,777,216, since that
    // exceeds 8,000,000.
    NodeCount count{parser.get(), maxNodes > 0 ? maxNodes : XmlNodeBound(size)};
    XML_SetUserData(parser.get(), &count);
    XML_SetStartElementHandler(parser.get(), CountNodes);
    // The text goes in pieces, as the parser's lengths are int.
    constexpr size_t kPiece = 1 << 20;
    size_t at = 0;
    XML_Status status = XML_STATUS_OK;
    do {
        const size_t piece = std::min(kPiece, size - at);
        at += piece;
        // Only the last piece is marked final. An empty text makes one call of length 0 marked
        // final, which expat reports as a fault.
        status = XML_Parse(parser.get(), utf8 + at - piece, static_cast<int>(piece), at == size);
    } while (status == XML_STATUS_OK && at < size);
    if (status == XML_STATUS_OK) {
        faultLine = 0;
        return true;
    }
    if (XML_GetErrorCode(parser.get()) == XML_ERROR_NO_MEMORY) {
        throw std::bad_alloc();
    }
    // This is checked after the status, because a stop by the handler also shows up as a failed
    // parse.
    if (count.nodes > count.limit) {
        throw Error(QString::fromUtf8(msg::TooManyXmlNodes).arg(count.limit));
    }
    faultLine = static_cast<int>(XML_GetCurrentLineNumber(parser.get()));
    return false;
}

bool IsNameCharacter(char32_t c, bool first) {
    if (c < 0x80) {
        const bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_';
        return letter || (!first && ((c >= U'0' && c <= U'9') || c == U'-' || c == U'.'));
    }
    // Beyond ASCII the parser's own tables decide: the character is tried as a name.
    const QByteArray text =
        (first ? QByteArray("<") : QByteArray("<a")) + QString::fromUcs4(&c, 1).toUtf8() + "/>";
    int faultLine = 0;
    return IsWellFormed(text.constData(), static_cast<size_t>(text.size()), faultLine);
}

} // namespace vevezo::xml
