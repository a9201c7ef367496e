#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "qelcorrectionengine/internal/Geometry.h"

namespace Qel::Engine::Internal {

// A block of working pixels: interleaved RGB floats in 0..1, in the source's own encoding.
// `region` is where the block lies in the input at the render's scale, so a stage can always
// find the full-resolution input position of a pixel: pixel (i, j) of the block covers input
// pixels from ((region.x + i) << scale, (region.y + j) << scale).
struct WorkingBand {
    float* pixels = nullptr;
    std::size_t stride = 0;  // floats from one row to the next
    Box region;
    unsigned scale = 0;
    Extent levelSize;  // the whole input at this scale
    Extent inputSize;  // the whole input at full resolution

    float* row(int32_t j) const { return pixels + static_cast<std::size_t>(j) * stride; }
};

// Float planes beside a band, one value per pixel each, with the band's region; rows `stride`
// floats apart.
struct BandPlanes {
    static constexpr int kMaxPlanes = 2;
    std::array<float*, kMaxPlanes> planes{};
    std::size_t stride = 0;

    float* row(int plane, int32_t j) const {
        return planes[static_cast<std::size_t>(plane)] + static_cast<std::size_t>(j) * stride;
    }
};

// A Gaussian blur the second pass reads: of which plane, and how wide at a scale.
struct PlaneBlur {
    int plane = 0;
    float sigma = 0.0f;
};

// One step of the correction chain, in two passes over every pixel with blurs in between:
//   prepare: changes the colours and writes the stage's planes, pixel by pixel;
//   the renderer blurs planes as `blurs` asks;
//   finish:  reads the colours prepare left, the planes and their blurs, and writes the final
//            colours, pixel by pixel.
// Only the blurs look at neighbouring pixels, so a renderer may run the passes on different
// blocks of rows, as long as every pixel's blurs see all pixels within their reach.
class WorkingStage {
public:
    virtual ~WorkingStage() = default;

    // How many planes prepare writes (at most BandPlanes::kMaxPlanes).
    virtual int planeCount() const { return 0; }
    // The blurs finish reads, in the order finish receives them.
    virtual std::vector<PlaneBlur> blurs(unsigned) const { return {}; }
    // Whether finish needs the colours prepare started from (control points weigh pixels by
    // their colour).
    virtual bool needsInput() const { return false; }

    virtual void prepare(WorkingBand& band, const BandPlanes& planes) const = 0;
    // `input` has the band's region and holds the colours prepare started from when needsInput
    // says so; it is null otherwise.
    virtual void finish(WorkingBand& band, const BandPlanes& planes, const BandPlanes& blurred,
                        const WorkingBand* input) const = 0;

    // How far around a pixel its result depends on others at `scale`: the widest blur's reach
    // plus its column step (see columnStep; one for a narrow blur), 0 for a stage that works
    // pixel by pixel.
    int apron(unsigned scale) const;
};

// The chain a target runs, in order; shared read-only by the renders that use it.
using StageList = std::vector<std::unique_ptr<WorkingStage>>;

// Runs the chain on one block: every stage on all of it, except that the last stage finishes
// only the part `keep` (in block coordinates) that the caller keeps.
void runStagesOnBlock(const StageList& stages, WorkingBand& block, const Box& keep);

}  // namespace Qel::Engine::Internal
