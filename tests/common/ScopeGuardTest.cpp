#include "common/ScopeGuard.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace vevezo;

TEST(ScopeGuard, ValuesComeBackHoweverTheScopeEnds) {
    bool flag = false;
    int runs = 0;
    {
        const ScopeExit count([&] { ++runs; });
        const ValueScope set(flag, true);
        EXPECT_TRUE(flag);
    }
    EXPECT_FALSE(flag);
    try {
        const ScopeExit count([&] { ++runs; });
        const ValueScope set(flag, true);
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(flag);
    EXPECT_EQ(runs, 2);
}

TEST(ScopeGuard, TheFirstFailureIsTheOneTold) {
    // An action that fails at a normal end fails the scope.
    EXPECT_THROW({ const ScopeExit fail([] { throw std::logic_error("on the way out"); }); },
                 std::logic_error);
    // While another failure leaves the scope, the action's own is passed over.
    try {
        const ScopeExit fail([] { throw std::logic_error("on the way out"); });
        throw std::runtime_error("first");
    } catch (const std::runtime_error& first) {
        EXPECT_STREQ(first.what(), "first");
    } catch (...) {
        ADD_FAILURE() << "the action's failure replaced the first";
    }
}
