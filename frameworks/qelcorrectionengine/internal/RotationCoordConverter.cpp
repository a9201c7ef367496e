/*
 * Carries points between an image and the same image after quarter turns, either in pixels or as
 * fractions of width and height. Callers name the two spaces by string, and a null or unknown name
 * makes a conversion return false with x and y untouched. A pixel conversion goes through
 * fractions, so the turn itself is applied in one place.
 */
#include "qelcorrectionengine/internal/RotationCoordConverter.h"

#include <algorithm>
#include <cstring>

namespace Qel {
ICoordConverter::~ICoordConverter() = default;
}

namespace Qel::Engine::Internal {

RotationCoordConverter::RotationCoordConverter(Extent input, int rotation)
    : m_input(input), m_rotation(normalizedRotation(rotation)) {}

RotationCoordConverter::Space RotationCoordConverter::spaceOf(const char* name) {
    if (!name) return Space::Invalid;
    if (std::strcmp(name, "OutputImage") == 0) return Space::Output;
    if (std::strcmp(name, "InputImage") == 0) return Space::Input;
    return Space::Invalid;
}

// Callers rule out Invalid first, since it would get the input's size here.
Extent RotationCoordConverter::extentOf(Space space) const {
    return space == Space::Output ? rotatedExtent(m_input, m_rotation) : m_input;
}

bool RotationCoordConverter::ConvertNormalizedPoint(const char* from, const char* to, float& x,
                                                    float& y) const {
    const Space a = spaceOf(from), b = spaceOf(to);
    if (a == Space::Invalid || b == Space::Invalid) return false;
    // With the same space on both sides neither line applies, and the point comes back unchanged
    // with true.
    if (a == Space::Output && b == Space::Input) outputNormalizedToInput(m_rotation, x, y);
    if (a == Space::Input && b == Space::Output) inputNormalizedToOutput(m_rotation, x, y);
    return true;
}

bool RotationCoordConverter::ConvertPoint(const char* from, const char* to, float& x,
                                          float& y) const {
    const Space a = spaceOf(from), b = spaceOf(to);
    if (a == Space::Invalid || b == Space::Invalid) return false;
    const Extent ea = extentOf(a);
    if (ea.width <= 0 || ea.height <= 0) return false;
    // The work is done on copies so that a failure leaves x and y alone. For a half turn of a 400
    // by 200 input, (100, 50) becomes (0.25, 0.25), then (0.75, 0.75), then (300, 150).
    float u = x / static_cast<float>(ea.width), v = y / static_cast<float>(ea.height);
    ConvertNormalizedPoint(from, to, u, v);
    if (!NormalizedToPixels(to, u, v)) return false;
    x = u;
    y = v;
    return true;
}

bool RotationCoordConverter::NormalizedToPixels(const char* space, float& x, float& y) const {
    const Space s = spaceOf(space);
    if (s == Space::Invalid) return false;
    const Extent e = extentOf(s);
    x *= static_cast<float>(e.width);
    y *= static_cast<float>(e.height);
    return true;
}

void RotationCoordConverter::AdjustAfterNormalizedConversion(float& x, float& y) const {
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
}

}  // namespace Qel::Engine::Internal
