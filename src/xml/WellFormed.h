#pragma once

#include <cstddef>

namespace vevezo::xml {

// The most elements and attributes one XML text may hold: 8,000,000, or one for every 16 bytes
// of a longer text. The tree built of them takes some 64 bytes a node, so that it stays within
// half a gigabyte or four times the text, whatever the text (a packet of a million rows of ten
// columns is read; 500 MiB of "<i/>" is not).
inline constexpr size_t kMaxXmlNodes = 8'000'000;
inline constexpr size_t kXmlBytesPerNode = 16;
constexpr size_t XmlNodeBound(size_t size) {
    return size / kXmlBytesPerNode > kMaxXmlNodes ? size / kXmlBytesPerNode : kMaxXmlNodes;
}

// Whether UTF-8 text is well-formed XML, judged by expat while building nothing: pugixml, which
// builds the tree, forgives undefined entities, stray "&", repeated attributes, several root
// elements and text after the root. The text is taken as UTF-8 whatever it declares; no
// external entity is read. Gives the line of the first fault (0 when there is none). Time is
// linear in the text, an element of many attributes included. Throws std::bad_alloc when the
// parser runs out of memory, and Error when the text holds more elements and attributes than
// `maxNodes` (0: XmlNodeBound of its size), before any tree is built of them.
bool IsWellFormed(const char* utf8, size_t size, int& faultLine, size_t maxNodes = 0);

// Whether a character may stand in an element or attribute name, first or later, as the same
// judge reads names (the names of XML 1.0 before its fifth edition: letters of Unicode 2.0).
bool IsNameCharacter(char32_t c, bool first);

} // namespace vevezo::xml
