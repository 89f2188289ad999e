#pragma once

#include <clocale>
#include <locale.h>

namespace vevezo {

// The metafile converters print numbers with the C library's formatting, which follows the
// process's locale (a decimal comma would break the SVG they write): within the scope this
// thread uses the C locale.
class CLocaleScope {
public:
    CLocaleScope()
        : c_(newlocale(LC_ALL_MASK, "C", locale_t(0))), old_(c_ ? uselocale(c_) : locale_t(0)) {}
    ~CLocaleScope() {
        if (c_) {
            uselocale(old_);
            freelocale(c_);
        }
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t c_;
    locale_t old_;
};

} // namespace vevezo
