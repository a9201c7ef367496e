/*
 * Carries out the engine's requests: previews, preset thumbnails, the full-size result and single
 * colour reads. A rendering task gives its parameters to a target, renders into a new buffer or
 * creates an image, and posts a ProcessingResults through the engine. Previews and the full-size
 * result are also stored in the image container, while a thumbnail travels only in its posted
 * result. The engine's targets are shared and keep their parameters between tasks, so a render
 * sets them before it asks for sizes or pixels. A colour read sets none and sees the target as it
 * was left.
 */
#include "logic/ProcessingTasks.h"

#include <fmt/ostream.h>
#include <spdlog/spdlog.h>

#include <ostream>

#include "logic/ImageLoading.h"
#include "logic/JsonPath.h"
#include "logic/ProcessingEngine.h"
#include "logic/RelativeProgress.h"
#include "logic/ValueJson.h"
#include "qelcorrectionengine/Target.h"

namespace kav::plugin::logic {

namespace {

const char* const kResultTargetName = "ResultImageTarget";
constexpr int kControlPointSquare = 3;
// The remaining tenth is filled by progress->Complete() in run(), which is reached only after a
// successful render.
constexpr double kPreviewRenderShare = 0.9;

// Previews and thumbnails are 8-bit interleaved RGB. A render takes a new buffer instead of
// reusing the published one, which a receiver may still be reading.
std::shared_ptr<Qel::PixelData> newBuffer(int width, int height) {
    return std::make_shared<Qel::PixelData>(Qel::kSample8, Qel::kLayoutRGBInterleaved, width,
                                            height, "");
}

// A centre coordinate as a float; any kind but a number or a boolean ends the
// whole walk over the control points.
float coordinateOf(const nlohmann::json& value) {
    // Booleans need their own branch because is_number() is false for them: true counts as 1.0 and
    // false as 0.0 instead of throwing below.
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0F : 0.0F;
    }
    if (!value.is_number()) {
        throw std::invalid_argument("control-point centre is not a number");
    }
    return value.get<float>();
}

}  // namespace

GeneralProcessingTask::GeneralProcessingTask(const RequestParams& params,
                                             Qel::Dictionary parameters,
                                             const std::shared_ptr<Qel::Progress>& progress,
                                             ProcessingEngine& engine,
                                             ImageContainer& imageContainer,
                                             const std::shared_ptr<CoordinateConverter>& converter)
    : IRunnable(params, progress),
      m_parameters(std::move(parameters)),
      m_engine(engine),
      m_imageContainer(imageContainer),
      m_converter(converter) {}

