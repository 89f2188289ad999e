// The frame attributes that text and table entries share.
#include "document/FrameXml.h"

#include "canvas/CanvasTypes.h"
#include "common/Numbers.h"
#include "common/Units.h"
#include "document/RptElement.h"

namespace vevezo {

void WriteFrameXml(xml::Node node, const FrameValues& frame) {
    // The width is widened to 64 bits before one is added, so the largest int cannot overflow; for
    // example, a border of 2 is written as "3".
    xml::SetAttr(node, "Border", static_cast<qint64>(frame.border) + 1);
    if (frame.style != psSolid) {
        xml::SetAttr(node, "BorderStyle", frame.style);
    }
    if (frame.width > 1) {
        xml::SetAttr(node, "BorderWidth", frame.width);
    }
    // The colour is compared after ColorToRGB, so any colour that converts to white is left out;
    // on reading, a missing BgColor leaves the field as it was.
    if (ColorToRGB(frame.background) != clWhite) {
        xml::SetAttr(node, "BgColor", ColorToText(frame.background));
    }
    xml::SetAttr(node, "BorderColor", ColorToText(frame.color));
    xml::SetAttr(node, "BorderColorDark", ColorToText(frame.dark));
    xml::SetAttr(node, "BorderColorLight", ColorToText(frame.light));
}

void ReadFrameXml(xml::Node node, const FrameFields& frame) {
    if (const auto border = xml::Attr(node, "Border")) {
        // Files hold the width plus one, so "0" and "1" both mean none; the lowest integer must
        // not wrap around.
        frame.border = Clamped(qint64(StrictInt(*border)) - 1, 0, kMaxDesignPixels);
    }
    ReadIntAttr(node, "BorderStyle", frame.style);
    // A BorderWidth below 0 reads as 0, and one above kMaxDesignPixels reads as that bound.
    ReadClampedAttr(node, "BorderWidth", frame.width, 0, kMaxDesignPixels);
    ReadColorAttr(node, "BgColor", frame.background);
    ReadColorAttr(node, "BorderColor", frame.color);
    ReadColorAttr(node, "BorderColorDark", frame.dark);
    ReadColorAttr(node, "BorderColorLight", frame.light);
}

void ReadColorAttr(xml::Node node, const char* name, TColor& value) {
    if (const auto text = xml::Attr(node, name)) {
        // Any text that is present, even empty, is handed to ColorFromText.
        value = ColorFromText(*text);
    }
}

} // namespace vevezo
