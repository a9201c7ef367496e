/*
 * Turns a progress into something a thread can wait on: a cancel, or an increment that brings the
 * total to 1.0, passes through finish() into a one-shot promise that wait() reads.
 */
#include "window/WaitingProgress.h"

#include "window/FuzzyCompare.h"

namespace ui {

WaitingProgress::WaitingProgress() : completed(completion.get_future().share()) {}

void WaitingProgress::Cancel() {
    Qel::Progress::Cancel();
    finish(Outcome::Cancelled);
}

void WaitingProgress::AddCurrentProgress(double amount) {
    Qel::Progress::AddCurrentProgress(amount);
    onProgressAction(amount);
    // Compared with a tolerance because increments add up inexactly: ten times 0.1 gives
    // 0.9999999999999999.
    if (window::fuzzyEqualDouble(ProgressValue(), 1.0)) finish(Outcome::Completed);
}

WaitingProgress::Outcome WaitingProgress::wait() const { return completed.get(); }

void WaitingProgress::onProgressAction(double) {}

void WaitingProgress::finish(Outcome outcome) {
    // Only the first outcome counts; a second set_value would throw std::future_error.
    if (!finished.test_and_set()) completion.set_value(outcome);
}

bool completesWithinAttempts(
    int attempts, const std::function<void(const std::shared_ptr<WaitingProgress>&)>& start) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const auto progress = std::make_shared<WaitingProgress>();
        start(progress);
        if (progress->wait() == WaitingProgress::Outcome::Completed) return true;
    }
    return false;
}

}  // namespace ui