void GeneralProcessingTask::run() {
    Qel::Target* target = m_engine.getTarget(params.target);
    // A render that cannot start cancels its progress, so that a waiter is released.
    if (target == nullptr) {
        progress->Cancel();
        return;
    }
    // This has to come before the size calculation and the render, since the target may still hold
    // the parameters of an earlier task.
    if (!target->SetParameters(m_parameters)) {
        spdlog::error("Can't set parameters in engine!");
        progress->Cancel();
        return;
    }
    Qel::Size scaledSize;
    // The size is used only for a whole-image render, but a failure here also stops the render of
    // an area.
    if (!target->ComputeScaledOutputSize(params.scale, scaledSize)) {
        spdlog::error("Failed to calculate scaled size!");
        progress->Cancel();
        return;
    }
    std::shared_ptr<Qel::PixelData> pixels;
    bool rendered = false;
    {
        // The engine completes the progress it renders under even when the render fails: it
        // gets a share of the task's, which only a render that succeeded completes.
        RelativeProgress renderProgress(progress, kPreviewRenderShare);
        // An area without width or height stands for the whole image: 0 x 50 renders everything,
        // 200 x 50 only that part.
        if (params.area.w <= 0 || params.area.h <= 0) {
            pixels = newBuffer(scaledSize.width, scaledSize.height);
            rendered = target->ComputeScaledOutputImage(params.scale, *pixels, &renderProgress);
        } else {
            Qel::Rect scaledRect;
            // The buffer is sized by the scaled-down rectangle, while the render call below takes
            // the unscaled area together with the scale. Mixing the two up would give a buffer
            // that does not fit the pixels.
            if (!target->ComputeScaledDownOutputRect(params.scale, params.area, scaledRect)) {
                spdlog::error("ComputeScaledDownOutputRect error!");
                progress->Cancel();
                return;
            }
            pixels = newBuffer(scaledRect.w, scaledRect.h);
            rendered = target->ComputeScaledOutputSubImage(params.scale, params.area, *pixels,
                                                           &renderProgress);
        }
    }
    if (!rendered) {
        // A render stopped by its cancellation (a newer request or a new image took its place)
        // is expected; only one that failed by itself is an error.
        if (isCancelled()) {
            spdlog::debug("Render cancelled for task {}", fmt::streamed(*this));
        } else {
            spdlog::error("Can't process scaled for task {}", fmt::streamed(*this));
        }
        progress->Cancel();
        return;
    }
    progress->Complete();
    m_imageContainer.setPixelData(params.type, pixels);

    ProcessingResults results;
    results.type = params.type;
    results.pixels = pixels;
    // Both calls fill the result before it is posted, so the receiver gets the picture, the
    // colours and the histogram together.
    if (params.target == ProcessingTargets::Output) {
        fillControlPointColors(*target, results);
        fillHistogram(results);
    }
    m_engine.postToUserContext(results);
}

// Finds the control points in the JSON form of the task's own parameters, moves their centres from
// input to output space, and reads the colours from the target that has just been rendered. It
// must therefore run while that target still holds this task's parameters.
void GeneralProcessingTask::fillControlPointColors(Qel::Target& target,
                                                   ProcessingResults& results) const {
    // The squares of every centre first, so that those on one spot are rendered once.
    std::vector<std::pair<int, Qel::Rect>> squares;
    nlohmann::json tree = nlohmann::json::parse(kav::ValueToJson(m_parameters));
    kav::execForEachCpCenter(tree, [&](int id, nlohmann::json& center) {
        float x = coordinateOf(center.at(0));
        float y = coordinateOf(center.at(1));
        // Both converter calls rewrite x and y in place, first into output image space and then
        // into the pixel coordinates the square needs. A centre that fails either step gets no
        // square, and so no colour.
        if (!m_converter->convertCoord("InputImage", "OutputImage", x, y, true)) {
            spdlog::error("Can not convert CP coordinates to output image space to receive color!");
            return false;
        }
        if (!m_converter->denormalizeCoords("OutputImage", x, y)) {
            spdlog::error("Can not denormilize coordinates to receive color for CP!");
            return false;
        }
        // The cast drops the fraction, and the centre becomes the square's top-left corner, not
        // its middle: (120.8, 64.2) gives columns 120 to 122 and rows 64 to 66.
        squares.emplace_back(id, Qel::Rect{static_cast<int32_t>(x), static_cast<int32_t>(y),
                                           kControlPointSquare, kControlPointSquare});
        return true;
    });
    std::vector<Qel::Rect> areas;
    areas.reserve(squares.size());
    for (const auto& square : squares) areas.push_back(square.second);
    // The loop below pairs found[i] with squares[i], so the areas must stay in the order of the
    // squares, with none left out.
    const std::vector<std::optional<Qel::Color>> found = getColorsFromTarget(target, areas);
    // A centre without a colour ends its entry's list: the entry's later centres (those of the
    // same identifier that follow it) are left out.
    std::vector<std::pair<int, Qel::Color>> colors;
    bool skipping = false;
    int failedId = 0;
    // The skip covers only neighbours with the same identifier. With identifiers 1, 1, 1, 2 and no
    // colour for the second square, the first is kept, the third is skipped without a look at its
    // colour, and the fourth ends the skip and is judged on its own.
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const int id = squares[i].first;
        if (skipping && failedId == id) continue;
        skipping = !found[i];
        if (skipping) {
            failedId = id;
            continue;
        }
        colors.emplace_back(id, *found[i]);
    }
    // Set even when the list is empty, so an output render without control points still differs
    // from a render of another target, where the optional has no value.
    results.controlPointColors = std::move(colors);
}

