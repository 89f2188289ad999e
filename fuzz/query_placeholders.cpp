// Arbitrary text as a database command: finding its named parameters never crashes or hangs,
// and every name found is a run of ASCII letters, digits and '_' (as the drivers take it, a digit
// first too) that stands in the text after a colon.
#include "data/records/Placeholders.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bool bracketsQuote : {false, true}) {
        for (const QString& name : vevezo::PlaceholderNames(sql, bracketsQuote)) {
            const bool word = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
                return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
            });
            if (!word || !sql.contains(QLatin1Char(':') + name)) {
                std::abort();
            }
        }
    }
    return 0;
}
