#pragma once

#include <QString>

namespace vevezo {

// The text of one script error as runs report it: the description, followed by " (line,
// position)" when the line (counted from 0) is not 0 and the position is known (not negative),
// then, as a further line, the source line when there is one. Lines are joined with CR LF.
QString FormatScriptError(const QString& description, int line, int position,
                          const QString& sourceLine);

// The line of a script text (counted from 0); empty when there is none.
QString SourceLineOf(const QString& text, int line);

// Appends a line of error text to a run's errors (CR LF between lines).
void AppendError(QString& errors, const QString& text);

} // namespace vevezo
