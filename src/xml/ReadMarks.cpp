#include "xml/ReadMarks.h"

namespace vevezo::xml {

namespace {

thread_local ReadMarks* tMarks = nullptr;

} // namespace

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

int LineOf(Node node, const QString& text) {
    // Offsets count the bytes of the text as UTF-8, which is how the document was parsed.
    const ptrdiff_t offset = node.offset_debug();
    if (offset < 0) {
        return 0;
    }
    const QByteArray utf8 = text.toUtf8();
    return static_cast<int>(utf8.left(offset).count('\n')) + 1;
}

} // namespace vevezo::xml
