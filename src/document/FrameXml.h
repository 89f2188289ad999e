#pragma once

#include "common/Color.h"
#include "xml/XmlDocument.h"

namespace vevezo {

// An element's frame as its entry writes it: the frame's width (files hold it plus one), pen
// style and width, the background and the three colours of its lines.
struct FrameValues {
    int border;
    int style;
    int width;
    TColor background;
    TColor color;
    TColor dark;
    TColor light;
};

// The same fields of an element, to be read into.
struct FrameFields {
    int& border;
    int& style;
    int& width;
    TColor& background;
    TColor& color;
    TColor& dark;
    TColor& light;
};

// Border, BorderStyle (when not solid), BorderWidth (when above 1), BgColor (when not white),
// BorderColor, BorderColorDark, BorderColorLight.
void WriteFrameXml(xml::Node node, const FrameValues& frame);
// Reads the attributes present over the fields; sizes are clamped to the design bounds.
void ReadFrameXml(xml::Node node, const FrameFields& frame);
// Reads an optional colour attribute; absent leaves the value.
void ReadColorAttr(xml::Node node, const char* name, TColor& value);

} // namespace vevezo
