#pragma once

#include <memory>

#include "qelcorrectionengine/internal/BandRenderer.h"
#include "qelframework/PixelSource.h"

namespace Qel::Engine::Internal {

struct AgentSource;
class ColorTransform;

// A target's output as a pixel source: every pass renders it anew, band by band on the engine's
// pool, while the reader takes the bands in order; only a few bands are ever held. It keeps the
// agent's source (image and scaled copies), the chain and the transform it renders with, so it
// lives on after the target and the agent.
class BandedOutput : public PixelSource {
public:
    // `job` without pyramid, stages and histogram; they come from the other arguments.
    BandedOutput(std::shared_ptr<AgentSource> source, std::shared_ptr<const StageList> stages,
                 std::shared_ptr<const ColorTransform> transform, const RenderJob& job);

    int Width() const override { return m_job.outputBox.w; }
    int Height() const override { return m_job.outputBox.h; }
    int GetSampleType() const override;
    std::unique_ptr<RowReader> Read() const override;

private:
    std::shared_ptr<AgentSource> m_source;
    std::shared_ptr<const StageList> m_stages;
    std::shared_ptr<const ColorTransform> m_transform;
    RenderJob m_job;
};

}  // namespace Qel::Engine::Internal
