#pragma once

#include <QByteArray>

namespace vevezo {

// The enhanced metafile converter writes each line or curve as a path element of its own, one to
// a line of text, and the SVG renderer keeps a node of some 1.5 KB for each. A run of adjacent
// paths of the same attributes that only stroke (no fill, no opacity) draws as one path of their
// outlines, each still a figure of its own with its own ends: such runs are joined, a thousand
// paths at most to one (the renderer's path reader stops short on much longer ones), so that a
// drawing of many lines costs a few bytes a line once parsed.
QByteArray WithPathRunsJoined(const QByteArray& svg);

} // namespace vevezo
