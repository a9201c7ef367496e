/*
 * Holds the fixed table of grain types and looks entries up by exact, case-sensitive name.
 */
#include "qelcorrectionengine/internal/GrainProfiles.h"

namespace Qel::Engine::Internal {

const std::vector<GrainProfile>& grainProfiles() {
    // Built on first use and never changed, so references handed out by the lookup stay valid. The
    // first entry must remain the fallback.
    static const std::vector<GrainProfile> profiles{
        {"Original", 1.0f, 0.5f, 1.0f},    {"Fine 50", 0.6f, 0.6f, 1.2f},
        {"Fine 100", 0.8f, 0.55f, 1.1f},   {"Classic 400", 1.3f, 0.45f, 0.9f},
        {"Classic 800", 1.7f, 0.4f, 0.8f}, {"Push 1600", 2.2f, 0.35f, 0.7f},
        {"Push 3200", 2.8f, 0.3f, 0.6f},
    };
    return profiles;
}

const GrainProfile& grainProfile(const std::string& name) {
    for (const GrainProfile& p : grainProfiles())
        if (name == p.name) return p;
    return grainProfiles().front();
}

}  // namespace Qel::Engine::Internal
