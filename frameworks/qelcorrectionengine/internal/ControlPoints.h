#pragma once

// Control points as the renders use them: where each one sits, how wide it reaches, how
// selective it is about the colours it touches, and its own slider values.

#include <map>
#include <string>
#include <vector>

#include "qelcorrectionengine/internal/Geometry.h"
#include "qelframework/Dictionary.h"

namespace Qel::Engine::Internal {

struct ControlPoint {
    std::string id;
    float centerX = 0.5f, centerY = 0.5f;  // normalised input coordinates
    float radius = 0.1f;                   // fraction of the input diagonal
    float luminanceSelectivity = 50.0f;    // 0..100
    float chrominanceSelectivity = 50.0f;  // 0..100
    bool disabled = false;
    std::map<std::string, float> values;      // slider name -> value
    float reference[3] = {0.5f, 0.5f, 0.5f};  // the colour at the centre (prepared statistics)
};

// Reads "LocalParameters" of the tree. `localSection` names the dictionary inside "Corrections"
// that holds the point's own sliders ("QuillonLocalParams"), or is empty when they sit in
// "Corrections" itself. Points that lack a centre or a radius are skipped.
std::vector<ControlPoint> readControlPoints(const Dictionary& tree,
                                            const std::string& localSection);

// The weight of a point at one pixel. Positions are in full-resolution input pixels.
class PointWeight {
public:
    PointWeight(const ControlPoint& point, Extent inputSize);
    // Squared spatial reach test first: pixels outside the circle weigh nothing.
    float operator()(float x, float y, const float* rgb) const;
    // Whether the circle touches the rectangle [x0, x1) x [y0, y1) of full-resolution pixels.
    bool touches(float x0, float y0, float x1, float y1) const;
    // The circle's centre and radius in full-resolution pixels: outside it the weight is 0.
    float centerX() const { return m_cx; }
    float centerY() const { return m_cy; }
    float radius() const { return m_radius; }

private:
    float m_cx, m_cy, m_radius;
    float m_refY, m_refCb, m_refCr;
    float m_invSigmaL2, m_invSigmaC2;  // zero when the selectivity is 0
};

}  // namespace Qel::Engine::Internal
