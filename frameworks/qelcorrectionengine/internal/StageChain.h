#pragma once

// Builds the correction chain of a parameter tree: the prepared statistics and control points
// first, then Palvex when "PalvexActive" and Quillon when "QuillonActive" is true. A preview
// tree with a non-empty "RasterizationMaskArray" shows the masks of the listed points instead.

#include <memory>

#include "qelcorrectionengine/CorrectionMode.h"
#include "qelcorrectionengine/internal/WorkingStage.h"
#include "qelframework/Dictionary.h"

namespace Qel::Engine::Internal {

struct AgentSource;
class ThreadPool;

std::shared_ptr<const StageList> buildStageChain(const Dictionary& tree, CorrectionMode mode,
                                                 AgentSource& source, ThreadPool* pool);

}  // namespace Qel::Engine::Internal
