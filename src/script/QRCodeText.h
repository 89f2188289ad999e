#pragma once

#include "script/QRCodeSymbol.h"

#include <QString>

namespace vevezo {

// How a text becomes the data of a QR code symbol. Each form throws Error naming the first
// character it cannot carry; nothing is dropped. An empty text gives an empty segment.

// Numeric mode: the digits 0-9.
QRSegment NumericSegment(const QString& text);
// Alphanumeric mode: 0-9, A-Z, space and $ % * + - . / :
QRSegment AlphanumericSegment(const QString& text);
// Byte mode, one ISO-8859-1 byte per character.
QRSegment Latin1Segment(const QString& text);
// Byte mode with the UTF-8 form of the text, after the byte-order mark EF BB BF when asked for.
QRSegment Utf8Segment(const QString& text, bool withByteOrderMark);
// Byte mode with the GB18030 form of the text.
QRSegment Gb18030Segment(const QString& text);
// The first form that carries the whole text: numeric, alphanumeric, ISO-8859-1, and otherwise
// UTF-8 after the byte-order mark (which tells readers the bytes are UTF-8).
QRSegment AutomaticSegment(const QString& text);

} // namespace vevezo
