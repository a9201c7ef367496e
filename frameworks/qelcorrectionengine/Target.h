#pragma once

#include <memory>

#include "qelcorrectionengine/CorrectionMode.h"
#include "qelframework/Dictionary.h"
#include "qelframework/Geometry.h"

namespace Qel {

class Filter;
class ICoordConverter;
class Image;
class PixelData;
class Progress;

namespace Engine::Internal {
struct AgentSource;
}

// Renders the agent's image with one parameter tree. Sizes and rectangles are in output
// pixels: the input turned by "OutputRotation" (preview targets only). A scale s is a power-of-
// two exponent: each side is divided by 2^s and rounded up. Every method may be called from
// any thread while another runs; renders of one target may also overlap.
//
// Every compute call needs a buffer of exactly the size its size call gives, three interleaved
// samples of 8 or 16 bits, and fails otherwise. A call given a progress brings it to 1.0
// before it returns, whether it succeeded, failed or was cancelled.
class Target {
public:
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // Keeps a copy of the keys the target's filter passes; values it cannot use are ignored.
    bool SetParameters(const Dictionary& parameters);
    Dictionary GetParameters() const;  // the copy last set

    // Builds what a render at `scale` reads, so that the first render does not pay for it.
    bool EnsurePrepared(unsigned scale);

    bool ComputeOutputSize(Size& size);
    bool ComputeScaledOutputSize(unsigned scale, Size& size);
    // The pixels at `scale` that cover `area` (full-size output pixels), clipped to the image;
    // false when nothing is left.
    bool ComputeScaledDownOutputRect(unsigned scale, const Rect& area, Rect& scaled);

    bool ComputeScaledOutputImage(unsigned scale, PixelData& out, Progress* progress);
    // `out` has the size of the rectangle ComputeScaledDownOutputRect gives for `area`.
    bool ComputeScaledOutputSubImage(unsigned scale, const Rect& area, PixelData& out,
                                     Progress* progress);
    // Full size; `out` has the size of `area`. An area that sticks out of the image is moved
    // back inside; one wholly outside or larger than the image fails.
    bool ComputeOutputSubImage(const Rect& area, PixelData& out, Progress* progress);
    bool ComputeOutputImage(PixelData& out, Progress* progress);

    // The output at `scale` as an image whose pixels are rendered band by band each time it is
    // saved, so that they are never held whole: the way to write a full-size result without a
    // full-size buffer. It keeps what the render reads (the agent's image and scaled copies, the
    // parameters held now), so it outlives the target and the agent. `sampleType` is kSample8
    // or kSample16. A new image (+1), or null when the engine is not running or the sample type
    // is neither.
    Image* CreateScaledOutputImage(unsigned scale, int sampleType);

    // "OutputWidth", "OutputHeight" (at `scale`), "FullOutputWidth", "FullOutputHeight",
    // "InputWidth", "InputHeight", "OutputRotation", "Scale", and "HistogramData" when the last
    // render ran with "HistogramActive".
    Dictionary GetOutputParams(unsigned scale, bool final) const;

    // A converter between "OutputImage" and "InputImage" for the geometry in `outputParams`.
    // The target holds one reference; retain it to keep it beyond the target's life.
    // Null when the parameters lack the input size.
    const ICoordConverter* GetCoordConverterFromOutputParams(const Dictionary& outputParams) const;

private:
    friend class Agent;
    struct Impl;
    Target(std::shared_ptr<Engine::Internal::AgentSource> source, CorrectionMode mode,
           const Filter& filter);

    std::unique_ptr<Impl> m_impl;
};

}  // namespace Qel
