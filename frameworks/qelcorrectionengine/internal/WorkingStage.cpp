#include "qelcorrectionengine/internal/WorkingStage.h"

#include <algorithm>

#include "qelcorrectionengine/internal/Blur.h"
#include "qelcorrectionengine/internal/ColumnBlur.h"

namespace Qel::Engine::Internal {

namespace {

// The part `keep` of a band, planes or colours, as views of the same memory.
WorkingBand cut(const WorkingBand& band, const Box& keep) {
    WorkingBand part = band;
    part.pixels = band.row(keep.y) + static_cast<std::size_t>(keep.x) * 3;
    part.region = {band.region.x + keep.x, band.region.y + keep.y, keep.w, keep.h};
    return part;
}

BandPlanes cut(const BandPlanes& planes, const Box& keep) {
    BandPlanes part = planes;
    for (float*& p : part.planes)
        if (p)
            p +=
                static_cast<std::size_t>(keep.y) * planes.stride + static_cast<std::size_t>(keep.x);
    return part;
}

// Scratch of one block, reused by the thread that renders it.
struct StageScratch {
    std::vector<float> input;
    std::vector<float> planes;
    std::vector<float> blurred;
};

BandPlanes planesIn(std::vector<float>& storage, int count, const Box& region) {
    const std::size_t pixels =
        static_cast<std::size_t>(region.w) * static_cast<std::size_t>(region.h);
    storage.resize(pixels * static_cast<std::size_t>(count));
    BandPlanes planes;
    planes.stride = static_cast<std::size_t>(region.w);
    for (int k = 0; k < count; ++k)
        planes.planes[static_cast<std::size_t>(k)] =
            storage.data() + pixels * static_cast<std::size_t>(k);
    return planes;
}

}  // namespace

int WorkingStage::apron(unsigned scale) const {
    // A column a wide blur fills by a line lies within a step of the columns it is filled from,
    // whose blurs reach further: they too see only pixels of the image, never the apron's edge.
    int reach = 0;
    for (const PlaneBlur& blur : blurs(scale))
        reach = std::max(reach, blurReach(blur.sigma) + columnStep(blur.sigma));
    return reach;
}

void runStagesOnBlock(const StageList& stages, WorkingBand& block, const Box& keep) {
    thread_local StageScratch scratch;
    const Box whole{0, 0, block.region.w, block.region.h};
    for (std::size_t s = 0; s < stages.size(); ++s) {
        const WorkingStage& stage = *stages[s];
        WorkingBand input = block;
        if (stage.needsInput()) {
            scratch.input.resize(static_cast<std::size_t>(block.region.w) * 3 *
                                 static_cast<std::size_t>(block.region.h));
            input.pixels = scratch.input.data();
            input.stride = static_cast<std::size_t>(block.region.w) * 3;
            for (int32_t j = 0; j < block.region.h; ++j)
                std::copy(block.row(j), block.row(j) + input.stride, input.row(j));
        }
        const BandPlanes planes = planesIn(scratch.planes, stage.planeCount(), block.region);
        stage.prepare(block, planes);

        const std::vector<PlaneBlur> blurs = stage.blurs(block.scale);
        const BandPlanes blurred =
            planesIn(scratch.blurred, static_cast<int>(blurs.size()), block.region);
        const std::size_t pixels = planes.stride * static_cast<std::size_t>(block.region.h);
        for (std::size_t b = 0; b < blurs.size(); ++b) {
            const float* from = planes.planes[static_cast<std::size_t>(blurs[b].plane)];
            std::copy(from, from + pixels, blurred.planes[b]);
            gaussianBlur(blurred.planes[b], block.region.w, block.region.h, blurs[b].sigma);
        }

        // Earlier stages finish the whole block: the next stage reads all of it.
        const Box part = s + 1 == stages.size() ? keep : whole;
        WorkingBand finished = cut(block, part);
        const WorkingBand finishedInput = cut(input, part);
        stage.finish(finished, cut(planes, part), cut(blurred, part),
                     stage.needsInput() ? &finishedInput : nullptr);
    }
}

}  // namespace Qel::Engine::Internal
