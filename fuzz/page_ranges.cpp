// Arbitrary text as a page range: it either parses or is refused as a number that is none, and
// what it picks agrees with itself.
#include "common/Error.h"
#include "pages/PageRanges.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                           static_cast<qsizetype>(std::min<size_t>(size, 4096)));
    try {
        const vevezo::PageRanges ranges = vevezo::PageRanges::Parse(text);
        for (const int number : ranges.Numbers(1000)) {
            if (number < 1 || number > 1000 || !ranges.Contains(number)) {
                std::abort();
            }
        }
    } catch (const vevezo::ConvertError&) {
    }
    return 0;
}
