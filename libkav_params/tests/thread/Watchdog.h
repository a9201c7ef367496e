#pragma once

// Turns a hang (a lost wake-up) into a failure: if the guarded scope has not
// ended within the limit, the process prints the name and exits with status 1.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    Watchdog(std::string name, std::chrono::seconds limit)
        : _name(std::move(name)), _thread([this, limit] {
              std::unique_lock<std::mutex> lock(_mutex);
              if (!_cv.wait_for(lock, limit, [this] { return _done; })) {
                  std::fprintf(stderr, "Watchdog: %s did not finish (lost wake-up?)\n",
                               _name.c_str());
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _done = true;
        }
        _cv.notify_all();
        _thread.join();
    }

private:
    std::string _name;
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _done = false;
    std::thread _thread;
};
