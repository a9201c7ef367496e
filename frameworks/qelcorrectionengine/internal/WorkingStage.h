#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "qelcorrectionengine/internal/Geometry.h"

namespace Qel::Engine::Internal {

// A block of working pixels: interleaved RGB floats in 0..1, in the source's own encoding.
// `region` is where the block lies in the input at the render's scale, apron included, so a
// stage can always find the full-resolution input position of a pixel:
// pixel (i, j) of the block covers input pixels from ((region.x + i) << scale, (region.y + j) <<
// scale).
struct WorkingBand {
    float* pixels = nullptr;
    std::size_t stride = 0;  // floats from one row to the next
    Box region;
    unsigned scale = 0;
    Extent levelSize;  // the whole input at this scale
    Extent inputSize;  // the whole input at full resolution
};

// One step of the correction chain. Stages run in order on every block; a stage that looks at
// neighbouring pixels asks for an apron, and the renderer reads the block that much larger
// (clipped to the image) and keeps only its inner part.
class WorkingStage {
public:
    virtual ~WorkingStage() = default;
    virtual int apron(unsigned scale) const = 0;
    virtual void process(WorkingBand& band) const = 0;
};

// The chain a target runs, in order; shared read-only by the renders that use it.
using StageList = std::vector<std::unique_ptr<WorkingStage>>;

}  // namespace Qel::Engine::Internal
