/*
 * Three float components tied to a colour space that the colour keeps alive through reference
 * counting. Every constructor retains the space, the destructor releases it, and assignment swaps
 * one reference for another. Conversion yields a new colour and leaves the source unchanged.
 */
#include "qelframework/Color.h"

#include "qelframework/detail/ColorManagement.h"

namespace Qel {

Color::Color() : Color(ColorSpace::sRGBColorSpace(), 0.0f, 0.0f, 0.0f) {}

// A null space becomes sRGB, so m_space is never null and the other methods use it without a
// check.
Color::Color(const ColorSpace* space, float c0, float c1, float c2)
    : m_space(space ? space : ColorSpace::sRGBColorSpace()), m_components{c0, c1, c2} {
    m_space->Retain();
}

Color::Color(const Color& other) : m_space(other.m_space) {
    m_space->Retain();
    for (int i = 0; i < 3; ++i) m_components[i] = other.m_components[i];
}

Color& Color::operator=(const Color& other) {
    if (this != &other) {
        other.m_space->Retain();
        m_space->Release();
        m_space = other.m_space;
        for (int i = 0; i < 3; ++i) m_components[i] = other.m_components[i];
    }
    return *this;
}

Color::~Color() { m_space->Release(); }

void Color::GetRGB(float& r, float& g, float& b) const {
    r = m_components[0];
    g = m_components[1];
    b = m_components[2];
}

float Color::GetComponent(int index) const {
    return index >= 0 && index < 3 ? m_components[index] : 0.0f;
}

const ColorSpace* Color::GetColorSpace() const { return m_space; }

Color Color::ConvertedTo(const ColorSpace* space) const {
    float rgb[3] = {m_components[0], m_components[1], m_components[2]};
    // On failure the result is a copy still in the old space, so GetColorSpace on the result tells
    // which space its numbers belong to.
    if (!detail::convertFloatRGB(m_space, space, rgb, 1)) return *this;
    return Color(space, rgb[0], rgb[1], rgb[2]);
}

}  // namespace Qel
