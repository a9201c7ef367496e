#pragma once

#include <lcms2.h>

#include <memory>

#include "qelcorrectionengine/Engine.h"

namespace Qel::Engine::Internal {

class ColorTransformCache;
class ThreadPool;

// What a running engine owns: its configuration, its worker threads and its colour-management
// context with the transforms built in it. Renders hold a reference for their whole run, so
// finalising the engine never pulls the pool from under a render.
class EngineState {
public:
    explicit EngineState(const Configuration& configuration);
    ~EngineState();
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    ThreadPool& pool() { return *m_pool; }
    ColorTransformCache& transforms() { return *m_transforms; }

private:
    Configuration m_configuration;
    cmsContext m_lcms;
    std::unique_ptr<ColorTransformCache> m_transforms;
    std::unique_ptr<ThreadPool> m_pool;
};

// The running engine, or null.
std::shared_ptr<EngineState> runningEngine();

}  // namespace Qel::Engine::Internal
