#pragma once

#include <qelframework/Progress.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

namespace ui {

// A framework progress that lets a thread wait until the work it follows ends: when the reported
// progress reaches 1.0, or when the progress is cancelled (so that no waiter is left behind by
// work that is abandoned).
class WaitingProgress : public Qel::Progress {
public:
    enum class Outcome { Completed, Cancelled };

    WaitingProgress();

    void Cancel() override;
    void AddCurrentProgress(double amount) override;

    // Blocks until the work completed or was cancelled, and says which came first. Returns at
    // once when that already happened; may be called any number of times, from any thread.
    Outcome wait() const;

protected:
    // Called on every reported increment, before the completion test.
    virtual void onProgressAction(double amount);

private:
    void finish(Outcome outcome);

    std::promise<Outcome> completion;
    std::shared_future<Outcome> completed;
    std::atomic_flag finished = ATOMIC_FLAG_INIT;
};

// Starts work with a fresh progress and waits for it, up to `attempts` times, until one run
// completes; whether one did. For work the processing queue may cancel before it begins (a render
// of the same priority asked for later takes the place of one still waiting).
bool completesWithinAttempts(
    int attempts, const std::function<void(const std::shared_ptr<WaitingProgress>&)>& start);

}  // namespace ui
