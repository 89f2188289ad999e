// The text element's share of the designer's verbs.
#include "common/Messages.h"
#include "document/RptText.h"

namespace vevezo {

// Offers a single verb, the transparency toggle, and passes transparent_ as its current state.
QList<ElementVerb> TRptText::Verbs() const {
    return {{verbmmTextBegin, QStringLiteral("rdpmiRptTxtTrans"),
             QString::fromUtf8(msg::VerbTransparent), transparent_}};
}

namespace {

// Edits the caller's copies only. An unknown subVerb leaves both unchanged. The shadow lives
// outside the font, so it is passed separately.
void ApplyFontVerb(RptFont& font, bool& shadow, int subVerb, const QVariant& value) {
    switch (subVerb) {
    case subFontFace:
        font.face = value.toString();
        break;
    case subFontSize:
        font.SetSize(value.toInt());
        break;
    case subFontColor:
        font.color = value.toInt();
        break;
    case subFontBold:
        font.SetStyle(fsBold, value.toBool());
        break;
    case subFontItalic:
        font.SetStyle(fsItalic, value.toBool());
        break;
    case subFontUnderline:
        font.SetStyle(fsUnderline, value.toBool());
        break;
    case subFontShadow:
        shadow = value.toBool();
        break;
    default:
        break;
    }
}

} // namespace

void TRptText::VerbAction(int verb, int subVerb, const QVariant& value) {
    switch (verb) {
    case verbmmTextBegin:
        SetTransparent(value.toBool());
        break;
    // Works on copies and sets both font and shadow back, so every font sub-verb goes through
    // SetFont and SetShadow even when only one of them changed.
    case verbElementFont: {
        RptFont font = font_;
        bool shadow = shadow_;
        ApplyFontVerb(font, shadow, subVerb, value);
        SetFont(font);
        SetShadow(shadow);
        break;
    }
    case verbElementSubAlign:
        // An unknown alignment subVerb changes nothing, but the element is still marked dirty
        // below.
        if (subVerb == subAlignLeft) {
            SetAlignment(taLeftJustify);
        } else if (subVerb == subAlignRight) {
            SetAlignment(taRightJustify);
        } else if (subVerb == subAlignCenter) {
            SetAlignment(taCenter);
        }
        break;
    case verbElementSubVAlign:
        if (subVerb == subVAlignTop) {
            SetVAlign(tlTop);
        } else if (subVerb == subVAlignBottom) {
            SetVAlign(tlBottom);
        } else if (subVerb == subVAlignCenter) {
            SetVAlign(tlCenter);
        }
        break;
    default:
        break;
    }
    // Runs for every verb, known or not.
    MarkDirty();
}

// Mirrors VerbAction by answering the current state. The alignment verbs ignore subVerb and return
// the whole setting, and any other verb or unknown font subVerb gives an empty QVariant.
QVariant TRptText::VerbActionValue(int verb, int subVerb) const {
    if (verb == verbElementSubAlign) {
        return alignment_;
    }
    if (verb == verbElementSubVAlign) {
        return vAlign_;
    }
    if (verb != verbElementFont) {
        return {};
    }
    switch (subVerb) {
    case subFontFace:
        return font_.face;
    case subFontSize:
        return font_.size;
    case subFontColor:
        // Returned as int so it matches the value.toInt() that ApplyFontVerb reads back.
        return static_cast<int>(font_.color);
    case subFontBold:
        return font_.HasStyle(fsBold);
    case subFontItalic:
        return font_.HasStyle(fsItalic);
    case subFontUnderline:
        return font_.HasStyle(fsUnderline);
    case subFontShadow:
        return shadow_;
    default:
        return {};
    }
}

} // namespace vevezo
