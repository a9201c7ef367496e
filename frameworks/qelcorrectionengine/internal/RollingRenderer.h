#pragma once

#include <functional>

#include "qelcorrectionengine/internal/BandRenderer.h"

namespace Qel::Engine::Internal {

// Whether renderRolling can do the job: the output is not turned and at most one stage runs.
bool canRoll(const RenderJob& job);

// Renders the job from the top in chunks of rows that span the output box and the apron beside
// it. Each row is prepared; the blurs of its planes run down the columns as further rows arrive
// (ColumnBlur), and a chunk is finished as soon as the blurs around it are complete. It holds the
// stage's apron and a few chunks of rows, however tall the output; where the rows between a
// chunk's preparation and its finish would take too much memory (a wide image), the finish
// prepares its rows again instead, from a second pass over a source read in passes. Prepare
// pieces of one chunk and finish pieces of an earlier one run together on the pool; rows go to
// `sink` in order. `poll` as for renderBands.
bool renderRolling(const RenderJob& job, RowSink& sink, ThreadPool* pool,
                   const std::function<bool(double)>& poll);

// The memory renderRolling holds for the job, besides the source and the rows it hands over.
std::size_t rollingWorkingBytes(const RenderJob& job);

}  // namespace Qel::Engine::Internal
