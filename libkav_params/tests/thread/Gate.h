#pragma once

// Test helpers for threaded tests: a gate that holds threads until opened, and
// a bounded wait for a condition that other threads make true.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class Gate {
public:
    void open() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _open = true;
        }
        _cv.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(_mutex);
        _cv.wait(lock, [this] { return _open; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _open = false;
};

// Polls until the condition holds; false when `limit` passes first. The limit
// only turns a hang into a failure, it is no speed target.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
