#pragma once

#include <string>

#include "qelcorrectionengine/internal/Geometry.h"
#include "qelcorrectionengine/internal/SourcePyramid.h"

namespace Qel {
class Image;
}

namespace Qel::Engine::Internal {

// The image of an agent and what every target of the agent shares: the pyramid of scaled copies
// and the source's colour profile. Targets hold it, so it outlives the agent while a render runs.
struct AgentSource {
    // Retains the image, which must hold pixels or compute them (each pass decodes the file).
    explicit AgentSource(Image* image);
    ~AgentSource();
    AgentSource(const AgentSource&) = delete;
    AgentSource& operator=(const AgentSource&) = delete;

    Image* image;
    Extent inputSize;
    SourcePyramid pyramid;
    // ICC bytes of the source's profile: the image's own, else the one its EXIF names; empty
    // for sRGB (also when the image has no profile at all).
    std::string profile;
};

// The ICC bytes of the built-in sRGB space, to tell it apart from other profiles.
const std::string& srgbProfileBytes();

}  // namespace Qel::Engine::Internal
