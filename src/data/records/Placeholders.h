#pragma once

#include <QString>
#include <QStringList>

namespace vevezo {

// The named placeholders of a command (":customer"), each once, as written and without the
// colon, found by the rules Qt's database drivers bind them by: outside quotes ('…', "…", `…`,
// and […] where brackets quote, in every database but PostgreSQL), a colon that does not follow
// another (so that the cast "x::text" names none) followed by ASCII letters, digits and '_'.
QStringList PlaceholderNames(const QString& sql, bool bracketsQuote);

} // namespace vevezo
