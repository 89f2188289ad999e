#include "data/records/Placeholders.h"

namespace vevezo {

namespace {

bool IsNameCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
}

} // namespace

QStringList PlaceholderNames(const QString& sql, bool bracketsQuote) {
    QStringList names;
    QChar closingQuote;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (!closingQuote.isNull()) {
            // "]]" inside brackets is a bracket; a doubled quote closes and opens again.
            if (c == closingQuote) {
                if (c == u']' && i + 1 < n && sql[i + 1] == u']') {
                    ++i;
                } else {
                    closingQuote = QChar();
                }
            }
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            closingQuote = c;
        } else if (c == u'[' && bracketsQuote) {
            closingQuote = u']';
        } else if (c == u':' && (i == 0 || sql[i - 1] != u':') && i + 1 < n &&
                   IsNameCharacter(sql[i + 1])) {
            qsizetype end = i + 1;
            while (end < n && IsNameCharacter(sql[end])) {
                ++end;
            }
            const QString name = sql.mid(i + 1, end - i - 1);
            if (!names.contains(name)) {
                names << name;
            }
            i = end - 1;
        }
    }
    return names;
}

} // namespace vevezo
