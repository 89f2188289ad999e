/*
 * Implements the ordered fallback declared alongside it, reusing one document for each attempt so
 * that the attempt which parses leaves its result in `doc`.
 */
#include "document/xml/ReportSetContent.h"

#include "document/xml/ContentText.h"
#include "document/xml/TextCodec.h"

namespace vevezo {

std::optional<QString> LoadReportSetContent(xml::Document& doc, const QByteArray& bytes,
                                            qsizetype inflateLimit) {
    const QString text = DecodeText(bytes);
    if (doc.LoadXML(text)) {
        return text;
    }
    const QString unpacked = UnpackText(text, true, inflateLimit);
    // An empty unpacked result is never offered to the parser.
    if (!unpacked.isEmpty() && doc.LoadXML(unpacked)) {
        return unpacked;
    }
    // This try starts again from the undecoded bytes, not from `text`.
    const QString inflated = UnpackText(bytes, false, inflateLimit);
    if (!inflated.isEmpty() && doc.LoadXML(inflated)) {
        return inflated;
    }
    return std::nullopt;
}

std::optional<QString> ReportSetXmlText(const QByteArray& bytes, qsizetype inflateLimit) {
    // A local document, dropped once the text is returned.
    xml::Document doc;
    return LoadReportSetContent(doc, bytes, inflateLimit);
}

} // namespace vevezo
