#pragma once

#include "xml/Compression.h"
#include "xml/XmlDocument.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vevezo {

// Finds the report-set XML in the content of a file or value, trying in turn:
//  1. the bytes as 8-bit text, parsed as XML (the .rpp form);
//  2. the bytes as content text, hexadecimal or 6-bit, inflated and parsed;
//  3. the bytes as a raw zlib stream, inflated and parsed (the .zrp form).
// On success `doc` holds the parsed document. Otherwise `doc` is empty and `reason`, when given,
// receives the most specific reason found: the fault of a zlib stream the bytes carry (truncated,
// corrupt, beyond the size limit), else the line where XML text stops being well-formed, else
// nothing. Whether the root really is a report set is the reader's check.
bool LoadReportSetContent(xml::Document& doc, const QByteArray& bytes,
                          qsizetype inflateLimit = kMaxInflatedSize, QString* reason = nullptr);

// Whether bytes begin like markup (an XML or HTML text).
bool LooksLikeMarkup(const QByteArray& bytes);

// The XML text of the form that parsed, or nothing.
std::optional<QString> ReportSetXmlText(const QByteArray& bytes,
                                        qsizetype inflateLimit = kMaxInflatedSize);

} // namespace vevezo
