#pragma once

namespace vevezo {

// An automation boolean is an integer: true is -1 (every bit set), false is 0, and any other
// non-zero value reads as true.
inline constexpr int kAutomationTrue = -1;

} // namespace vevezo
