/*
 * Parses page-range text into sorted, merged (first, last) pairs of 64-bit numbers, then answers
 * whether a number is picked and lists the picked numbers up to a limit. Parse drops blanks,
 * splits on commas and dashes, and clears plain_ when a part breaks the plain form. Merge then
 * sorts and joins the pairs, which lets Contains binary-search them.
 */
#include "pages/PageRanges.h"

#include "common/Error.h"
#include "common/Messages.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace vevezo {

namespace {

// A part of the text as a decimal number: an optional sign and digits, within 64 bits.
qint64 PartValue(const QString& part) {
    // Both tests must pass: toLongLong fails beyond 64 bits, and the character test allows only an
    // optional leading '+' and then digits, so an empty part throws.
    bool ok = false;
    const qint64 value = part.toLongLong(&ok, 10);
    const bool digits =
        !part.isEmpty() && std::all_of(part.begin() + ((part[0] == u'+') ? 1 : 0), part.end(),
                                       [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!ok || !digits) {
        throw ConvertError(QString::fromUtf8(msg::PageNumberNotInteger).arg(part));
    }
    return value;
}

} // namespace

PageRanges PageRanges::Parse(const QString& text) {
    PageRanges ranges;
    QString compact;
    for (const QChar c : text) {
        if (c != u' ') {
            compact += c;
        }
    }
    if (compact.isEmpty()) {
        return ranges;
    }
    ranges.all_ = false;
    // A trailing comma closes the last part through the same branch as the others.
    compact += u',';
    qsizetype start = 0;
    bool inRange = false;
    qint64 rangeStart = 0;
    for (qsizetype i = 0; i < compact.size(); ++i) {
        if (compact[i] == u',') {
            const qint64 n = PartValue(compact.mid(start, i - start));
            if (!inRange) {
                ranges.ranges_.emplace_back(n, n);
            } else if (rangeStart <= n) {
                ranges.ranges_.emplace_back(rangeStart, n);
            }
            ranges.plain_ = ranges.plain_ && n >= 1 && (!inRange || rangeStart <= n);
            start = i + 1;
            inRange = false;
        } else if (compact[i] == u'-') {
            // A second dash in a part ("1-2-3") clears plain_, and the later start replaces the
            // earlier one, so the part reads as "2-3".
            ranges.plain_ = ranges.plain_ && !inRange;
            rangeStart = PartValue(compact.mid(start, i - start));
            ranges.plain_ = ranges.plain_ && rangeStart >= 1;
            start = i + 1;
            inRange = true;
        }
    }
    ranges.Merge();
    return ranges;
}

PageRanges PageRanges::ParsePlain(const QString& text) {
    const auto bad = [&text] { return Error(QString::fromUtf8(msg::BadPageRange).arg(text)); };
    try {
        PageRanges ranges = Parse(text);
        if (!ranges.Plain()) {
            throw bad();
        }
        return ranges;
    } catch (const ConvertError&) {
        throw bad();
    }
}

void PageRanges::Merge() {
    std::sort(ranges_.begin(), ranges_.end());
    std::vector<std::pair<qint64, qint64>> merged;
    for (const auto& range : ranges_) {
        // Ranges that touch join too: the numbers are whole.
        if (!merged.empty() && (merged.back().second == std::numeric_limits<qint64>::max() ||
                                range.first <= merged.back().second + 1)) {
            merged.back().second = std::max(merged.back().second, range.second);
        } else {
            merged.push_back(range);
        }
    }
    ranges_ = std::move(merged);
}

bool PageRanges::Contains(qint64 number) const {
    if (all_) {
        return true;
    }
    // The first range that starts after the number; the one before it is the only candidate.
    const auto after = std::upper_bound(
        ranges_.begin(), ranges_.end(), number,
        [](qint64 n, const std::pair<qint64, qint64>& range) { return n < range.first; });
    // When after is the first range, the number lies below every range.
    return after != ranges_.begin() && number <= std::prev(after)->second;
}

std::vector<int> PageRanges::Numbers(int last) const {
    std::vector<int> numbers;
    if (all_) {
        for (int n = 1; n <= last; ++n) {
            numbers.push_back(n);
        }
        return numbers;
    }
    for (const auto& [first, end] : ranges_) {
        // Each range is clipped to 1 … last, so a range of zero or negatives adds nothing and a
        // huge one stops at last.
        for (qint64 n = std::max<qint64>(first, 1); n <= std::min<qint64>(end, last); ++n) {
            numbers.push_back(static_cast<int>(n));
        }
    }
    return numbers;
}

} // namespace vevezo