// Renders a small picture on a target of its own, so the output target keeps its parameters. The
// task's progress is already complete by now: a failure here only leaves the options empty, and
// the preview is still posted.
void GeneralProcessingTask::fillHistogram(ProcessingResults& results) const {
    Qel::Target* histogram = m_engine.getTarget(ProcessingTargets::Histogram);
    if (histogram == nullptr) {
        return;
    }
    Qel::Dictionary parameters = m_parameters;
    parameters.SetValueForKey("HistogramActive", Qel::Value(true));
    if (!histogram->SetParameters(parameters)) {
        spdlog::error("Can't set parameters in engine!");
        return;
    }
    // The factor comes from the container, not from params.scale, so the scale of the preview does
    // not decide how finely the histogram is sampled.
    const auto scale = static_cast<unsigned>(m_imageContainer.getLowResScale());
    spdlog::trace("low res factor for histogram calculation is {}", scale);
    Qel::Size size;
    if (!histogram->ComputeScaledOutputSize(scale, size)) {
        spdlog::error("Could not calculate output image scaled size");
        return;
    }
    const std::shared_ptr<Qel::PixelData> pixels = newBuffer(size.width, size.height);
    if (!histogram->ComputeScaledOutputImage(scale, *pixels, nullptr)) {
        spdlog::error("Could not calculate output image for the low-res histogram");
        return;
    }
    m_imageContainer.setPixelData(ImageType::Histogram, pixels);
    // Read only after the render above has succeeded, and with the same scale, so that the data
    // belongs to the picture just computed.
    results.options =
        histogram->GetOutputParams(scale, false).GetValueForKey("HistogramData").AsDictionary();
}

void GeneralProcessingTask::toString(std::ostream& out) const {
    out << "GeneralProcessingTask [ " << params << " ]";
}

TemporaryImageProcessingTask::TemporaryImageProcessingTask(
    const RequestParams& params, Qel::Dictionary parameters,
    const std::shared_ptr<Qel::Progress>& progress, ProcessingEngine& engine)
    : IRunnable(params, progress), m_parameters(std::move(parameters)), m_engine(engine) {}

void TemporaryImageProcessingTask::run() {
    if (m_engine.getAgent() == nullptr) {
        spdlog::error("Failed to acquire Agent when calculating {}", fmt::streamed(*this));
        return;
    }
    Qel::Target* target = m_engine.getTarget(ProcessingTargets::Temporary);
    if (target == nullptr) {
        spdlog::error("Failed to acquire Target when calculating {}", fmt::streamed(*this));
        return;
    }
    if (!target->SetParameters(m_parameters)) {
        spdlog::error("failed to set parameters for {}", fmt::streamed(*this));
        return;
    }
    // No size is computed here: the buffer takes params.size, so whoever makes the request must
    // give a size that fits params.scale.
    const auto pixels = newBuffer(params.size.width, params.size.height);
    if (!target->ComputeScaledOutputImage(params.scale, *pixels, progress.get())) {
        spdlog::warn("Failed to complete ComputeScaledOutputImage for task {}!",
                     fmt::streamed(*this));
        return;
    }
    ProcessingResults results;
    results.type = params.type;
    results.pixels = pixels;
    // Thumbnails share one image type, so this identifier is what tells the receiver which preset
    // the pixels belong to.
    results.id = params.customID;
    // A cancellation can arrive after the render has finished; the thumbnail is then dropped
    // instead of being shown late.
    if (!isCancelled()) {
        m_engine.postToUserContext(results);
    }
}

