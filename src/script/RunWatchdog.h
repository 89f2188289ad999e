#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vevezo {

// Calls an action from a thread of its own when a time limit passes before the watchdog ends;
// used to interrupt a script that runs too long. The action must be safe to call from another
// thread. A limit of zero or less never fires.
class RunWatchdog {
public:
    RunWatchdog(int limitMs, std::function<void()> onTimeout);
    ~RunWatchdog();
    RunWatchdog(const RunWatchdog&) = delete;
    RunWatchdog& operator=(const RunWatchdog&) = delete;

    // Whether the limit passed and the action was called.
    bool Fired() const { return fired_; }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

} // namespace vevezo
