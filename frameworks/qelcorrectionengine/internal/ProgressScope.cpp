/*
 * Turns absolute fractions of finished work into the increments that a progress object takes. The
 * constructor fixes the budget once: with 0.5 already reported it is 0.45, and the destructor adds
 * the last 0.05.
 */
#include "qelcorrectionengine/internal/ProgressScope.h"

#include <algorithm>

#include "qelcorrectionengine/internal/LogModule.h"
#include "qelframework/Logging.h"
#include "qelframework/Progress.h"

namespace Qel::Engine::Internal {

namespace {
constexpr double kWorkShare = 0.9;  // the rest arrives with the completion
}

ProgressScope::ProgressScope(Progress* progress) : m_progress(progress) {
    if (m_progress) m_budget = kWorkShare * std::max(0.0, 1.0 - m_progress->ProgressValue());
}

ProgressScope::~ProgressScope() {
    if (!m_progress) return;
    // Destructors are noexcept by default, so an exception leaving this one would end the process.
    try {
        const double left = 1.0 - m_progress->ProgressValue();
        if (left > 0.0) m_progress->AddCurrentProgress(left);
    } catch (...) {
        Log(kLogModule, kLogError, "A progress object threw while being completed");
    }
}

void ProgressScope::advance(double fraction) {
    if (!m_progress) return;
    const double target = m_budget * std::clamp(fraction, 0.0, 1.0);
    // Fractions that repeat or fall back add nothing.
    if (target > m_reported) {
        m_progress->AddCurrentProgress(target - m_reported);
        m_reported = target;
    }
}

bool ProgressScope::cancelled() const { return m_progress && m_progress->TestCancel(); }

}  // namespace Qel::Engine::Internal
