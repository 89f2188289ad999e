#pragma once

namespace vevezo {

// The most calls a script may nest; deeper recursion ends the run with a script error. The
// JScript engine takes this limit once, when the process makes its first engine.
inline constexpr int kScriptCallDepthLimit = 400;

// Limits of a script run, so that a runaway script cannot freeze the drawing: a time limit for
// the whole run (besides the call-depth limit above). Reaching it ends the run with a script
// error.
struct ScriptLimits {
    static constexpr int kDefaultTimeLimitMs = 5000;

    int timeLimitMs = kDefaultTimeLimitMs; // zero or less: no time limit
};

} // namespace vevezo
