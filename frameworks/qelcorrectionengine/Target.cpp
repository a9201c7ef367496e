/*
 * Turns a filtered parameter tree and the agent's source image into rendered pixels. SetParameters
 * replaces the tree and the display settings and drops the built stage chain; a render then takes
 * a snapshot of the settings, works out its output box, gets the chain and runs the bands on the
 * engine's thread pool. The histogram of a finished render is kept for GetOutputParams, whose
 * dictionary in turn yields a coordinate converter. One mutex guards what changes, and it is not
 * held while stages are built or pixels rendered. Rendering needs a running engine; size queries
 * do not.
 */
#include "qelcorrectionengine/Target.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>
#include <vector>

#include "qelcorrectionengine/Filter.h"
#include "qelcorrectionengine/internal/AgentSource.h"
#include "qelcorrectionengine/internal/BandRenderer.h"
#include "qelcorrectionengine/internal/BandedOutput.h"
#include "qelcorrectionengine/internal/ColorTransform.h"
#include "qelcorrectionengine/internal/DisplaySettings.h"
#include "qelcorrectionengine/internal/EngineState.h"
#include "qelcorrectionengine/internal/HistogramCounts.h"
#include "qelcorrectionengine/internal/LogModule.h"
#include "qelcorrectionengine/internal/ProgressScope.h"
#include "qelcorrectionengine/internal/RollingRenderer.h"
#include "qelcorrectionengine/internal/RotationCoordConverter.h"
#include "qelcorrectionengine/internal/StageChain.h"
#include "qelcorrectionengine/internal/WorkingStage.h"
#include "qelframework/ByteArray.h"
#include "qelframework/Image.h"
#include "qelframework/Logging.h"
#include "qelframework/PixelData.h"

namespace Qel {

using namespace Engine::Internal;

namespace {

constexpr std::streamsize kMaxProfileBytes = 64 << 20;

Box toBox(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
Rect toRect(const Box& b) { return {b.x, b.y, b.w, b.h}; }
Size toSize(const Extent& e) { return {e.width, e.height}; }

// The ICC bytes of the display profile at `path`; empty (sRGB) with a warning when the file
// cannot be read.
std::string readDisplayProfile(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in) {
        in.seekg(0, std::ios::end);
        const std::streamsize length = in.tellg();
        // A failed tellg gives -1, which this test rejects along with empty files and files above
        // 64 MiB. A short read drops what was read, so that no partial profile is used.
        if (length > 0 && length <= kMaxProfileBytes) {
            bytes.resize(static_cast<std::size_t>(length));
            in.seekg(0);
            in.read(bytes.data(), length);
            if (!in) bytes.clear();
        }
    }
    if (bytes.empty()) {
        Log(kLogModule, kLogWarning,
            "Cannot read the output colour profile \"%s\"; rendering for sRGB", path.c_str());
        return {};
    }
    // A file identical to the sRGB profile gives the same result as no path at all, so
    // displayTransform can compare profiles byte for byte.
    return bytes == srgbProfileBytes() ? std::string() : bytes;
}

// The render takes just a pointer and a row length from the buffer, so a size, layout or sample
// type that does not suit the box has to be refused here.
bool bufferFits(const PixelData& out, const Box& box) {
    const bool fits = !out.IsEmpty() && out.GetSampleLayout() == kLayoutRGBInterleaved &&
                      (out.GetSampleType() == kSample8 || out.GetSampleType() == kSample16) &&
                      out.Width() == box.w && out.Height() == box.h;
    if (!fits)
        Log(kLogModule, kLogError,
            "Render refused: the output buffer is %dx%d (sample type %d, layout %d) but the render "
            "needs %dx%d RGB pixels of 8 or 16 bits",
            out.Width(), out.Height(), out.GetSampleType(), out.GetSampleLayout(), box.w, box.h);
    return fits;
}

ByteArray binsAsBytes(const std::array<uint32_t, 256>& bins) {
    return ByteArray(bins.data(), bins.size() * sizeof(uint32_t));
}

Dictionary histogramDictionary(const HistogramCounts& counts) {
    Dictionary d;
    d.SetValueForKey("Peak", Value(static_cast<int32_t>(counts.peak())));
    d.SetValueForKey("Red", Value(binsAsBytes(counts.channel(HistogramCounts::kRed))));
    d.SetValueForKey("Green", Value(binsAsBytes(counts.channel(HistogramCounts::kGreen))));
    d.SetValueForKey("Blue", Value(binsAsBytes(counts.channel(HistogramCounts::kBlue))));
    d.SetValueForKey("Luminance", Value(binsAsBytes(counts.channel(HistogramCounts::kLuminance))));
    return d;
}

}  // namespace

// The constructor sets source, mode and filter once, and they are read without the lock. The
// shared pointer keeps the source alive even if the agent lets go of it.
struct Target::Impl {
    std::shared_ptr<AgentSource> source;
    CorrectionMode mode;
    std::unique_ptr<Filter> filter;

