#pragma once
// A colour of three float components in a colour space. A value type; it holds
// one reference to its colour space.

#include "qelframework/ColorSpace.h"

namespace Qel {

class Color {
public:
    Color();  // black in sRGB
    Color(const ColorSpace* space, float c0, float c1, float c2);
    Color(const Color& other);
    Color& operator=(const Color& other);
    ~Color();

    void GetRGB(float& r, float& g, float& b) const;
    float GetComponent(int index) const;      // 0..2; 0 outside
    const ColorSpace* GetColorSpace() const;  // borrowed

    // The same colour expressed in another space (components 0..1).
    Color ConvertedTo(const ColorSpace* space) const;

private:
    const ColorSpace* m_space;
    float m_components[3];
};

}  // namespace Qel
