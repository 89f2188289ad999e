/*
 * Reads quoted runs in patterns. The opening quote's own character, single or double, must close
 * the run, so the other quote kind inside it is plain text.
 */
#include "data/format/QuotedText.h"

#include "common/Error.h"
#include "common/Messages.h"

namespace vevezo {

bool IsQuote(QChar c) {
    return c == u'\'' || c == u'"';
}

QString ReadQuotedText(const QString& pattern, qsizetype& pos) {
    const qsizetype end = pattern.indexOf(pattern[pos], pos + 1);
    if (end < 0) {
        throw ConvertError(QString::fromUtf8(msg::BadFormatText).arg(pattern));
    }
    const QString text = pattern.mid(pos + 1, end - pos - 1);
    pos = end + 1;
    return text;
}

} // namespace vevezo
