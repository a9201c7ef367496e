#pragma once
// A colour space described by an ICC profile. The default-constructed space
// is "unspecified" and is treated as sRGB.

#include <cstddef>
#include <memory>

#include "qelframework/ByteArray.h"
#include "qelframework/Object.h"

namespace Qel {

class ColorSpace : public Object {
public:
    ColorSpace();
    // Copies the profile bytes. Check mode 0 accepts any profile the colour
    // engine can parse; any other mode also requires an RGB profile.
    ColorSpace(const void* icc, size_t length, int checkMode);

    // Process-wide sRGB space; borrowed, never released by callers.
    static const ColorSpace* sRGBColorSpace();
    // A new (+1) wide-gamut RGB space with the 1998-style primaries and gamma 2.2.
    static ColorSpace* CreateWideGamutRGBColorSpace();

    bool IsValid() const;
    bool IsRGBProfile() const;
    bool IsUnspecified() const;
    // The profile bytes; empty for the unspecified space.
    ByteArray GetICCData() const;
    // Same colour space: both unspecified/sRGB-equivalent or identical bytes.
    bool IsEquivalentTo(const ColorSpace& other) const;

protected:
    ~ColorSpace() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Qel
