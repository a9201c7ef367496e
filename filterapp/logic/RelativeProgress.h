#pragma once

#include <memory>

#include "qelframework/Progress.h"

namespace kav::plugin::logic {

// A progress that forwards a fixed fraction of every advance, and every
// cancellation, to a parent progress; cancelling either is seen by both.
class RelativeProgress : public Qel::Progress {
public:
    // Raises std::runtime_error for a null parent or a factor that is negative
    // or too small to forward anything.
    RelativeProgress(const std::shared_ptr<Qel::Progress>& parent, double factor);
    void Cancel() override;
    std::function<bool()> GetCancellationTest() const override;
    bool TestCancel() const override;
    void AddCurrentProgress(double amount) override;

private:
    std::shared_ptr<Qel::Progress> m_parent;
    double m_factor;
};

}  // namespace kav::plugin::logic
