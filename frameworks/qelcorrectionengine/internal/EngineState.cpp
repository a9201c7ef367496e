#include "qelcorrectionengine/internal/EngineState.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "qelcorrectionengine/internal/ColorTransform.h"
#include "qelcorrectionengine/internal/ThreadPool.h"

namespace Qel::Engine::Internal {

namespace {
std::mutex g_mutex;
std::shared_ptr<EngineState> g_engine;
unsigned g_initializations = 0;  // successful Initialize calls not yet matched by Finalize
}  // namespace

EngineState::EngineState(const Configuration& configuration)
    : m_configuration(configuration), m_lcms(cmsCreateContext(nullptr, nullptr)) {
    if (!m_lcms) throw std::bad_alloc();
    m_transforms = std::make_unique<ColorTransformCache>(m_lcms);
    m_pool = std::make_unique<ThreadPool>(std::max(1u, std::thread::hardware_concurrency()));
}

EngineState::~EngineState() {
    m_pool.reset();        // joins the workers
    m_transforms.reset();  // transforms belong to the context
    cmsDeleteContext(m_lcms);
}

std::shared_ptr<EngineState> runningEngine() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_engine;
}

}  // namespace Qel::Engine::Internal

namespace Qel::Engine {

bool Initialize(const std::shared_ptr<Configuration>& configuration) {
    if (!configuration || configuration->version != 2) return false;
    std::lock_guard<std::mutex> lock(Internal::g_mutex);
    if (!Internal::g_engine)
        Internal::g_engine = std::make_shared<Internal::EngineState>(*configuration);
    ++Internal::g_initializations;
    return true;
}

void Finalize() {
    std::shared_ptr<Internal::EngineState> engine;
    {
        std::lock_guard<std::mutex> lock(Internal::g_mutex);
        if (Internal::g_initializations == 0)
            throw std::logic_error(
                "Qel::Engine::Finalize called while the engine is not initialised");
        if (--Internal::g_initializations > 0) return;  // another owner still uses the engine
        engine.swap(Internal::g_engine);
    }
    // Joins the pool here unless a render still holds the engine; then the render's end does.
    engine.reset();
}

}  // namespace Qel::Engine