    mutable std::mutex mutex;  // guards everything below
    Dictionary parameters;
    DisplaySettings settings;
    Dictionary histogramData;                 // empty unless the last render counted one
    std::shared_ptr<const StageList> stages;  // built on first use after each parameter change
    uint64_t generation = 0;                  // counts parameter changes
    mutable std::vector<const RotationCoordConverter*> converters;  // one reference each

    ~Impl() {
        // These references keep the converters handed out by GetCoordConverterFromOutputParams
        // alive. A caller without a reference of its own must stop using a converter before the
        // target is destroyed.
        for (const auto* c : converters) c->Release();
    }

    DisplaySettings currentSettings() const {
        std::lock_guard<std::mutex> lock(mutex);
        return settings;
    }

    // The chain of the parameters held now. Built outside the lock (it reads the source's
    // statistics level), and kept only when no newer parameters arrived meanwhile.
    std::shared_ptr<const StageList> currentStages(ThreadPool* pool) {
        Dictionary tree;
        uint64_t builtFor = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stages) return stages;
            tree = parameters;
            builtFor = generation;
        }
        std::shared_ptr<const StageList> chain = buildStageChain(tree, mode, *source, pool);
        std::lock_guard<std::mutex> lock(mutex);
        // If SetParameters ran during the build, generation went from, say, 3 to 4: the chain
        // still serves this caller but is not stored, or later renders would use stages of
        // outdated parameters. Two threads may build at the same time; the later one then replaces
        // the stored chain.
        if (generation == builtFor) stages = chain;
        return chain;
    }

    // Turned first and scaled afterwards, so the result is the size of the image as shown; scale 0
    // is full size.
    Extent outputExtent(const DisplaySettings& s, unsigned scale) const {
        return scaledExtent(rotatedExtent(source->inputSize, s.rotation), scale);
    }

    // The colour transform a render with settings `s` writes through, or null.
    std::shared_ptr<const ColorTransform> displayTransform(const DisplaySettings& s,
                                                           EngineState& engine,
                                                           bool sixteenBit) const {
        // Null means that pixels are written without conversion: when none is wanted, when both
        // profiles are the same bytes, or when the transform cannot be made. The last case just
        // warns, so an unusable profile does not stop a render.
        if (!s.convertForDisplay) return nullptr;
        const std::string destination = readDisplayProfile(s.outputProfilePath);
        if (destination == source->profile) return nullptr;
        std::string error;
        std::shared_ptr<const ColorTransform> transform =
            engine.transforms().get(source->profile, destination, sixteenBit, error);
        if (!transform)
            Log(kLogModule, kLogWarning, "Rendering without colour conversion: %s", error.c_str());
        return transform;
    }

    // The level a render of the whole output at `scale` reads. Level 0 of a source read in
    // passes is not held for it: the render reads a pass of its own when it runs.
    void ensureLevelFor(unsigned scale, ThreadPool& pool) {
        if (scale > 0 || !source->pyramid.passes()) source->pyramid.ensureLevel(scale, &pool);
    }

    // Everything a render of `outputBox` at `scale` needs but its output and histogram.
    RenderJob jobFor(const DisplaySettings& s, unsigned scale, const Box& outputBox,
                     const StageList& chain, const ColorTransform* transform,
                     bool sixteenBit) const {
        // The job points at the pyramid, the chain and the transform without owning them. They
        // have to outlive the render: renderOrThrow holds them in shared pointers, and
        // CreateScaledOutputImage hands its own to BandedOutput.
        RenderJob job;
        job.pyramid = &source->pyramid;
        job.scale = scale;
        job.inputSize = source->inputSize;
        job.outputBox = outputBox;
        job.rotation = s.rotation;
        job.stages = &chain;
        job.encoding.sixteenBit = sixteenBit;
        job.encoding.transform = transform;
        job.encoding.markHighlights = s.markHighlights;
        job.encoding.markShadows = s.markShadows;
        return job;
    }

    // A render that runs out of memory fails like any other, with a message naming what it
    // rendered.
    bool render(const DisplaySettings& s, unsigned requestedScale, const Box& outputBox,
                PixelData& out, ProgressScope& progress) {
        // Both exceptions end here, so the Compute methods report them by returning false.
        try {
            return renderOrThrow(s, requestedScale, outputBox, out, progress);
        } catch (const std::bad_alloc&) {
            logOutOfMemory(outputBox, requestedScale);
            return false;
        } catch (const SourceUnreadable& error) {
            Log(kLogModule, kLogError, "Render failed: %s", error.what());
            return false;
        }
    }

    void logOutOfMemory(const Box& box, unsigned scale) const {
        Log(kLogModule, kLogError,
            "Render refused: not enough memory for %d x %d pixels at scale %u of the %d x %d "
            "photograph",
            box.w, box.h, scale, source->inputSize.width, source->inputSize.height);
    }

    bool renderOrThrow(const DisplaySettings& s, unsigned requestedScale, const Box& outputBox,
                       PixelData& out, ProgressScope& progress) {
        if (progress.cancelled()) return false;
        const unsigned scale = std::min(requestedScale, kMaxScale);  // sizes stop shrinking there
        // The local shared pointer keeps the engine state, and the pool reached through it, in
        // existence until the render returns.
        const std::shared_ptr<EngineState> engine = runningEngine();
        if (!engine) {
            Log(kLogModule, kLogError, "Render refused: the correction engine is not initialised");
            return false;
        }
        if (!bufferFits(out, outputBox)) return false;
        const bool sixteenBit = out.GetSampleType() == kSample16;
        // The whole output at full size, rolled down the image, reads a pass of its own from a
        // source read in passes, as the result saved to a file does. Any other render holds the
        // level it reads (level 0 too: a part of the output, the colour under a control point,
        // is read again and again), and holds it before the statistics are made from it.
        const Extent whole = outputExtent(s, scale);
        const bool mayReadAPass = scale == 0 && source->pyramid.passes() &&
                                  normalizedRotation(s.rotation) == 0 &&
                                  outputBox == Box{0, 0, whole.width, whole.height};
        if (!mayReadAPass) source->pyramid.ensureLevel(scale, &engine->pool());
        const std::shared_ptr<const ColorTransform> transform =
            displayTransform(s, *engine, sixteenBit);
        const std::shared_ptr<const StageList> chain = currentStages(&engine->pool());

        HistogramCounts counts;
        RenderJob job = jobFor(s, scale, outputBox, *chain, transform.get(), sixteenBit);
        // canRoll judges the finished job, which needs the chain, so the choice falls in two
        // steps. An unturned full-size render of the whole output skipped the first ensureLevel;
        // if it cannot roll after all, level 0 is made here.
        if (mayReadAPass && canRoll(job))
            job.passes = source->pyramid.passes();
        else
            source->pyramid.ensureLevel(scale, &engine->pool());
        job.histogram = s.histogram ? &counts : nullptr;
        const OutputBuffer buffer{static_cast<uint8_t*>(out.Buffer(0)), out.RowBytes(0)};
        // The callback reports progress and answers whether to go on. When renderBands returns
        // false, the method leaves before the histogram is stored, so the previous one stays.
        const bool done = renderBands(job, buffer, &engine->pool(), [&progress](double fraction) {
            progress.advance(fraction);
            return !progress.cancelled();
        });
        if (!done) {
            Log(kLogModule, kLogDebug, "Render cancelled");
            return false;
        }
        std::lock_guard<std::mutex> lock(mutex);
        // A finished render replaces the stored histogram, or clears it when the settings ask for
        // none. This also holds for renders of a part of the output.
        histogramData = s.histogram ? histogramDictionary(counts) : Dictionary();
        return true;
    }
};

