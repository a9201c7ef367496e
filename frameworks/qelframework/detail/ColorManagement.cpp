/*
 * Opens, serialises and converts between colour profiles with lcms2, through one context shared by
 * all threads. Errors the engine reports are kept per thread until takeColorError collects them,
 * so it has to be called on the thread where the work failed.
 */
#include "qelframework/detail/ColorManagement.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "qelframework/ColorSpace.h"
#include "qelframework/Logging.h"

namespace Qel::detail {

namespace {

// lcms calls the handler on the thread that is using it, so threads do not see each other's
// errors. A later report replaces an earlier one.
thread_local std::string lastColorError;

void logColorError(cmsContext, cmsUInt32Number code, const char* text) {
    lastColorError = text ? text : "";
    Log("QelFramework", kLogDebug, "colour engine error %u: %s", code, text ? text : "");
}

}  // namespace

cmsContext colorContext() {
    // A static local is initialised once even if threads arrive together, and the error handler is
    // in place before anyone gets the context.
    static cmsContext context = [] {
        cmsContext c = cmsCreateContext(nullptr, nullptr);
        cmsSetLogErrorHandlerTHR(c, logColorError);
        return c;
    }();
    return context;
}

// Reading also clears, so an old error is not blamed on a later call.
std::string takeColorError() { return std::exchange(lastColorError, std::string()); }

cmsHPROFILE openProfile(const ColorSpace* space) {
    if (space && !space->IsUnspecified()) {
        const ByteArray icc = space->GetICCData();
        // A space without profile bytes falls back to sRGB as well, but bytes that lcms cannot
        // open give null.
        if (icc.Count() > 0) {
            return cmsOpenProfileFromMemTHR(colorContext(), icc.Bytes(),
                                            static_cast<cmsUInt32Number>(icc.Count()));
        }
    }
    return cmsCreate_sRGBProfileTHR(colorContext());
}

std::vector<uint8_t> profileBytes(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    // With a null buffer lcms only reports the size needed; the second call fills the buffer.
    if (!profile || !cmsSaveProfileToMem(profile, nullptr, &size) || size == 0) return {};
    std::vector<uint8_t> bytes(size);
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) return {};
    bytes.resize(size);
    return bytes;
}

bool convertFloatRGB(const ColorSpace* from, const ColorSpace* to, float* rgb, size_t count) {
    const ColorSpace* srgb = ColorSpace::sRGBColorSpace();
    if (!from) from = srgb;
    if (!to) to = srgb;
    // This return comes before the clipping, so values outside 0..1 stay as they are when the
    // spaces match.
    if (from->IsEquivalentTo(*to)) return true;
    cmsHPROFILE in = openProfile(from);
    cmsHPROFILE out = openProfile(to);
    cmsHTRANSFORM transform = nullptr;
    // The buffer holds three floats per pixel, so a grey or CMYK profile must not reach the
    // transform.
    if (in && out && cmsGetColorSpace(in) == cmsSigRgbData &&
        cmsGetColorSpace(out) == cmsSigRgbData) {
        transform = cmsCreateTransformTHR(colorContext(), in, TYPE_RGB_FLT, out, TYPE_RGB_FLT,
                                          INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    }
    // A finished transform no longer needs its profiles, so both are closed here whether or not it
    // was created.
    if (in) cmsCloseProfile(in);
    if (out) cmsCloseProfile(out);
    if (!transform) return false;
    cmsDoTransform(transform, rgb, rgb, static_cast<cmsUInt32Number>(count));
    cmsDeleteTransform(transform);
    // Colours outside the target gamut are clipped to it: callers keep colour
    // components in 0..1.
    for (size_t i = 0; i < count * 3; ++i) rgb[i] = std::clamp(rgb[i], 0.0f, 1.0f);
    return true;
}

}  // namespace Qel::detail