void TemporaryImageProcessingTask::toString(std::ostream& out) const {
    out << "TemporaryImageProcessingTask [ " << params << " ]";
}

ResultProcessingTask::ResultProcessingTask(const RequestParams& params, Qel::Dictionary parameters,
                                           const std::shared_ptr<Qel::Progress>& progress,
                                           ProcessingEngine& engine, ImageContainer& imageContainer)
    : IRunnable(params, progress),
      m_parameters(std::move(parameters)),
      m_engine(engine),
      m_imageContainer(imageContainer) {}

// The stored result is emptied before the progress is cancelled, so that a waiter released by the
// cancellation can't pick up an earlier image.
void ResultProcessingTask::fail() {
    m_imageContainer.setResultImage(common::createQelImagePtr(nullptr));
    progress->Cancel();
}

void ResultProcessingTask::run() {
    Qel::Agent* agent = m_engine.getAgent();
    if (agent == nullptr) {
        spdlog::error("Failed to acquire Agent when calculating {}", fmt::streamed(*this));
        fail();
        return;
    }
    // The full-size render gets a target of its own for the length of this task, so the preview
    // targets keep their parameters.
    Qel::Target* target = agent->AddTarget(kResultTargetName, Qel::kCorrectionModeFullSize,
                                           m_parameters, fullSizeResultFilter());
    if (target == nullptr) {
        spdlog::error("Failed to acquire Target when calculating {}", fmt::streamed(*this));
        fail();
        return;
    }
    // The result is rendered band by band into the file when it is saved; here it gets what
    // the render reads: the statistics, the chain and the parameters as they are now.
    const Qel::Image* input = m_imageContainer.getInputImage();
    // Without an input image the result is null and takes the failure path below. The result uses
    // the sample type of the input, unlike the previews, which are always 8-bit.
    common::ImagePtr result = common::createQelImagePtr(
        input ? target->CreateScaledOutputImage(0, input->GetSampleType()) : nullptr);
    // Comes before the check of the result, so the target is removed whether or not an image was
    // created.
    agent->RemoveTarget(kResultTargetName);
    if (!result) {
        spdlog::error("results failed");
        fail();
        return;
    }
    m_imageContainer.setResultImage(std::move(result));
    ProcessingResults results;
    results.type = params.type;
    m_engine.postToUserContext(results);
    // The progress is completed last, so a waiter it releases finds the new result already stored.
    progress->AddCurrentProgress(1.0);
}

void ResultProcessingTask::toString(std::ostream& out) const {
    out << "ResultProcessingTask [" << params << "]";
}

GetColorTask::GetColorTask(const RequestParams& params, ProcessingEngine& engine,
                           const std::function<void(Qel::Color)>& callback)
    : IRunnable(params, nullptr), m_engine(engine), m_callback(callback) {}

// The task has no progress to cancel, so a failure is only logged and the callback is not called.
void GetColorTask::run() {
    Qel::Target* target = m_engine.getTarget(params.target);
    if (target == nullptr) {
        spdlog::error("Failed to receive color: unable to get target!");
        return;
    }
    const auto color = getColorFromTarget(target, params.area);
    if (!color) {
        spdlog::error("Failed to receive color!");
        return;
    }
    // The callback and the colour are copied into the posted function, which therefore doesn't
    // depend on this task still existing when the context runs it.
    m_engine.getUserContext().post([callback = m_callback, value = *color] { callback(value); });
}

void GetColorTask::toString(std::ostream& out) const { out << "GetColorTask "; }

// With this filter a full-size render can be given the same parameters as the output preview, and
// callers need not strip the display keys themselves.
Qel::SimpleFilter fullSizeResultFilter() {
    return Qel::SimpleFilter({"OutputICCProfile", "HistogramActive", "ClippingHighlightActive",
                              "ClippingShadowActive", "OutputRotation", "RasterizationMaskArray"});
}

}  // namespace kav::plugin::logic