// The filter is cloned, so the caller's need not outlive the call. Settings read from an empty
// dictionary let size queries work before the first SetParameters.
Target::Target(std::shared_ptr<AgentSource> source, CorrectionMode mode, const Filter& filter)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->source = std::move(source);
    m_impl->mode = mode;
    m_impl->filter = filter.Clone();
    m_impl->settings = readDisplaySettings(Dictionary(), mode);
}

Target::~Target() = default;

// The new tree replaces the old one entirely: a key left out does not keep its earlier value. The
// filter is asked about top-level keys alone, so what lies inside a passed key goes through with
// it.
bool Target::SetParameters(const Dictionary& parameters) {
    Dictionary filtered;
    parameters.Apply([&](const std::string& key, const Value& value) {
        if (m_impl->filter->Passes(key)) filtered.SetValueForKey(key, value);
        return true;
    });
    const DisplaySettings settings = readDisplaySettings(filtered, m_impl->mode);
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // These four change under one lock, so currentStages copies a tree together with its own
    // generation, and a build still running finds the number raised.
    m_impl->parameters = std::move(filtered);
    m_impl->settings = settings;
    m_impl->stages.reset();
    ++m_impl->generation;
    return true;
}

Dictionary Target::GetParameters() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->parameters;
}

// Does ahead of time what a render at this scale would need: the source level first, then the
// stage chain. Calling it is optional, but it shows an unreadable source or a lack of memory
// early.
bool Target::EnsurePrepared(unsigned scale) {
    const std::shared_ptr<EngineState> engine = runningEngine();
    if (!engine) {
        Log(kLogModule, kLogError,
            "Cannot prepare a target: the correction engine is not initialised");
        return false;
    }
    try {
        m_impl->ensureLevelFor(scale, engine->pool());
        m_impl->currentStages(&engine->pool());
    } catch (const std::bad_alloc&) {
        const Extent e = m_impl->outputExtent(m_impl->currentSettings(), scale);
        m_impl->logOutOfMemory({0, 0, e.width, e.height}, scale);
        return false;
    } catch (const SourceUnreadable& error) {
        Log(kLogModule, kLogError, "Cannot prepare a target: %s", error.what());
        return false;
    }
    return true;
}

