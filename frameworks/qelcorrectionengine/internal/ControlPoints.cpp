/*
 * Turns the control points of a parameter tree into plain records, and computes how strongly one
 * of them acts on a given pixel. Reading skips malformed entries and keeps the list order of the
 * rest. A weight is the product of a spatial falloff and a colour similarity to the point's
 * reference colour. The reference is not read from the tree: it must be filled in before a weight
 * is built, because the constructor copies what it needs from it.
 */
#include "qelcorrectionengine/internal/ControlPoints.h"

#include <algorithm>
#include <cmath>

#include "qelcorrectionengine/internal/PixelMath.h"
#include "qelcorrectionengine/internal/TreeReading.h"
#include "qelframework/ValueArray.h"

namespace Qel::Engine::Internal {

namespace {

void readSliders(const Dictionary& from, std::map<std::string, float>& into) {
    from.Apply([&](const std::string& key, const Value& value) {
        bool ok = false;
        const double v = value.AsDouble(&ok);
        // Nested dictionaries are sections rather than sliders; text or other values that don't
        // convert to a finite number are passed over.
        if (ok && std::isfinite(v) && value.GetKind() != Value::Kind::Dictionary)
            into[key] = static_cast<float>(v);
        return true;
    });
}

float sigmaInverseSquared(float selectivity, float base, float floor) {
    const float s = std::clamp(selectivity / 100.0f, 0.0f, 1.0f);
    if (s <= 0.0f) return 0.0f;  // no selectivity: every colour weighs fully
    // The width shrinks with the square of the remaining selectivity, and `floor` keeps it above
    // zero for the division. With base 1.5 and floor 0.04, selectivity 50 gives sigma 0.415 and
    // returns about 5.8, while 100 gives 0.04 and returns 625.
    const float sigma = base * (1.0f - s) * (1.0f - s) + floor;
    return 1.0f / (sigma * sigma);
}

}  // namespace

std::vector<ControlPoint> readControlPoints(const Dictionary& tree,
                                            const std::string& localSection) {
    std::vector<ControlPoint> points;
    bool ok = false;
    const ValueArray list =
        tree.GetValueForKey("LocalParameters", Value::InvalidValue()).AsValueArray(&ok);
    if (!ok) return points;
    for (size_t i = 0; i < list.Count(); ++i) {
        bool isDict = false;
        const Dictionary entry = list.GetValueAtIndex(i).AsDictionary(&isDict);
        if (!isDict) continue;
        const Dictionary geometry = dictionaryAt(entry, {"Geometry"});
        bool hasList = false;
        const ValueArray positives =
            geometry.GetValueForKey("PositiveControlPoints", Value::InvalidValue())
                .AsValueArray(&hasList);
        // Only the first positive point of an entry is used.
        if (!hasList || positives.Count() == 0) continue;
        bool hasPoint = false;
        const Dictionary pointDict = positives.GetValueAtIndex(0).AsDictionary(&hasPoint);
        bool hasCenter = false;
        const ValueArray center =
            pointDict.GetValueForKey("Center", Value::InvalidValue()).AsValueArray(&hasCenter);
        bool okX = false, okY = false, okR = false;
        const double x =
            hasCenter && center.Count() >= 2 ? center.GetValueAtIndex(0).AsDouble(&okX) : 0.0;
        const double y =
            hasCenter && center.Count() >= 2 ? center.GetValueAtIndex(1).AsDouble(&okY) : 0.0;
        const double r = pointDict.GetValueForKey("Radius", Value::InvalidValue()).AsDouble(&okR);
        // Written as a negated comparison so that a NaN radius is refused along with zero and
        // negative ones.
        if (!hasPoint || !okX || !okY || !okR || !std::isfinite(x) || !std::isfinite(y) ||
            !(r > 0.0))
            continue;

        ControlPoint p;
        p.id = entry.GetValueForKey("Id", Value::InvalidValue()).AsString();
        p.centerX = static_cast<float>(x);
        p.centerY = static_cast<float>(y);
        p.radius = static_cast<float>(r);
        p.luminanceSelectivity =
            static_cast<float>(numberAt(pointDict, "LuminanceSelectivity", 50.0));
        p.chrominanceSelectivity =
            static_cast<float>(numberAt(pointDict, "ChrominanceSelectivity", 50.0));
        p.disabled = switchAt(dictionaryAt(entry, {"Options"}), "Disabled", false);
        const Dictionary corrections = dictionaryAt(entry, {"Corrections"});
        readSliders(corrections, p.values);
        // Read second, so a slider in the section replaces one of the same name directly in
        // "Corrections".
        if (!localSection.empty())
            readSliders(dictionaryAt(corrections, {localSection.c_str()}), p.values);
        points.push_back(std::move(p));
    }
    return points;
}

PointWeight::PointWeight(const ControlPoint& point, Extent inputSize) {
    const float diagonal =
        std::hypot(static_cast<float>(inputSize.width), static_cast<float>(inputSize.height));
    m_cx = point.centerX * static_cast<float>(inputSize.width);
    m_cy = point.centerY * static_cast<float>(inputSize.height);
    // The lower bound keeps the divisions by the radius finite, even for an empty image.
    m_radius = std::max(1e-3f, point.radius * diagonal);
    m_refY = luma(point.reference);
    // Colour is compared as blue minus luma and red minus luma, which are both zero for any grey,
    // so brightness and hue are judged separately.
    m_refCb = point.reference[2] - m_refY;
    m_refCr = point.reference[0] - m_refY;
    m_invSigmaL2 = sigmaInverseSquared(point.luminanceSelectivity, 1.5f, 0.04f);
    m_invSigmaC2 = sigmaInverseSquared(point.chrominanceSelectivity, 0.6f, 0.03f);
}

float PointWeight::operator()(float x, float y, const float* rgb) const {
    const float dx = (x - m_cx) / m_radius, dy = (y - m_cy) / m_radius;
    const float d2 = dx * dx + dy * dy;
    if (d2 >= 1.0f) return 0.0f;
    // Falls smoothly from 1 at the centre to 0 at the rim: halfway out d2 is 0.25 and the factor
    // 0.5625.
    const float spatial = (1.0f - d2) * (1.0f - d2);
    // Both factors zero would make the exponential 1, so the colour work is skipped.
    if (m_invSigmaL2 == 0.0f && m_invSigmaC2 == 0.0f) return spatial;
    const float Y = luma(rgb);
    const float dL = Y - m_refY;
    const float dCb = rgb[2] - Y - m_refCb, dCr = rgb[0] - Y - m_refCr;
    return spatial * std::exp(-dL * dL * m_invSigmaL2 - (dCb * dCb + dCr * dCr) * m_invSigmaC2);
}

bool PointWeight::touches(float x0, float y0, float x1, float y1) const {
    // The rectangle's nearest position to the centre; it is the centre itself when that lies
    // inside, giving distance 0.
    const float nx = std::clamp(m_cx, x0, x1), ny = std::clamp(m_cy, y0, y1);
    return (nx - m_cx) * (nx - m_cx) + (ny - m_cy) * (ny - m_cy) < m_radius * m_radius;
}

}  // namespace Qel::Engine::Internal
