#pragma once

#include <iosfwd>
#include <memory>

#include "logic/RequestParams.h"

namespace Qel {
class Progress;
}

namespace kav::plugin::logic {

// A task of the processing thread. Its progress is shared with whoever created
// it: interrupting the task cancels that progress, and cancelling the progress
// from outside interrupts the task.
class IRunnable {
public:
    // An empty progress pointer gives the task a fresh progress of its own.
    IRunnable(const RequestParams& params, const std::shared_ptr<Qel::Progress>& progress);
    IRunnable(const IRunnable&) = delete;
    IRunnable& operator=(const IRunnable&) = delete;
    virtual ~IRunnable();

    virtual void run() = 0;
    virtual void interrupt();
    virtual bool isCancelled() const;
    virtual TaskPriority priority() const;
    virtual void toString(std::ostream& out) const = 0;

    const std::shared_ptr<Qel::Progress>& getProgress() const { return progress; }
    const RequestParams& getParams() const { return params; }

protected:
    std::shared_ptr<Qel::Progress> progress;
    RequestParams params;
};

std::ostream& operator<<(std::ostream& out, const IRunnable& runnable);

}  // namespace kav::plugin::logic
