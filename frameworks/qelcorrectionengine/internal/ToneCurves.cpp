/*
 * Turns two kinds of curve description into Lut1D tables: the nodes of a parameter tree channel,
 * and the tone curve of an ICC profile read through lcms2. Both functions pass Lut1D callbacks
 * that refer to local data, so the tables have to be filled before that data goes away.
 */
#include "qelcorrectionengine/internal/ToneCurves.h"

#include <lcms2.h>

#include <cmath>
#include <vector>

#include "qelcorrectionengine/internal/TreeReading.h"
#include "qelframework/Curves.h"
#include "qelframework/ValueArray.h"

namespace Qel::Engine::Internal {

Lut1D curveFromTree(const Dictionary& channel) {
    if (channel.Count() == 0) return {};
    const PointF low{static_cast<float>(numberAt(channel, "lowNodeX", 0.0)),
                     static_cast<float>(numberAt(channel, "lowNodeY", 0.0))};
    const PointF high{static_cast<float>(numberAt(channel, "highNodeX", 1.0)),
                      static_cast<float>(numberAt(channel, "highNodeY", 1.0))};
    const auto gamma = static_cast<float>(numberAt(channel, "gamma", 0.0));
    std::vector<PointF> middle;
    bool ok = false;
    const ValueArray points =
        channel.GetValueForKey("points", Value::InvalidValue()).AsValueArray(&ok);
    // Entries that are not dictionaries are skipped; a missing coordinate reads as 0.
    if (ok)
        for (size_t i = 0; i < points.Count(); ++i) {
            bool isDict = false;
            const Dictionary p = points.GetValueAtIndex(i).AsDictionary(&isDict);
            if (isDict)
                middle.emplace_back(static_cast<float>(numberAt(p, "X", 0.0)),
                                    static_cast<float>(numberAt(p, "Y", 0.0)));
        }
    std::vector<PointF> samples(Lut1D::kSteps + 1);
    for (int i = 0; i <= Lut1D::kSteps; ++i)
        samples[static_cast<std::size_t>(i)].first = static_cast<float>(i) / Lut1D::kSteps;
    ComputeLAC(gamma, low, high, middle, samples);
    bool identity = true;
    // One sample off the diagonal by 1e-6 or more is enough to keep the curve.
    for (const PointF& s : samples) identity = identity && std::fabs(s.first - s.second) < 1e-6f;
    if (identity) return {};
    std::size_t index = 0;
    // The callback ignores its argument and hands out the samples in turn, so it relies on being
    // called once per step in ascending order.
    return Lut1D([&](float) { return samples[index++].second; });
}

SourceToneCurve sourceToneCurve(const std::string& iccBytes) {
    SourceToneCurve curves;
    cmsToneCurve* curve = nullptr;
    cmsHPROFILE profile = nullptr;
    if (iccBytes.empty()) {
        // Parameters g, a, b, c, d of lcms2's type 4: (aX + b)^g from d upwards, cX below. An
        // encoded 0.5 gives (0.555 / 1.055)^2.4, about 0.214.
        const cmsFloat64Number srgb[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
        curve = cmsBuildParametricToneCurve(nullptr, 4, srgb);
    } else {
        profile =
            cmsOpenProfileFromMem(iccBytes.data(), static_cast<cmsUInt32Number>(iccBytes.size()));
        const auto* trc =
            profile ? static_cast<const cmsToneCurve*>(cmsReadTag(profile, cmsSigRedTRCTag))
                    : nullptr;
        // The tag's curve belongs to the profile; the copy can be freed below like a built one.
        if (trc) curve = cmsDupToneCurve(trc);
    }
    // Reached when the profile does not open, has no red curve or the copy fails.
    if (!curve) curve = cmsBuildGamma(nullptr, 2.2);
    cmsToneCurve* reverse = cmsReverseToneCurve(curve);
    curves.toLinear = Lut1D([&](float v) { return cmsEvalToneCurveFloat(curve, v); });
    // Without a reversed curve, a plain 1/2.2 power is used.
    curves.toEncoded = reverse ? Lut1D([&](float v) { return cmsEvalToneCurveFloat(reverse, v); })
                               : Lut1D([](float v) { return std::pow(v, 1.0f / 2.2f); });
    if (reverse) cmsFreeToneCurve(reverse);
    cmsFreeToneCurve(curve);
    if (profile) cmsCloseProfile(profile);
    return curves;
}

}  // namespace Qel::Engine::Internal
