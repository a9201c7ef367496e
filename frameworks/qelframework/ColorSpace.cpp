/*
 * Holds a colour space as raw ICC bytes plus two flags worked out once, at construction, by
 * letting Little CMS open the profile. The opened profile is closed again at once, so later calls
 * work from the stored bytes and flags. The built-in spaces are generated as profiles, turned into
 * bytes and passed through the same constructor.
 */
#include "qelframework/ColorSpace.h"

#include <vector>

#include "qelframework/detail/ColorManagement.h"

namespace Qel {

struct ColorSpace::Impl {
    std::vector<uint8_t> icc;  // empty for the unspecified space
    bool valid = false;
    bool rgb = false;
};

ColorSpace::ColorSpace() : m_impl(std::make_unique<Impl>()) {
    m_impl->valid = true;
    m_impl->rgb = true;
}

// The bytes are kept even if they can't be parsed; only the flags tell. A readable CMYK profile is
// valid with check mode 0 but not with mode 1, and IsRGBProfile is false for it either way.
ColorSpace::ColorSpace(const void* icc, size_t length, int checkMode)
    : m_impl(std::make_unique<Impl>()) {
    if (icc && length > 0) {
        const auto* bytes = static_cast<const uint8_t*>(icc);
        m_impl->icc.assign(bytes, bytes + length);
        cmsHPROFILE profile = cmsOpenProfileFromMemTHR(detail::colorContext(), bytes,
                                                       static_cast<cmsUInt32Number>(length));
        if (profile) {
            m_impl->valid = true;
            m_impl->rgb = cmsGetColorSpace(profile) == cmsSigRgbData;
            cmsCloseProfile(profile);
        }
    }
    if (checkMode != 0 && !m_impl->rgb) m_impl->valid = false;
}

ColorSpace::~ColorSpace() = default;

const ColorSpace* ColorSpace::sRGBColorSpace() {
    // Built once, on first use, and the creating reference is never given up, so balanced Retain
    // and Release calls by borrowers can't destroy it.
    static const ColorSpace* const space = [] {
        cmsHPROFILE profile = cmsCreate_sRGBProfileTHR(detail::colorContext());
        const std::vector<uint8_t> bytes = detail::profileBytes(profile);
        cmsCloseProfile(profile);
        return new ColorSpace(bytes.data(), bytes.size(), 0);
    }();
    return space;
}

ColorSpace* ColorSpace::CreateWideGamutRGBColorSpace() {
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(detail::colorContext(), 2.2);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile =
        cmsCreateRGBProfileTHR(detail::colorContext(), &white, &primaries, curves);
    // The profile holds its own copies of the curve, so the one gamma shared by the three channels
    // is freed here, once, whether or not the profile was created.
    cmsFreeToneCurve(gamma);
    std::vector<uint8_t> bytes;
    if (profile) {
        cmsMLU* description = cmsMLUalloc(detail::colorContext(), 1);
        cmsMLUsetASCII(description, "en", "US", "Wide-gamut RGB (1998 primaries, gamma 2.2)");
        cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
        cmsMLUfree(description);
        bytes = detail::profileBytes(profile);
        cmsCloseProfile(profile);
    }
    // If no profile could be made, bytes is still empty and the caller gets a space whose IsValid
    // is false, not a null pointer.
    return new ColorSpace(bytes.data(), bytes.size(), 0);
}

bool ColorSpace::IsValid() const { return m_impl->valid; }
bool ColorSpace::IsRGBProfile() const { return m_impl->valid && m_impl->rgb; }
bool ColorSpace::IsUnspecified() const { return m_impl->icc.empty(); }

ByteArray ColorSpace::GetICCData() const {
    return ByteArray(m_impl->icc.data(), m_impl->icc.size());
}

bool ColorSpace::IsEquivalentTo(const ColorSpace& other) const {
    if (this == &other) return true;
    // No bytes stands for sRGB, so an unspecified space equals the built-in one. Otherwise the
    // test is byte for byte: two profiles that describe the same colours in different bytes are
    // not equivalent.
    const auto& srgb = sRGBColorSpace()->m_impl->icc;
    const auto& a = m_impl->icc.empty() ? srgb : m_impl->icc;
    const auto& b = other.m_impl->icc.empty() ? srgb : other.m_impl->icc;
    return a == b;
}

}  // namespace Qel
