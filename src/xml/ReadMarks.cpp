/*
 * Records which XML attributes, nodes and node texts were read. Each live ReadMarks is its
 * thread's current set and the static Mark calls record into it, so sets must end in reverse order
 * of creation; with none alive, marking does nothing. LineIndex maps a node to its line.
 */
#include "xml/ReadMarks.h"

#include <algorithm>

namespace vevezo::xml {

namespace {

thread_local ReadMarks* tMarks = nullptr;

} // namespace

// Becomes the thread's current set and remembers the one it replaced, which the destructor
// restores.
ReadMarks::ReadMarks() : outer_(std::exchange(tMarks, this)) {}

ReadMarks::~ReadMarks() {
    tMarks = outer_;
}

bool ReadMarks::WasRead(pugi::xml_attribute attribute) const {
    return marked_.contains(attribute.internal_object());
}

bool ReadMarks::WasRead(Node node) const {
    return marked_.contains(node.internal_object());
}

bool ReadMarks::TextWasRead(Node node) const {
    return texts_.contains(node.internal_object());
}

// Besides the mark, the last attribute read and its owner node are kept.
void ReadMarks::Mark(Node owner, pugi::xml_attribute attribute) {
    if (tMarks && attribute) {
        tMarks->marked_.insert(attribute.internal_object());
        tMarks->last_ = attribute;
        tMarks->lastOwner_ = owner;
    }
}

void ReadMarks::Mark(Node node) {
    if (tMarks && node) {
        tMarks->marked_.insert(node.internal_object());
    }
}

void ReadMarks::MarkText(Node node) {
    if (tMarks && node) {
        tMarks->texts_.insert(node.internal_object());
    }
}

int LineIndex::LineOf(Node node) const {
    // Offsets count the bytes of the text as UTF-8, which is how the document was parsed.
    const ptrdiff_t offset = node.offset_debug();
    if (offset < 0) {
        return 0;
    }
    // The newline offsets are found once, on the first call, and reused.
    if (!newlines_) {
        const QByteArray utf8 = text_.toUtf8();
        std::vector<qsizetype> newlines;
        for (qsizetype at = utf8.indexOf('\n'); at >= 0; at = utf8.indexOf('\n', at + 1)) {
            newlines.push_back(at);
        }
        newlines_ = std::move(newlines);
    }
    return static_cast<int>(std::lower_bound(newlines_->begin(), newlines_->end(), offset) -
                            newlines_->begin()) +
           1;
}

} // namespace vevezo::xml
