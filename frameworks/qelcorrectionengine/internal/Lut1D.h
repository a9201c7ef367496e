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
    // Without branches, so that loops of lookups vectorise: the table ends with a copy of its
    // last sample, which x = 1 interpolates towards with weight 0.
    float operator()(float x) const {
        const float p = (x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f) * kSteps;
        const int i = static_cast<int>(p);
        const float f = p - static_cast<float>(i);
        const float* t = m_table.data() + i;
        return t[0] + (t[1] - t[0]) * f;
    }

private:
    std::vector<float> m_table;
};

}  // namespace Qel::Engine::Internal
