#pragma once

// A sampled function on 0..1 with linear interpolation between 4096 steps; inputs outside
// 0..1 are clamped.

#include <functional>
#include <vector>

namespace Qel::Engine::Internal {

class Lut1D {
public:
    static constexpr int kSteps = 4096;
    Lut1D() = default;
    explicit Lut1D(const std::function<float(float)>& f);

    bool empty() const { return m_table.empty(); }
    float operator()(float x) const {
        const float p = (x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f) * kSteps;
        const auto i = static_cast<int>(p);
        if (i >= kSteps) return m_table[kSteps];
        const float f = p - static_cast<float>(i);
        return m_table[static_cast<std::size_t>(i)] +
               (m_table[static_cast<std::size_t>(i) + 1] - m_table[static_cast<std::size_t>(i)]) *
                   f;
    }

private:
    std::vector<float> m_table;
};

}  // namespace Qel::Engine::Internal
