#include "xml/ReportSetContent.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "xml/ContentText.h"
#include "xml/TextCodec.h"

namespace vevezo {

namespace {

// Whether bytes begin like a zlib stream: the deflate method and a header whose check holds.
bool LooksLikeZlib(const QByteArray& bytes) {
    if (bytes.size() < 2) {
        return false;
    }
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    return (first & 0x0F) == 8 && (first * 256 + second) % 31 == 0;
}

// Whether bytes can be content text: they begin, blanks aside, with characters of the code (ASCII
// letters, digits, "+", "=" and "}"). What follows may hold anything: the 6-bit code skips
// characters outside its alphabet and hexadecimal decoding stops at the first one, so content
// texts that were edited by hand or passed through mail still open.
bool LooksLikeContentText(const QByteArray& bytes) {
    constexpr int kCodeStart = 16;
    int seen = 0;
    for (const char c : bytes) {
        if (c >= 0 && c <= ' ') {
            continue;
        }
        const bool code = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '+' || c == '=' || c == '}';
        if (!code) {
            return false;
        }
        if (++seen == kCodeStart) {
            return true;
        }
    }
    return seen > 0;
}

// The 8-bit XML bytes a form carries; nothing, with the reason, when the form does not hold.
std::optional<QByteArray> Inflated(const QByteArray& compressed, qsizetype limit, QString& reason) {
    try {
        return Decompress(compressed, limit);
    } catch (const Error& e) {
        reason = e.text();
        return std::nullopt;
    }
}

// Tries the forms in turn; `parse` judges the XML bytes of each. Answers the bytes that parsed.
template <typename Parse>
std::optional<QByteArray> FindForm(const QByteArray& bytes, qsizetype limit, QString* reason,
                                   Parse parse) {
    int faultLine = 0;
    if (parse(bytes, faultLine)) {
        return bytes;
    }
    QString why = LooksLikeMarkup(bytes) && faultLine > 0
                      ? QString::fromUtf8(msg::NotWellFormedXml).arg(faultLine)
                      : QString();
    if (LooksLikeContentText(bytes)) {
        const QByteArray compressed = ContentTextBytes(QString::fromLatin1(bytes));
        QString inflateReason;
        if (const auto xml = Inflated(compressed, limit, inflateReason)) {
            if (parse(*xml, faultLine)) {
                return xml;
            }
            why = faultLine > 0 ? QString::fromUtf8(msg::NotWellFormedXml).arg(faultLine) : why;
        } else if (LooksLikeZlib(compressed)) {
            why = inflateReason;
        }
    }
    if (LooksLikeZlib(bytes)) {
        QString inflateReason;
        if (const auto xml = Inflated(bytes, limit, inflateReason)) {
            if (parse(*xml, faultLine)) {
                return xml;
            }
            why = faultLine > 0 ? QString::fromUtf8(msg::NotWellFormedXml).arg(faultLine) : why;
        } else {
            why = inflateReason;
        }
    }
    if (reason) {
        *reason = why;
    }
    return std::nullopt;
}

} // namespace

bool LooksLikeMarkup(const QByteArray& bytes) {
    const QByteArray start = bytes.left(64).trimmed();
    return start.startsWith('<') || start.startsWith("\xEF\xBB\xBF<");
}

bool LoadReportSetContent(xml::Document& doc, const QByteArray& bytes, qsizetype inflateLimit,
                          QString* reason) {
    return FindForm(bytes, inflateLimit, reason,
                    [&doc](const QByteArray& xml, int& faultLine) {
                        const bool loaded = doc.LoadText(xml);
                        faultLine = doc.FaultLine();
                        return loaded;
                    })
        .has_value();
}

std::optional<QString> ReportSetXmlText(const QByteArray& bytes, qsizetype inflateLimit) {
    xml::Document doc;
    const std::optional<QByteArray> xml =
        FindForm(bytes, inflateLimit, nullptr, [&doc](const QByteArray& text, int& faultLine) {
            const bool loaded = doc.LoadText(text);
            faultLine = doc.FaultLine();
            return loaded;
        });
    return xml ? std::optional<QString>(DecodeText(*xml)) : std::nullopt;
}

} // namespace vevezo
