#pragma once

#include "common/Error.h"

namespace vevezo {

// A failure a script sees as a run-time error: a member that does not exist, an object that is
// gone, arguments a method cannot take, a class that is not registered.
class ScriptError : public Error {
public:
    using Error::Error;
};

} // namespace vevezo
