#pragma once

#include <functional>

#include "qelcorrectionengine/internal/BandRenderer.h"

namespace Qel::Engine::Internal {

// Renders a job in blocks of input rows and columns, each read with the stages' apron around
// it, run through the whole chain on its own and kept without the apron: any turn and any
// chain, at the price of preparing the apron once more for every block it borders. Blocks run
// in parallel on the pool; `poll` as for renderBands.
bool renderBlocks(const RenderJob& job, const OutputBuffer& out, ThreadPool* pool,
                  const std::function<bool(double)>& poll);

// About the memory renderBlocks holds for the job when `threads` render blocks at once, besides
// the source and the output.
std::size_t blockWorkingBytes(const RenderJob& job, unsigned threads);

}  // namespace Qel::Engine::Internal
