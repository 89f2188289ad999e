#pragma once

#include "common/Error.h"

#include <QString>

// The text of the Error the call raises; empty when it raises none.
template <typename Call> QString ErrorText(Call call) {
    try {
        call();
    } catch (const vevezo::Error& error) {
        return error.text();
    }
    return {};
}
