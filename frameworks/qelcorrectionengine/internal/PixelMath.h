#pragma once

// Small per-pixel helpers shared by the filter stages. Colours are RGB floats in 0..1 in the
// source's own encoding; luma and chroma use the Rec. 709 weights.

#include <algorithm>
#include <cmath>

namespace Qel::Engine::Internal {

constexpr float kLumaR = 0.2126f, kLumaG = 0.7152f, kLumaB = 0.0722f;

inline float luma(float r, float g, float b) { return kLumaR * r + kLumaG * g + kLumaB * b; }
inline float luma(const float* c) { return luma(c[0], c[1], c[2]); }
inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }

inline float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Lowers `scale` until `target + offset * scale` lies in 0..1: a positive offset is limited by
// 1, a negative one by 0. The limit is worked out unconditionally and picked with a select,
// without branches, so that loops over many pixels vectorise; the divisor is never zero.
inline float fittedScale(float scale, float target, float offset) {
    const float divisor = offset != 0.0f ? offset : 1.0f;
    const float limit = (offset > 0.0f ? 1.0f - target : -target) / divisor;
    const float reached = target + offset * scale;
    const bool outside = (offset > 0.0f && reached > 1.0f) || (offset < 0.0f && reached < 0.0f);
    return outside ? std::min(scale, limit) : scale;
}

// Gives the pixel the luma `target` keeping its hue: the luma difference is added to every
// channel, and the chroma is pulled in towards grey until the colour fits in 0..1.
inline void setLuma(float& r, float& g, float& b, float target) {
    target = clamp01(target);
    const float y = luma(r, g, b);
    const float dr = r - y, dg = g - y, db = b - y;  // chroma offsets
    const float scale =
        fittedScale(fittedScale(fittedScale(1.0f, target, dr), target, dg), target, db);
    r = clamp01(target + dr * scale);
    g = clamp01(target + dg * scale);
    b = clamp01(target + db * scale);
}
inline void setLuma(float* c, float target) { setLuma(c[0], c[1], c[2], target); }

// Gives the pixel the luma `target` as setLuma does, unless `target` equals `current` (the
// pixel's luma before a tone step), when the pixel stays exactly as it is.
inline void moveLuma(float& r, float& g, float& b, float current, float target) {
    float r2 = r, g2 = g, b2 = b;
    setLuma(r2, g2, b2, target);
    const bool moved = target != current;
    r = moved ? r2 : r;
    g = moved ? g2 : g;
    b = moved ? b2 : b;
}

// Scales the chroma offsets from luma by `factor`, pulled in so that the colour stays in 0..1.
inline void scaleChroma(float& r, float& g, float& b, float factor) {
    const float y = luma(r, g, b);
    r = y + (r - y) * factor;
    g = y + (g - y) * factor;
    b = y + (b - y) * factor;
    setLuma(r, g, b, y);
}
inline void scaleChroma(float* c, float factor) { scaleChroma(c[0], c[1], c[2], factor); }

// Normalised sigmoid of slope `slope` around `pivot`: maps 0 to 0 and 1 to 1, steepest at the
// pivot; and its inverse, so that a negative contrast flattens. The ends are worked out once.
class Sigmoid {
public:
    Sigmoid(float pivot, float slope)
        : m_pivot(pivot), m_slope(slope), m_lo(raw(0.0f)), m_hi(raw(1.0f)) {}
    float operator()(float y) const { return (raw(y) - m_lo) / (m_hi - m_lo); }
    float inverse(float y) const {
        const float p = std::clamp(m_lo + y * (m_hi - m_lo), 1e-7f, 1.0f - 1e-7f);
        return clamp01(m_pivot - std::log(1.0f / p - 1.0f) / m_slope);
    }

private:
    float raw(float v) const { return 1.0f / (1.0f + std::exp(-m_slope * (v - m_pivot))); }
    float m_pivot, m_slope, m_lo, m_hi;
};

// Contrast of strength t (-1..1) as a blend towards the sigmoid or its inverse.
inline float contrastCurve(float y, float t, const Sigmoid& curve) {
    if (t == 0.0f) return y;
    const float f = t > 0.0f ? curve(y) : curve.inverse(y);
    return y + std::fabs(t) * (f - y);
}
inline float contrastCurve(float y, float t, float pivot, float slope) {
    return t == 0.0f ? y : contrastCurve(y, t, Sigmoid(pivot, slope));
}

// Brightness of strength t (-1..1) as a power curve; the exponent depends on t alone.
inline float brightnessExponent(float t) { return std::exp2(-0.8f * t); }
inline float brightnessCurve(float y, float t, float exponent) {
    return t == 0.0f ? y : std::pow(clamp01(y), exponent);
}
inline float brightnessCurve(float y, float t) {
    return t == 0.0f ? y : brightnessCurve(y, t, brightnessExponent(t));
}

inline float shadowCurve(float y, float t) {
    if (t == 0.0f) return y;
    return y + 0.5f * t * (1.0f - smoothstep(0.0f, 0.6f, y)) * (t > 0.0f ? 1.0f - y : y);
}

// The selective-tone zones: highlights, mid tones and shadows (each -1..1).
inline float toneZones(float y, float th, float tm, float ts) {
    const float push = 0.3f * (th * smoothstep(0.45f, 1.0f, y) + tm * 4.0f * y * (1.0f - y) +
                               ts * (1.0f - smoothstep(0.0f, 0.55f, y)));
    return y + push * (push > 0.0f ? 1.0f - y : y);
}

// t is limited to -1..1: beyond it the black point would reach the white point.
inline float blackPointCurve(float y, float t) {
    if (t == 0.0f) return y;
    t = std::clamp(t, -1.0f, 1.0f);
    const float b = 0.15f * t;
    if (t > 0.0f) return clamp01((y - b) / (1.0f - b));
    return -b + (1.0f + b) * y;
}

// A fully saturated colour of hue `degrees` (0 red, 120 green, 240 blue).
inline void hueRGB(float degrees, float* out) {
    const float h = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
    static constexpr float kOffsets[3] = {5.0f, 3.0f, 1.0f};
    for (int k = 0; k < 3; ++k) {
        const float n = std::fmod(kOffsets[k] + h, 6.0f);
        out[k] = 1.0f - std::clamp(std::min(n, 4.0f - n), 0.0f, 1.0f);
    }
}

// Hue in degrees 0..360 of the chroma (Cb, Cr) = (B - Y, R - Y), measured like `hueRGB`.
inline float hueOf(const float* c) {
    const float mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
    const float d = mx - mn;
    if (d <= 0.0f) return 0.0f;
    float h;
    if (mx == c[0])
        h = std::fmod((c[1] - c[2]) / d + 6.0f, 6.0f);
    else if (mx == c[1])
        h = (c[2] - c[0]) / d + 2.0f;
    else
        h = (c[0] - c[1]) / d + 4.0f;
    return h * 60.0f;
}

}  // namespace Qel::Engine::Internal
