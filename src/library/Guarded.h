#pragma once

#include "common/Error.h"
#include "common/Messages.h"

#include <exception>
#include <new>
#include <vevezo/Result.h>

namespace vevezo {

// Runs work of the public surface, turning an escaping exception into a failed result that
// carries its text: the surface never throws.
template <typename Work> Result Guarded(Work&& work) {
    try {
        return work();
    } catch (const Error& e) {
        return Result::Failure(e.text());
    } catch (const std::bad_alloc&) {
        return Result::Failure(QString::fromUtf8(msg::OutOfMemory));
    } catch (const std::exception& e) {
        return Result::Failure(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace vevezo
