#pragma once
// Progress and cancellation handle passed to long computations. The value is
// the fraction done, from 0 to 1; value and cancel flag may be read and
// changed from any thread.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

namespace Qel {

class Progress {
public:
    Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    virtual ~Progress();

    virtual void Cancel();
    // A function that answers whether this progress has been cancelled; it
    // refers to this object and must not outlive it.
    virtual std::function<bool()> GetCancellationTest() const;
    virtual bool TestCancel() const;
    virtual void AddCurrentProgress(double amount);
    virtual void SetCurrentStep(const std::string& name);
    virtual void EndCurrentStep(const std::string& name);

    double ProgressValue() const;  // clamped to [0, 1]
    std::string CurrentStep() const;
    // Adds whatever is left below 1.0 through AddCurrentProgress (nothing when
    // already complete), so that overrides see the final report.
    void Complete();

private:
    std::atomic<double> m_value{0.0};
    std::atomic<bool> m_cancelled{false};
    mutable std::mutex m_stepMutex;
    std::string m_step;
};

// Passes every report on to a function as (amount just added, overall value).
class ProgressWithCallback : public Progress {
public:
    using Callback = std::function<void(double step, double overall)>;
    explicit ProgressWithCallback(Callback callback);
    void AddCurrentProgress(double amount) override;

private:
    Callback m_callback;
};

}  // namespace Qel