bool Target::ComputeOutputSize(Size& size) { return ComputeScaledOutputSize(0, size); }

bool Target::ComputeScaledOutputSize(unsigned scale, Size& size) {
    size = toSize(m_impl->outputExtent(m_impl->currentSettings(), scale));
    return true;
}

// Uses the same calculation as ComputeScaledOutputSubImage, so a caller can size its buffer from
// the result, as long as the rotation does not change in between. When nothing of the area is
// left, it returns false and does not touch scaled.
bool Target::ComputeScaledDownOutputRect(unsigned scale, const Rect& area, Rect& scaled) {
    const Box box =
        scaleDownBox(toBox(area), scale, m_impl->outputExtent(m_impl->currentSettings(), scale));
    if (box.empty()) return false;
    scaled = toRect(box);
    return true;
}

bool Target::ComputeScaledOutputImage(unsigned scale, PixelData& out, Progress* progress) {
    ProgressScope scope(progress);
    // One snapshot gives both the box and the render, so a SetParameters that turns the image in
    // between cannot make them disagree.
    const DisplaySettings s = m_impl->currentSettings();
    const Extent e = m_impl->outputExtent(s, scale);
    return m_impl->render(s, scale, Box{0, 0, e.width, e.height}, out, scope);
}

bool Target::ComputeScaledOutputSubImage(unsigned scale, const Rect& area, PixelData& out,
                                         Progress* progress) {
    ProgressScope scope(progress);
    const DisplaySettings s = m_impl->currentSettings();
    const Box box = scaleDownBox(toBox(area), scale, m_impl->outputExtent(s, scale));
    if (box.empty()) {
        Log(kLogModule, kLogError,
            "Sub-image refused: the area (%d, %d, %dx%d) lies outside the image", area.x, area.y,
            area.w, area.h);
        return false;
    }
    return m_impl->render(s, scale, box, out, scope);
}

bool Target::ComputeOutputSubImage(const Rect& area, PixelData& out, Progress* progress) {
    ProgressScope scope(progress);
    const DisplaySettings s = m_impl->currentSettings();
    // The area is moved inside the image and not cut, which is why one larger than the image is
    // refused.
    const Box box = shiftInside(toBox(area), m_impl->outputExtent(s, 0));
    if (box.empty()) {
        Log(kLogModule, kLogError,
            "Sub-image refused: the area (%d, %d, %dx%d) is empty, outside the image or larger "
            "than it",
            area.x, area.y, area.w, area.h);
        return false;
    }
    return m_impl->render(s, 0, box, out, scope);
}

