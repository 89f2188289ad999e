#pragma once

#include <QString>

namespace vevezo {

// What a call of the public surface achieved: success, or failure with the text to show the
// user. The surface never throws.
struct [[nodiscard]] Result {
    bool ok = true;
    QString message;

    static Result Failure(const QString& message) { return {false, message}; }
    explicit operator bool() const { return ok; }
};

} // namespace vevezo
