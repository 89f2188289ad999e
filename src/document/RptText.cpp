/*
 * Builds the text element and reads and writes its design XML. Each setter that repaints goes
 * through Update, which emits Changed only for a differing value and never marks the page dirty.
 * WriteXml and ReadXml share one order: base bounds and frame first, then the element's own
 * attributes, then the text, which sits inside a Font child when the font is not the default.
 */
#include "document/RptText.h"

#include "common/Numbers.h"
#include "common/Units.h"
#include "data/format/XmlCons.h"
#include "document/FrameXml.h"
#include "document/RptDesigner.h"

namespace vevezo {

TRptText::TRptText(TRptDesigner* page) : TRptElement(page) {
    // The element takes the page's font, or the page default when there is no page, but always
    // starts with black text.
    font_ = page ? page->Font() : RptFont::PageFont();
    font_.color = clBlack;
    SetBounds(QRect(0, 0, 100, 20));
}

template <typename T> void TRptText::Update(T& field, const T& value) {
    // An equal value emits nothing, so repeated calls with one value cause no repaints.
    if (field == value) {
        return;
    }
    field = value;
    emit Changed();
}

void TRptText::SetText(const QString& value) {
    Update(text_, value);
}
void TRptText::SetAlignment(int value) {
    Update(alignment_, value);
}
void TRptText::SetVAlign(int value) {
    Update(vAlign_, value);
}
void TRptText::SetBorder(int value) {
    Update(border_, value);
}
void TRptText::SetBorders(int value) {
    Update(borders_, value);
}
void TRptText::SetBorderColor(TColor value) {
    Update(borderColor_, value);
}
void TRptText::SetBorderColorDark(TColor value) {
    Update(borderColorDark_, value);
}
void TRptText::SetBorderColorLight(TColor value) {
    Update(borderColorLight_, value);
}
void TRptText::SetPadding(int value) {
    Update(padding_, value);
}
void TRptText::SetColor(TColor value) {
    Update(color_, value);
}
void TRptText::SetTransparent(bool value) {
    Update(transparent_, value);
}
void TRptText::SetShadow(bool value) {
    Update(shadow_, value);
}
void TRptText::SetFont(const RptFont& font) {
    Update(font_, font);
}

void TRptText::SetDataType(int value) {
    // Any non-zero DataType forces read-only, overriding an earlier SetReadOnly, and 0 clears it.
    dataType_ = value;
    readOnly_ = value != 0;
}

void TRptText::WriteXml(xml::Node node) const {
    WriteCommonXml(node);
    WriteFrameXml(node, {border_, borderStyle_, borderWidth_, color_, borderColor_,
                         borderColorDark_, borderColorLight_});
    // Padding is always written, even at its default of 1; most attributes below appear only when
    // they differ from their defaults.
    xml::SetAttr(node, "Padding", padding_);
    if (transparent_) {
        xml::SetBoolAttr(node, "Transparent", true);
    }
    if (borders_ != 0) {
        xml::SetAttr(node, "Borders", borders_);
    }
    if (readOnly_) {
        xml::SetBoolAttr(node, "ReadOnly", true);
    }
    // Left and middle alignment are the defaults and write no attribute.
    if (alignment_ == taRightJustify) {
        xml::SetAttr(node, "Align", "Right");
    } else if (alignment_ == taCenter) {
        xml::SetAttr(node, "Align", "Center");
    }
    if (vAlign_ == tlTop) {
        xml::SetAttr(node, "VAlign", "Top");
    } else if (vAlign_ == tlBottom) {
        xml::SetAttr(node, "VAlign", "Bottom");
    }
    if (shadow_) {
        xml::SetBoolAttr(node, "Shadow", true);
    }
    if (dataType_ != 0) {
        xml::SetAttr(node, "DataType", dataType_);
    }
    if (!dataSource_.isEmpty()) {
        xml::SetAttr(node, "DataSource", dataSource_);
    }
    if (!dataField_.isEmpty()) {
        xml::SetAttr(node, "DataField", dataField_);
    }
    if (formatType_ != 0) {
        xml::SetAttr(node, "FormatType", formatType_);
        // A format string is written only for format type 2.
        if (formatType_ == 2 && !format_.isEmpty()) {
            xml::SetAttr(node, "Format", format_);
        }
    }
    if (!scriptProc_.isEmpty()) {
        xml::SetAttr(node, "ScriptProc", scriptProc_);
    }
    if (scriptType_ != 0) {
        xml::SetAttr(node, "ScriptType", scriptType_);
    }
    if (!scriptCode_.isEmpty()) {
        xml::SetAttr(node, "ScriptCode", scriptCode_);
    }
    // With the default font the text is the node's own text; otherwise it goes inside the Font
    // child.
    if (IsDefaultFont(font_)) {
        xml::SetText(node, text_);
    } else {
        xml::Node fontNode = xml::AppendElement(node, "Font");
        FontToXml(font_, fontNode);
        xml::SetText(fontNode, text_);
    }
}

void TRptText::ReadXml(xml::Node node) {
    // A node without attributes keeps every current setting, and only its text and font are read.
    if (xml::HasAttributes(node)) {
        ReadBoundsXml(node, "Left", "Top", "Width", "Height");
        ReadFrameXml(node, {border_, borderStyle_, borderWidth_, color_, borderColor_,
                            borderColorDark_, borderColorLight_});
        ReadClampedAttr(node, "Padding", padding_, -kMaxDesignPixels, kMaxDesignPixels);
        ReadBoolAttr(node, "Transparent", transparent_);
        // DataType below is stored directly, not through SetDataType, so read-only comes only from
        // this attribute.
        ReadBoolAttr(node, "ReadOnly", readOnly_);
        ReadBoolAttr(node, "Shadow", shadow_);
        // An empty Borders or ScriptType is skipped instead of parsed; any other text must be a
        // strict integer.
        if (const auto borders = xml::Attr(node, "Borders"); borders && !borders->isEmpty()) {
            borders_ = StrictInt(*borders);
        }
        // Matching ignores letter case; any other word, Left included, leaves the current
        // alignment.
        if (const auto align = xml::Attr(node, "Align")) {
            const QString word = align->toLower();
            if (word == QLatin1String("right")) {
                alignment_ = taRightJustify;
            } else if (word == QLatin1String("center")) {
                alignment_ = taCenter;
            }
        }
        if (const auto vAlign = xml::Attr(node, "VAlign")) {
            const QString word = vAlign->toLower();
            if (word == QLatin1String("top")) {
                vAlign_ = tlTop;
            } else if (word == QLatin1String("bottom")) {
                vAlign_ = tlBottom;
            }
        }
        ReadIntAttr(node, "DataType", dataType_);
        dataSource_ = xml::AttrOr(node, "DataSource", dataSource_);
        dataField_ = xml::AttrOr(node, "DataField", dataField_);
        ReadIntAttr(node, "FormatType", formatType_);
        // Format is read for any non-zero type, decided by the FormatType just read.
        if (formatType_ != 0) {
            format_ = xml::AttrOr(node, "Format", format_);
        }
        scriptProc_ = xml::AttrOr(node, "ScriptProc", scriptProc_);
        if (const auto scriptType = xml::Attr(node, "ScriptType");
            scriptType && !scriptType->isEmpty()) {
            scriptType_ = StrictInt(*scriptType);
        }
        scriptCode_ = xml::AttrOr(node, "ScriptCode", scriptCode_);
    }
    text_ = xml::Text(node);
    if (const xml::Node fontNode = xml::Child(node, "Font")) {
        FontFromXml(font_, fontNode);
    }
    // Changed is emitted once after the whole read, whether or not anything differed.
    emit Changed();
}

} // namespace vevezo
