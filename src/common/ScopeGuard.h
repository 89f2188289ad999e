#pragma once

#include <exception>
#include <utility>

namespace vevezo {

// Runs an action when the scope ends, however it ends. An action that fails while an exception
// is already leaving the scope is passed over, so that the first failure is the one told; at a
// normal end its failure leaves the scope.
template <typename Action> class ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() noexcept(false) {
        if (std::uncaught_exceptions() > exceptions_) {
            try {
                action_();
            } catch (...) {
            }
        } else {
            action_();
        }
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action_;
    int exceptions_ = std::uncaught_exceptions();
};

// Gives a variable a value for the length of a scope and puts back the one it had.
template <typename T> class ValueScope {
public:
    ValueScope(T& variable, T value)
        : variable_(variable), saved_(std::exchange(variable, value)) {}
    ~ValueScope() { variable_ = std::move(saved_); }
    ValueScope(const ValueScope&) = delete;
    ValueScope& operator=(const ValueScope&) = delete;

private:
    T& variable_;
    T saved_;
};

} // namespace vevezo
