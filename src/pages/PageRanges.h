#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace vevezo {

// The pages a text such as "1,3,5-7" picks, by their numbers from 1: the union of its parts, in
// page order, so a page listed twice is picked once. Blanks are ignored; a range whose start is
// above its end picks nothing; ranges stay ranges, so "1-2000000000" costs no more than "1-2" and
// a text costs at most a range per part. An empty text picks every page.
class PageRanges {
public:
    // Throws ConvertError "'%1'不是有效整数" for a part that is no decimal integer, as the empty
    // ones of "1,,3", "-3" and "3-".
    static PageRanges Parse(const QString& text);
    // The rule of every command that takes a range: as Parse, but a text that is not plain (see
    // Plain) or has a part that is no integer throws Error "页码范围 "%1" 有误。".
    static PageRanges ParsePlain(const QString& text);

    // Whether the text was empty: every page.
    bool All() const { return all_; }
    // Whether every part is a page number from 1 or a range "a-b" with 1 <= a <= b; the print
    // job takes the others too (a backwards range picks nothing, "1-2-3" is "2-3").
    bool Plain() const { return plain_; }
    bool Contains(qint64 number) const;
    // The numbers picked, ascending, from 1 up to `last` (every page up to `last` for an empty
    // text).
    std::vector<int> Numbers(int last) const;

private:
    // Sorts the ranges and joins those that overlap or touch.
    void Merge();

    std::vector<std::pair<qint64, qint64>> ranges_;
    bool all_ = true;
    bool plain_ = true;
};

} // namespace vevezo
