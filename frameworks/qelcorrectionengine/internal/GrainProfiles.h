#pragma once

// The grain types of the real-grain effect: cell size factor, share of the finer octave and
// the tone response (how strongly mid tones carry the grain compared with the ends).

#include <string>
#include <vector>

namespace Qel::Engine::Internal {

struct GrainProfile {
    const char* name;
    float cellFactor;    // multiplies "GrainSize"
    float fineWeight;    // share of the half-size octave
    float toneResponse;  // exponent on 4Y(1 - Y); smaller spreads the grain into shadows and
                         // highlights
};

const std::vector<GrainProfile>& grainProfiles();
// The profile of a name; "Original" (the first) for an unknown one.
const GrainProfile& grainProfile(const std::string& name);

}  // namespace Qel::Engine::Internal
