/*
 * Gives every report element its clamped geometry, docking and shared XML, and supplies the
 * attribute readers that ReadXml methods use. Each geometry change runs through SetGeometry, which
 * clamps, lets the subclass adjust through ResizedBounds, and has the page re-lay docked elements.
 * The readers differ on bad input: StrictInt-based ones throw, while IntAttrOr and IntAttrIn fall
 * back to a default.
 */
#include "document/RptElement.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Units.h"
#include "document/RptDesigner.h"

namespace vevezo {

TRptElement::TRptElement(TRptDesigner* page) : IRptElement(page), page_(page) {}

void TRptElement::SetBounds(const QRect& bounds) {
    SetGeometry(bounds.left(), bounds.top(), bounds.width(), bounds.height());
}

void TRptElement::SetGeometry(qint64 left, qint64 top, qint64 width, qint64 height) {
    // Clamping happens on the 64-bit values, so a huge coordinate becomes the design bound instead
    // of wrapping when narrowed to int.
    const QRect bounded = ResizedBounds(
        bounds_, QRect(Clamped(left, -kMaxDesignPixels, kMaxDesignPixels),
                       Clamped(top, -kMaxDesignPixels, kMaxDesignPixels),
                       Clamped(width, 0, kMaxDesignPixels), Clamped(height, 0, kMaxDesignPixels)));
    if (bounded == bounds_) {
        return;
    }
    bounds_ = bounded;
    // Only a docked element moves its neighbours, so only it asks the page for another layout
    // pass.
    if (align_ != TAlign::alNone && page_) {
        page_->AlignElements();
    }
}

void TRptElement::SetAlign(TAlign align) {
    // Values outside alNone..alClient are ignored, so an unknown AlignPos read from a design
    // leaves the docking as it was.
    if (align < TAlign::alNone || align > TAlign::alClient || align == align_) {
        return;
    }
    align_ = align;
    if (page_) {
        page_->AlignElements();
    }
}

void TRptElement::MarkDirty() {
    if (page_) {
        page_->SetDirty(true);
    }
}

void TRptElement::WriteCommonXml(xml::Node node) const {
    xml::SetAttr(node, "ID", Name());
    xml::SetAttr(node, "Left", Left());
    xml::SetAttr(node, "Top", Top());
    xml::SetAttr(node, "Width", Width());
    xml::SetAttr(node, "Height", Height());
    if (align_ != TAlign::alNone) {
        xml::SetAttr(node, "AlignPos", align_);
    }
}

void TRptElement::ReadBoundsXml(xml::Node node, const char* left, const char* top,
                                const char* width, const char* height) {
    // A missing Left or Top becomes 0, while a missing Width or Height keeps the present size,
    // such as a new text element's 100 x 20.
    int x = 0;
    int y = 0;
    int w = Width();
    int h = Height();
    ReadIntAttr(node, left, x);
    ReadIntAttr(node, top, y);
    ReadIntAttr(node, width, w);
    ReadIntAttr(node, height, h);
    // Bounds are set before docking, so the layout that SetAlign starts works on the design's
    // rectangle.
    SetGeometry(x, y, w, h);
    int align = static_cast<int>(align_);
    ReadIntAttr(node, "AlignPos", align);
    SetAlign(static_cast<TAlign>(align));
}

void ReadIntAttr(xml::Node node, const char* name, int& value) {
    if (const auto text = xml::Attr(node, name)) {
        value = StrictInt(*text);
    }
}

void ReadClampedAttr(xml::Node node, const char* name, int& value, int lowest, int highest) {
    if (const auto text = xml::Attr(node, name)) {
        value = Clamped(StrictInt(*text), lowest, highest);
    }
}

void ReadIntAttrIn(xml::Node node, const char* name, int& value, int lowest, int highest) {
    if (const auto text = xml::Attr(node, name)) {
        const int read = StrictInt(*text);
        if (read < lowest || read > highest) {
            throw ConvertError(
                QString::fromUtf8(msg::OutOfRange).arg(*text).arg(lowest).arg(highest));
        }
        value = read;
    }
}

int IntAttrOr(xml::Node node, const char* name, int fallback) {
    const auto text = xml::Attr(node, name);
    // Unlike ReadIntAttr this never throws: "abc" with fallback 5 gives 5.
    return text ? TryStrictInt(*text).value_or(fallback) : fallback;
}

int IntAttrIn(xml::Node node, const char* name, int fallback, int lowest, int highest) {
    const int value = IntAttrOr(node, name, fallback);
    // With fallback 2 and range 1 to 5, both "9" and "x" give 2, while "4" gives 4.
    return value >= lowest && value <= highest ? value : fallback;
}

void ReadBoolAttr(xml::Node node, const char* name, bool& value) {
    if (const auto text = xml::Attr(node, name)) {
        // Any non-zero number is true: "2" and "-1" both give true.
        value = StrictInt(*text) != 0;
    }
}

} // namespace vevezo
