/*
 * A helper thread waits on the condition variable for the limit. The destructor sets done_ and
 * wakes it, so only a wait that runs out the limit sets fired_ and calls the action.
 */
#include "script/RunWatchdog.h"

#include <chrono>

namespace vevezo {

RunWatchdog::RunWatchdog(int limitMs, std::function<void()> onTimeout) {
    if (limitMs <= 0) {
        return;
    }
    thread_ = std::thread([this, limitMs, action = std::move(onTimeout)] {
        std::unique_lock lock(mutex_);
        if (!wake_.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return done_; })) {
            fired_ = true;
            action();
        }
    });
}

RunWatchdog::~RunWatchdog() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace vevezo
