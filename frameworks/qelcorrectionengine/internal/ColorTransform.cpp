/*
 * Builds colour transforms on demand and shares them between callers. A lookup goes through the
 * cache under its mutex; on a miss both profiles are opened, checked and combined into a
 * transform, which is then stored. Callers run it with `apply` and hold it by shared pointer, so
 * it outlives its cache entry, but not the lcms context it was built in.
 */
#include "qelcorrectionengine/internal/ColorTransform.h"

namespace Qel::Engine::Internal {

ColorTransform::~ColorTransform() { cmsDeleteTransform(m_handle); }

void ColorTransform::apply(const uint16_t* in, void* out, int32_t pixels) const {
    cmsDoTransform(m_handle, in, out, static_cast<cmsUInt32Number>(pixels));
}

cmsHPROFILE ColorTransformCache::open(const std::string& icc) const {
    if (icc.empty()) return cmsCreate_sRGBProfileTHR(m_context);
    return cmsOpenProfileFromMemTHR(m_context, icc.data(),
                                    static_cast<cmsUInt32Number>(icc.size()));
}

std::shared_ptr<const ColorTransform> ColorTransformCache::get(const std::string& sourceIcc,
                                                               const std::string& destinationIcc,
                                                               bool sixteenBitOut,
                                                               std::string& error) {
    const auto key = std::make_tuple(sourceIcc, destinationIcc, sixteenBitOut);
    // Held while building too, so threads asking for the same pair at once build it only once.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (auto it = m_entries.find(key); it != m_entries.end()) return it->second;

    cmsHPROFILE src = open(sourceIcc);
    cmsHPROFILE dst = open(destinationIcc);
    cmsHTRANSFORM handle = nullptr;
    // A failure is returned but not stored, so the next call with the same profiles tries again.
    if (!src || !dst) {
        error = !src ? "the image's colour profile cannot be read"
                     : "the output colour profile cannot be read";
    } else if (cmsGetColorSpace(src) != cmsSigRgbData || cmsGetColorSpace(dst) != cmsSigRgbData) {
        error = "colour conversion needs RGB profiles on both sides";
    } else {
        handle = cmsCreateTransformTHR(m_context, src, TYPE_RGB_16, dst,
                                       sixteenBitOut ? TYPE_RGB_16 : TYPE_RGB_8, INTENT_PERCEPTUAL,
                                       cmsFLAGS_NOCACHE);
        if (!handle) error = "lcms could not build a transform between the two profiles";
    }
    // An lcms transform no longer needs its profiles once created, so they are closed on success
    // and failure alike.
    if (src) cmsCloseProfile(src);
    if (dst) cmsCloseProfile(dst);
    if (!handle) return nullptr;

    // The ninth distinct key empties the whole map; transforms still held by callers live on.
    if (m_entries.size() >= kMaxEntries) m_entries.clear();
    auto transform = std::make_shared<const ColorTransform>(handle);
    m_entries.emplace(key, transform);
    return transform;
}

}  // namespace Qel::Engine::Internal
