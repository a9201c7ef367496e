/*
 * Samples the function once at each of 4097 evenly spaced points, without keeping the function
 * itself.
 */
#include "qelcorrectionengine/internal/Lut1D.h"

namespace Qel::Engine::Internal {

Lut1D::Lut1D(const std::function<float(float)>& f) : m_table(kSteps + 2) {
    for (int i = 0; i <= kSteps; ++i)
        m_table[static_cast<std::size_t>(i)] = f(static_cast<float>(i) / kSteps);
    m_table[kSteps + 1] = m_table[kSteps];
}

}  // namespace Qel::Engine::Internal
