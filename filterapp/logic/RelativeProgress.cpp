/*
 * Scales the progress of one step into its parent's: each advance goes to the base class in full
 * and to the parent multiplied by the factor, while cancellation is kept in the parent alone.
 */
#include "logic/RelativeProgress.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kav::plugin::logic {

RelativeProgress::RelativeProgress(const std::shared_ptr<Qel::Progress>& parent, double factor)
    : m_parent(parent), m_factor(factor) {
    if (!m_parent || factor < 0.0 || std::fabs(factor) < std::numeric_limits<double>::epsilon()) {
        throw std::runtime_error("Incorrect parameters provided to RelativeProgress");
    }
}

void RelativeProgress::Cancel() { m_parent->Cancel(); }

std::function<bool()> RelativeProgress::GetCancellationTest() const {
    return m_parent->GetCancellationTest();
}

bool RelativeProgress::TestCancel() const { return m_parent->TestCancel(); }

void RelativeProgress::AddCurrentProgress(double amount) {
    Qel::Progress::AddCurrentProgress(amount);
    // With a factor of 0.25, an advance of 0.4 adds 0.1 to the parent.
    m_parent->AddCurrentProgress(amount * m_factor);
}

}  // namespace kav::plugin::logic
