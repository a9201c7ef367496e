#pragma once

namespace Qel {
class Progress;
}

namespace Qel::Engine::Internal {

// Reports a computation to the caller's progress, on the caller's thread. While the work runs
// it adds increments that together stay below the share still open (90 % of it); on leaving the
// scope, whatever way, it adds what is left below 1.0, so that a waiter always wakes. A progress
// that is already complete receives nothing.
class ProgressScope {
public:
    explicit ProgressScope(Progress* progress);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    // `fraction` of the work is done (0..1).
    void advance(double fraction);
    bool cancelled() const;

private:
    Progress* m_progress;
    double m_budget = 0.0;
    double m_reported = 0.0;
};

}  // namespace Qel::Engine::Internal