bool Target::ComputeOutputImage(PixelData& out, Progress* progress) {
    return ComputeScaledOutputImage(0, out, progress);
}

// No buffer is filled here: the job goes into a pixel source that the returned image draws from.
// Settings, transform and chain are fixed now, so a later SetParameters does not change them, and
// the target's histogram is left alone.
Image* Target::CreateScaledOutputImage(unsigned requestedScale, int sampleType) {
    if (sampleType != kSample8 && sampleType != kSample16) {
        Log(kLogModule, kLogError, "No output image: sample type %d is neither 8 nor 16 bits",
            sampleType);
        return nullptr;
    }
    const std::shared_ptr<EngineState> engine = runningEngine();
    if (!engine) {
        Log(kLogModule, kLogError, "No output image: the correction engine is not initialised");
        return nullptr;
    }
    const unsigned scale = std::min(requestedScale, kMaxScale);
    const DisplaySettings s = m_impl->currentSettings();
    const Extent e = m_impl->outputExtent(s, scale);
    const bool sixteenBit = sampleType == kSample16;
    m_impl->ensureLevelFor(scale, engine->pool());
    std::shared_ptr<const ColorTransform> transform =
        m_impl->displayTransform(s, *engine, sixteenBit);
    std::shared_ptr<const StageList> chain = m_impl->currentStages(&engine->pool());
    const RenderJob job =
        m_impl->jobFor(s, scale, Box{0, 0, e.width, e.height}, *chain, transform.get(), sixteenBit);
    // The job points at the objects behind chain and transform. Moving the shared pointers leaves
    // those objects in place, but the job has to be built first, because both variables are empty
    // after the move.
    return CreateImageFromPixelSource(std::make_shared<BandedOutput>(
        m_impl->source, std::move(chain), std::move(transform), job));
}

// The input size and rotation are included so that GetCoordConverterFromOutputParams can work from
// this dictionary alone.
Dictionary Target::GetOutputParams(unsigned scale, bool) const {
    const DisplaySettings s = m_impl->currentSettings();
    const Extent full = m_impl->outputExtent(s, 0);
    const Extent scaled = m_impl->outputExtent(s, scale);
    Dictionary params{
        {"OutputWidth", Value(scaled.width)},
        {"OutputHeight", Value(scaled.height)},
        {"FullOutputWidth", Value(full.width)},
        {"FullOutputHeight", Value(full.height)},
        {"InputWidth", Value(m_impl->source->inputSize.width)},
        {"InputHeight", Value(m_impl->source->inputSize.height)},
        {"OutputRotation", Value(static_cast<int32_t>(s.rotation))},
        {"Scale", Value(static_cast<int32_t>(std::min(scale, kMaxScale)))},
    };
    // Locked only now, because currentSettings takes the same mutex, which is not recursive;
    // locking earlier would deadlock.
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (m_impl->histogramData.Count())
        params.SetValueForKey("HistogramData", Value(m_impl->histogramData));
    return params;
}

// Works from the dictionary and not from the target's current state, so parameters saved before a
// rotation change still give the converter that fits them. A missing rotation counts as unturned,
// while a missing input size is refused.
const ICoordConverter* Target::GetCoordConverterFromOutputParams(
    const Dictionary& outputParams) const {
    bool okWidth = false, okHeight = false, okRotation = false;
    const Extent input{outputParams.GetValueForKey("InputWidth").AsInt(&okWidth),
                       outputParams.GetValueForKey("InputHeight").AsInt(&okHeight)};
    const int rotation = outputParams.GetValueForKey("OutputRotation").AsInt(&okRotation);
    if (!okWidth || !okHeight || input.width <= 0 || input.height <= 0) {
        Log(kLogModule, kLogError,
            "No coordinate converter: the output parameters lack the input size");
        return nullptr;
    }
    const int turn = okRotation ? normalizedRotation(rotation) : 0;
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Repeated calls with the same size and turn return the same pointer, so the list grows only
    // with new combinations.
    for (const auto* c : m_impl->converters)
        if (c->input() == input && c->rotation() == turn) return c;
    m_impl->converters.push_back(new RotationCoordConverter(input, turn));
    return m_impl->converters.back();
}

}  // namespace Qel
