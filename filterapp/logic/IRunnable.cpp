/*
 * Implements what tasks have in common: cancellation, priority and printing. Cancellation has no
 * flag of its own but lives in the shared progress.
 */
#include "logic/IRunnable.h"

#include <ostream>

#include "qelframework/Progress.h"

namespace kav::plugin::logic {

// Substituting a fresh progress here lets `interrupt` and `isCancelled` dereference it without a
// null check.
IRunnable::IRunnable(const RequestParams& requestParams,
                     const std::shared_ptr<Qel::Progress>& taskProgress)
    : progress(taskProgress ? taskProgress : std::make_shared<Qel::Progress>()),
      params(requestParams) {}

IRunnable::~IRunnable() = default;

void IRunnable::interrupt() { progress->Cancel(); }

bool IRunnable::isCancelled() const { return progress->TestCancel(); }

TaskPriority IRunnable::priority() const { return params.priority; }

std::ostream& operator<<(std::ostream& out, const IRunnable& runnable) {
    runnable.toString(out);
    return out;
}

}  // namespace kav::plugin::logic
