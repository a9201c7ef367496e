/*
 * Keeps a running fraction done, a cancel flag and a step name that working and watching threads
 * can share. The value and the flag are atomics and the step name has its own mutex, so the three
 * do not change together as one unit. The stored sum is left unclamped and is limited only on
 * reading.
 */
#include "qelframework/Progress.h"

#include <algorithm>
#include <cmath>

namespace Qel {

Progress::Progress() = default;
Progress::~Progress() = default;

void Progress::Cancel() { m_cancelled.store(true, std::memory_order_release); }

std::function<bool()> Progress::GetCancellationTest() const {
    return [this] { return TestCancel(); };
}

bool Progress::TestCancel() const { return m_cancelled.load(std::memory_order_acquire); }

void Progress::AddCurrentProgress(double amount) {
    double current = m_value.load(std::memory_order_relaxed);
    double next = 0.0;
    // A failed exchange reloads current, so the sum is redone and no concurrent report is lost.
    // Ten reports of 0.1 add up to 0.9999999999999999, which is stored as 1.0.
    do {
        next = current + amount;
        // Increments that sum to one should read as complete despite rounding.
        if (std::fabs(next - 1.0) < 1e-9) next = 1.0;
    } while (!m_value.compare_exchange_weak(current, next, std::memory_order_acq_rel));
}

void Progress::SetCurrentStep(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_stepMutex);
    m_step = name;
}

void Progress::EndCurrentStep(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_stepMutex);
    // A late end for a step that was already replaced must not wipe the newer name.
    if (m_step == name) m_step.clear();
}

double Progress::ProgressValue() const {
    return std::clamp(m_value.load(std::memory_order_acquire), 0.0, 1.0);
}

std::string Progress::CurrentStep() const {
    std::lock_guard<std::mutex> lock(m_stepMutex);
    return m_step;
}

void Progress::Complete() {
    const double left = 1.0 - ProgressValue();
    if (left > 0.0) AddCurrentProgress(left);
}

ProgressWithCallback::ProgressWithCallback(Callback callback) : m_callback(std::move(callback)) {}

void ProgressWithCallback::AddCurrentProgress(double amount) {
    // Adding comes first so that the overall value passed on includes this amount; it may also
    // include reports from other threads.
    Progress::AddCurrentProgress(amount);
    if (m_callback) m_callback(amount, ProgressValue());
}

}  // namespace Qel
