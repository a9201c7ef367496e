#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qelcorrectionengine/CorrectionMode.h"
#include "qelcorrectionengine/Filter.h"
#include "qelcorrectionengine/Target.h"
#include "qelframework/Dictionary.h"
#include "qelframework/Status.h"

namespace Qel {

class Image;

namespace Engine::Internal {
struct AgentSource;
}

// One per loaded image. The agent retains the image and owns its targets; everything the
// targets cache (the scaled copies of the source) lives as long as the agent.
class Agent {
public:
    explicit Agent(Image* image);  // retains the image; without an image every AddTarget fails
    ~Agent();                      // destroys its targets, then releases the image
    Agent(const Agent&) = delete;
    Agent& operator=(const Agent&) = delete;

    // A new target with a copy of `filter` and the filtered `parameters`. Null when the engine is
    // not running, the image holds no pixels, or a target of that name exists.
    Target* AddTarget(const std::string& name, CorrectionMode mode, const Dictionary& parameters,
                      const Filter& filter);
    Target* AddTarget(CorrectionMode mode, const Dictionary& parameters, const Filter& filter);

    // Destroys the named target; false when there is none.
    bool RemoveTarget(const std::string& name);

    Image* GetImage() const;

    // Makes the scaled copy of the image that every render starts from. For an image whose
    // pixels are decoded again at each pass, this is the first pass, which finds a damaged file:
    // false then, with the reason in `status` (also when memory runs out).
    bool PrepareSource(ImageStatus& status);

private:
    Target* createTarget(CorrectionMode mode, const Dictionary& parameters, const Filter& filter);

    std::shared_ptr<Engine::Internal::AgentSource> m_source;  // null unless the image has pixels
    Image* m_unrenderable = nullptr;                          // retained image without pixels
    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<Target>> m_named;
    std::vector<std::unique_ptr<Target>> m_unnamed;
};

}  // namespace Qel
