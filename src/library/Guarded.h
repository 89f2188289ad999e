#pragma once

#include "common/Error.h"

#include <exception>
#include <vevezo/Result.h>

namespace vevezo {

// Runs work of the public surface, turning an escaping exception into a failed result that
// carries its text: the surface never throws.
template <typename Work> Result Guarded(Work&& work) {
    try {
        return work();
    } catch (const Error& e) {
        return Result::Failure(e.text());
    } catch (const std::exception& e) {
        return Result::Failure(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace vevezo
