#pragma once

#include "common/DecimalNumber.h"

namespace vevezo {

// A running total of decimal numbers without rounding: 0.1 + 0.2 is 0.3, and money amounts and
// 64-bit integers add up to the digit. A total beyond 38 significant digits goes on in extended
// precision instead.
class ExactSum {
public:
    void Add(const DecimalNumber& number);
    // The total as the double nearest to it.
    double ToDouble() const;

private:
    void AddApproximately(const DecimalNumber& number);

    __int128 units_ = 0; // the total times 10^scale_
    int scale_ = 0;
    bool exact_ = true;
    long double approximate_ = 0;
};

} // namespace vevezo
