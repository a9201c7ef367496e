#pragma once

// Curves read from the parameter tree and curves of the source's colour profile.

#include <string>

#include "qelcorrectionengine/internal/Lut1D.h"
#include "qelframework/Dictionary.h"

namespace Qel::Engine::Internal {

// The curve of one channel in its tree form ("lowNodeX", "lowNodeY", "highNodeX", "highNodeY",
// "points" of {"X", "Y"}, "gamma"), evaluated with the framework's curve function. Empty when
// the dictionary is empty or the curve is the identity.
Lut1D curveFromTree(const Dictionary& channel);

// Encoded source values to linear light and back, from the red tone curve of the source's ICC
// profile (empty bytes: sRGB); a gamma of 2.2 when the profile has no usable curve.
struct SourceToneCurve {
    Lut1D toLinear;
    Lut1D toEncoded;
};
SourceToneCurve sourceToneCurve(const std::string& iccBytes);

}  // namespace Qel::Engine::Internal
