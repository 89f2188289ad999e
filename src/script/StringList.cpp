/*
 * Holds parallel lists of lines and guarded object pointers, which every method that adds, removes
 * or reorders keeps the same length. Two helpers handle the text forms: Joined writes lines
 * separated by a single-character delimiter and quotes the lines that need it, and SetSplit parses
 * such text back, honouring doubled quotes. Name-value access splits each line at the first
 * occurrence of the separator. Indexed access goes through CheckIndex, which throws a ScriptError
 * for scripts when the index is out of range.
 */
#include "script/StringList.h"

#include "common/Messages.h"
#include "script/ScriptError.h"

#include <algorithm>
#include <numeric>

namespace vevezo {

namespace {

bool NeedsQuotes(const QString& line, QChar delimiter, QChar quote) {
    return line.isEmpty() || std::any_of(line.begin(), line.end(), [&](QChar c) {
               // A line is quoted when it is empty or holds the delimiter, the quote, or any
               // character at or below a space, since SetSplit would otherwise split or trim it
               // there.
               return c == delimiter || c == quote || c <= QLatin1Char(' ');
           });
}

QString Quoted(const QString& line, QChar quote) {
    QString doubled = line;
    // Each quote inside is doubled: with the quote ", the line a"b is written as "a""b".
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

bool IsBlank(QChar c) {
    return c <= QLatin1Char(' ');
}

} // namespace

StringList::StringList(QObject* parent) : QObject(parent) {}

void StringList::CheckIndex(int index, int end) const {
    if (index < 0 || index >= end) {
        throw ScriptError(QString::fromUtf8(msg::ScriptIndexOutOfRange).arg(index));
    }
}

QString StringList::Joined(const QString& delimiter, bool quoteAll) const {
    // Only the first character of the quote and of the delimiter is used; when either is empty, a
    // double quote or a comma is used in its place.
    const QChar quote = quote_.isEmpty() ? QLatin1Char('"') : quote_[0];
    const QChar delim = delimiter.isEmpty() ? QLatin1Char(',') : delimiter[0];
    QStringList parts;
    for (const QString& line : lines_) {
        parts.append(quoteAll || NeedsQuotes(line, delim, quote) ? Quoted(line, quote) : line);
    }
    return parts.join(delim);
}

void StringList::SetSplit(const QString& text, QChar delimiter, QChar quote) {
    Clear();
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Leading blanks and control characters are skipped before the first item.
    while (i < n && IsBlank(text[i])) {
        ++i;
    }
    while (i < n) {
        QString item;
        // A quoted item runs to its closing quote and keeps any delimiters and blanks inside it; a
        // doubled quote adds one quote character, and a quote that is never closed takes the rest
        // of the text.
        if (text[i] == quote) {
            ++i;
            while (i < n) {
                if (text[i] == quote) {
                    if (i + 1 < n && text[i + 1] == quote) {
                        item += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            // An unquoted item ends at the delimiter or at the first blank, so "a b,c" gives three
            // items: "a", "b" and "c".
            while (i < n && text[i] != delimiter && !IsBlank(text[i])) {
                item += text[i++];
            }
        }
        Add(item);
        while (i < n && IsBlank(text[i])) {
            ++i;
        }
        // The delimiter is consumed; when the text ends right after it, a final empty item is
        // added, so "a," gives "a" and "".
        if (i < n && text[i] == delimiter) {
            ++i;
            if (i == n) {
                Add(QString());
            }
            while (i < n && IsBlank(text[i])) {
                ++i;
            }
        }
    }
}

QString StringList::CommaText() const {
    return Joined(QStringLiteral(","), false);
}

void StringList::SetCommaText(const QString& text) {
    SetSplit(text, QLatin1Char(','), QLatin1Char('"'));
}

QString StringList::Text() const {
    QString text;
    for (const QString& line : lines_) {
        // Every line, including the last, is followed by CR LF.
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

void StringList::SetText(const QString& text) {
    Clear();
    QString normal = text;
    // CR LF is replaced first; replacing a lone CR first would turn CR LF into two breaks and add
    // an empty line.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = normal.split(u'\n');
    // A single empty piece left by a final line break is dropped, so "a\r\nb\r\n" gives two lines,
    // as Text writes them; empty text gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (const QString& line : lines) {
        Add(line);
    }
}

QString StringList::DelimitedText() const {
    return Joined(delimiter_, false);
}

void StringList::SetDelimitedText(const QString& text) {
    SetSplit(text, delimiter_.isEmpty() ? QLatin1Char(',') : delimiter_[0],
             quote_.isEmpty() ? QLatin1Char('"') : quote_[0]);
}

QString StringList::QuoteDelimitedText() const {
    return Joined(delimiter_, true);
}

QString StringList::NamesAsText() const {
    QString text;
    for (int i = 0; i < Count(); ++i) {
        // A line without the separator contributes an empty name line.
        text += Names(i) + QStringLiteral("\r\n");
    }
    return text;
}

QString StringList::ValuesAsText() const {
    QString text;
    for (int i = 0; i < Count(); ++i) {
        text += ValueFromIndex(i) + QStringLiteral("\r\n");
    }
    return text;
}

void StringList::Append(const QString& line) {
    Add(line);
}

int StringList::Add(const QString& line) {
    return AddObject(line, nullptr);
}

int StringList::AddObject(const QString& line, QObject* object) {
    lines_.append(line);
    // The object is appended together with the line so both lists stay aligned; the new line's
    // index is returned.
    objects_.append(object);
    return Count() - 1;
}

void StringList::Insert(int index, const QString& line) {
    // The end is Count() + 1, so inserting at Count() appends.
    CheckIndex(index, Count() + 1);
    lines_.insert(index, line);
    objects_.insert(index, nullptr);
}

int StringList::IndexOf(const QString& line) const {
    for (int i = 0; i < Count(); ++i) {
        if (lines_[i].compare(line, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

int StringList::IndexOfObject(QObject* object) const {
    for (int i = 0; i < Count(); ++i) {
        // A QPointer to a deleted object reads as null, so searching for nullptr also finds lines
        // whose object has since been deleted.
        if (objects_[i].data() == object) {
            return i;
        }
    }
    return -1;
}

int StringList::IndexOfName(const QString& name) const {
    for (int i = 0; i < Count(); ++i) {
        // Lines without the separator are never matched, even when the name searched for is empty;
        // "=x" has an empty name and does match.
        if (lines_[i].contains(separator_) && Names(i).compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

int StringList::IndexOfValue(const QString& value) const {
    for (int i = 0; i < Count(); ++i) {
        // Values compare with case, unlike names.
        if (lines_[i].contains(separator_) && ValueFromIndex(i) == value) {
            return i;
        }
    }
    return -1;
}

void StringList::Clear() {
    lines_.clear();
    objects_.clear();
}

void StringList::Sort() {
    // Sorts indexes rather than lines so that both lists can be rebuilt in one order; stable_sort
    // keeps lines that differ only in case in their original order.
    QList<int> order(Count());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return lines_[a].compare(lines_[b], Qt::CaseInsensitive) < 0;
    });
    QStringList lines;
    QList<QPointer<QObject>> objects;
    for (int i : order) {
        lines.append(lines_[i]);
        objects.append(objects_[i]);
    }
    lines_ = lines;
    objects_ = objects;
}

void StringList::Delete(int index) {
    CheckIndex(index, Count());
    lines_.removeAt(index);
    objects_.removeAt(index);
}

QString StringList::Strings(int index) const {
    CheckIndex(index, Count());
    return lines_[index];
}

QObject* StringList::Objects(int index) const {
    CheckIndex(index, Count());
    return objects_[index].data();
}

int StringList::Replace(const QString& from, const QString& to) {
    const int index = IndexOf(from);
    if (index >= 0) {
        lines_[index] = to;
    }
    return index;
}

void StringList::Exchange(int a, int b) {
    CheckIndex(a, Count());
    CheckIndex(b, Count());
    lines_.swapItemsAt(a, b);
    objects_.swapItemsAt(a, b);
}

void StringList::SetString(int index, const QString& line) {
    CheckIndex(index, Count());
    lines_[index] = line;
}

void StringList::SetObject(int index, QObject* object) {
    CheckIndex(index, Count());
    objects_[index] = object;
}

QString StringList::Names(int index) const {
    const QString& line = Strings(index);
    const qsizetype at = line.indexOf(separator_);
    // The name is the text before the first separator, so "a=b=c" has the name "a"; a line without
    // the separator has an empty name.
    return at < 0 ? QString() : line.left(at);
}

QString StringList::Values(const QString& name) const {
    const int index = IndexOfName(name);
    return index < 0 ? QString() : ValueFromIndex(index);
}

QString StringList::ValueFromIndex(int index) const {
    const QString& line = Strings(index);
    const qsizetype at = line.indexOf(separator_);
    // The value is everything after the first separator, so "a=b=c" has the value "b=c".
    return at < 0 ? QString() : line.mid(at + separator_.size());
}

void StringList::SetValues(const QString& name, const QString& value) {
    const int index = IndexOfName(name);
    // An empty value deletes the pair; an unknown name with an empty value changes nothing.
    if (value.isEmpty()) {
        if (index >= 0) {
            Delete(index);
        }
    } else if (index < 0) {
        Add(name + separator_ + value);
    } else {
        // The line is rewritten with the name as given, so its case follows the caller; the
        // attached object stays.
        lines_[index] = name + separator_ + value;
    }
}

void StringList::SetIndexValues(int index, const QString& value) {
    // Names checks the index before the write; a line without the separator has an empty name and
    // so becomes "=value".
    lines_[index] = Names(index) + separator_ + value;
}

} // namespace vevezo
