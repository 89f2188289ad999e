/*
 * Builds the error text that script runs report. It formats one error with its position and source
 * line, finds a source line by number, and joins errors with CR LF.
 */
#include "script/ScriptErrorFormat.h"

#include <QStringList>

namespace vevezo {

QString FormatScriptError(const QString& description, int line, int position,
                          const QString& sourceLine) {
    QString text = description;
    if (line != 0 && position >= 0) {
        text += QStringLiteral(" (%1, %2)").arg(line).arg(position);
    }
    if (!sourceLine.isEmpty()) {
        text += QStringLiteral("\r\n") + sourceLine;
    }
    return text;
}

QString SourceLineOf(const QString& text, int line) {
    if (line < 0) {
        return {};
    }
    qsizetype start = 0;
    for (int i = 0; i < line; ++i) {
        const qsizetype next = text.indexOf(u'\n', start);
        if (next < 0) {
            return {};
        }
        start = next + 1;
    }
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) {
        end = text.size();
    }
    QString source = text.mid(start, end - start);
    // Text with CR LF line ends leaves a CR before each LF, and it is cut here.
    if (source.endsWith(u'\r')) {
        source.chop(1);
    }
    return source;
}

void AppendError(QString& errors, const QString& text) {
    if (!errors.isEmpty()) {
        errors += QStringLiteral("\r\n");
    }
    errors += text;
}

} // namespace vevezo
