/*
 * Ties one image to the targets that render it. The constructor decides once whether the image can
 * be rendered: if so it goes into a source shared with every target, if not it is only kept for
 * GetImage, and AddTarget and PrepareSource then fail. The agent owns its targets and hands out
 * plain pointers; a mutex guards the two collections. Adding a target or preparing the source also
 * needs a running engine.
 */
#include "qelcorrectionengine/Agent.h"

#include <new>
#include <string>

#include "qelcorrectionengine/Target.h"
#include "qelcorrectionengine/internal/AgentSource.h"
#include "qelcorrectionengine/internal/EngineState.h"
#include "qelcorrectionengine/internal/LogModule.h"
#include "qelcorrectionengine/internal/PreparedStatistics.h"
#include "qelcorrectionengine/internal/SourcePyramid.h"
#include "qelframework/Image.h"
#include "qelframework/Logging.h"

namespace Qel {

namespace {
// An image with a pixel source is judged by that source alone; its decoded pixels are looked at
// only when there is none. Either way samples must have 8 or 16 bits.
bool renderable(const Image* image) {
    if (!image || !image->HasPixels()) return false;
    if (const PixelSource* source = image->GetPixelSource())
        return source->Width() > 0 && source->Height() > 0 &&
               (source->GetSampleType() == kSample8 || source->GetSampleType() == kSample16);
    const PixelData* pixels = image->GetPixelData();
    return pixels && !pixels->IsEmpty() && pixels->GetSampleLayout() == kLayoutRGBInterleaved &&
           (pixels->GetSampleType() == kSample8 || pixels->GetSampleType() == kSample16);
}
}  // namespace

// Sets m_source or m_unrenderable, never both; a null image leaves both empty, and GetImage then
// returns null.
Agent::Agent(Image* image) {
    if (renderable(image)) {
        m_source = std::make_shared<Engine::Internal::AgentSource>(image);
    } else if (image) {
        image->Retain();  // kept for GetImage; nothing can be rendered from it
        m_unrenderable = image;
    }
}

Agent::~Agent() {
    m_named.clear();
    m_unnamed.clear();
    if (m_unrenderable) m_unrenderable->Release();
}

// Both callers hold m_mutex and take ownership of the result. Failures are logged and give null.
Target* Agent::createTarget(CorrectionMode mode, const Dictionary& parameters,
                            const Filter& filter) {
    if (!Engine::Internal::runningEngine()) {
        Log(Engine::Internal::kLogModule, kLogError,
            "Cannot add a target: the correction engine is not initialised");
        return nullptr;
    }
    if (!m_source) {
        Log(Engine::Internal::kLogModule, kLogError,
            "Cannot add a target: the agent's image holds no RGB pixels");
        return nullptr;
    }
    // Held by a unique_ptr so that the target is freed if SetParameters throws.
    std::unique_ptr<Target> target(new Target(m_source, mode, filter));
    target->SetParameters(parameters);
    return target.release();
}

Target* Agent::AddTarget(const std::string& name, CorrectionMode mode, const Dictionary& parameters,
                         const Filter& filter) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked before anything is built, so a duplicate name leaves the existing target as it is.
    if (m_named.count(name)) {
        Log(Engine::Internal::kLogModule, kLogError,
            "Cannot add a target: a target named \"%s\" exists", name.c_str());
        return nullptr;
    }
    Target* target = createTarget(mode, parameters, filter);
    if (target) m_named.emplace(name, std::unique_ptr<Target>(target));
    return target;
}

Target* Agent::AddTarget(CorrectionMode mode, const Dictionary& parameters, const Filter& filter) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Target* target = createTarget(mode, parameters, filter);
    // Has no name, so RemoveTarget cannot reach it.
    if (target) m_unnamed.emplace_back(target);
    return target;
}

bool Agent::RemoveTarget(const std::string& name) {
    // Declared outside the locked block so that the target is destroyed after the mutex is
    // released, and its destructor doesn't hold up other callers.
    std::unique_ptr<Target> removed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_named.find(name);
        if (it == m_named.end()) return false;
        removed = std::move(it->second);
        m_named.erase(it);
    }
    return true;
}

// Adds no reference for the caller.
Image* Agent::GetImage() const { return m_source ? m_source->image : m_unrenderable; }

// Builds the pyramid level that the statistics use ahead of the first render, and reports failure
// through `status`.
bool Agent::PrepareSource(ImageStatus& status) {
    status.Clear();
    // Holding this pointer keeps the engine, and so its pool, alive until the level is built.
    const std::shared_ptr<Engine::Internal::EngineState> engine = Engine::Internal::runningEngine();
    if (!engine) {
        status.Set(ImageStatusCode::InvalidArgument, "The correction engine is not initialised");
        return false;
    }
    if (!m_source) {
        status.Set(ImageStatusCode::InvalidArgument, "The image holds no RGB pixels");
        return false;
    }
    Engine::Internal::SourcePyramid& pyramid = m_source->pyramid;
    const unsigned level = Engine::Internal::statisticsLevel(pyramid);
    try {
        pyramid.ensureLevel(level, &engine->pool());
    } catch (const std::bad_alloc&) {
        // Names both sizes, for example a 1500 x 1000 copy of a 6000 x 4000 photograph.
        const Engine::Internal::Extent e = pyramid.levelExtent(level);
        status.Set(ImageStatusCode::OutOfMemory,
                   "Not enough memory for the " + std::to_string(e.width) + " x " +
                       std::to_string(e.height) + " copy of the " +
                       std::to_string(m_source->inputSize.width) + " x " +
                       std::to_string(m_source->inputSize.height) + " photograph");
        return false;
    } catch (const Engine::Internal::SourceUnreadable& error) {
        status.Set(ImageStatusCode::ReadError, error.what());
        return false;
    }
    return true;
}

}  // namespace Qel
