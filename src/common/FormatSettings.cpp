/*
 * Builds FormatSettings from a Qt locale. Each separator is the first character of the locale's
 * string, or the first punctuation found in a short pattern. Each date and time pattern is
 * rewritten by FromQtPattern into the report pattern language. UserFormatSettings hands out the
 * settings held by the current services rather than building them.
 */
#include "common/FormatSettings.h"

#include "common/Services.h"

namespace vevezo {

namespace {

// Translates a Qt date/time pattern into the report pattern language. Quoted text is kept;
// minutes become "n" so that they cannot be taken for months.
QString FromQtPattern(const QString& pattern) {
    QString out;
    // The pattern is walked in runs of one repeated character, so that "MMM" is translated as one
    // unit and keeps its length.
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        if (c == u'\'') {
            // A quote copies everything through the closing quote unchanged; without a closing
            // quote, the rest of the pattern is copied.
            const qsizetype end = pattern.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end + 1;
            out += pattern.mid(i, stop - i);
            i = stop;
            continue;
        }
        switch (c.unicode()) {
        case u'M':
            out += QString(run, u'm');
            break;
        case u'm':
            out += QString(run, u'n');
            break;
        case u'H':
            // Qt's 24-hour "H" becomes "h", with at most two letters.
            out += QString(qMin<qsizetype>(run, 2), u'h');
            break;
        case u'a':
        case u'A':
        case u'p':
        case u'P':
            // Of Qt's markers "ap" and "AP", only the first letter writes "ampm", so "h:mm ap"
            // becomes "h:nn ampm"; a run such as "aa" writes it once.
            if (c == u'a' || c == u'A') {
                out += QStringLiteral("ampm");
            }
            break;
        case u't': // time zone: not part of the report patterns
            break;
        case u'z':
            out += run >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
            break;
        default:
            out += pattern.mid(i, run);
            break;
        }
        i += run;
    }
    // Trimming removes the blank left where a dropped time zone stood, as in "HH:mm:ss t", which
    // becomes "hh:nn:ss".
    return out.trimmed();
}

QChar SeparatorIn(const QString& pattern, QChar fallback) {
    for (const QChar c : pattern) {
        // The first character that is not a letter, digit, quote or blank is taken: "d.M.yy" gives
        // '.'.
        if (!c.isLetterOrNumber() && c != u'\'' && !c.isSpace()) {
            return c;
        }
    }
    return fallback;
}

} // namespace

FormatSettings FormatSettings::FromLocale(const QLocale& locale) {
    FormatSettings s;
    s.decimalSeparator = locale.decimalPoint().isEmpty() ? QChar(u'.') : locale.decimalPoint()[0];
    s.thousandSeparator =
        locale.groupSeparator().isEmpty() ? QChar(u',') : locale.groupSeparator()[0];
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    s.dateSeparator = SeparatorIn(shortDate, u'/');
    s.timeSeparator = SeparatorIn(locale.timeFormat(QLocale::ShortFormat), u':');
    // Four-digit years: the short format of many locales has two.
    QString shortDateFull = shortDate;
    // Example: "M/d/yy" becomes "M/d/yyyy" before translation.
    if (!shortDateFull.contains(QLatin1String("yyyy"))) {
        shortDateFull.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    s.shortDateFormat = FromQtPattern(shortDateFull);
    s.longDateFormat = FromQtPattern(locale.dateFormat(QLocale::LongFormat));
    s.shortTimeFormat = FromQtPattern(locale.timeFormat(QLocale::ShortFormat));
    s.longTimeFormat = FromQtPattern(locale.timeFormat(QLocale::LongFormat));
    s.timeAMString = locale.amText();
    s.timePMString = locale.pmText();
    for (int month = 1; month <= 12; ++month) {
        s.shortMonthNames << locale.monthName(month, QLocale::ShortFormat);
        s.longMonthNames << locale.monthName(month, QLocale::LongFormat);
    }
    // Qt numbers days from Monday (1) to Sunday (7); the report names start with Sunday.
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        s.shortDayNames << locale.dayName(day, QLocale::ShortFormat);
        s.longDayNames << locale.dayName(day, QLocale::LongFormat);
    }
    return s;
}

const FormatSettings& UserFormatSettings() {
    return CurrentServices().formats;
}

} // namespace vevezo
