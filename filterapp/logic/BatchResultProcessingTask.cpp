/*
 * Renders a list of image files with one parameter dictionary each and saves every result over its
 * own file. run() pairs paths and dictionaries by index and gives each pair to saveImageQuietly(),
 * which loads, renders and saves a single image and returns what went wrong. Failures are gathered
 * in a list that can be shared with the caller, and the batch moves on to the next file. The
 * shared progress advances by an equal share per file.
 */
#include "logic/BatchResultProcessingTask.h"

#include <spdlog/spdlog.h>

#include <ostream>
#include <stdexcept>

#include "logic/CoordinateConverter.h"
#include "logic/ExifRotation.h"
#include "logic/ImageContainer.h"
#include "logic/ImageLoading.h"
#include "logic/ProcessingTasks.h"
#include "logic/ResultSaving.h"
#include "logic/StepText.h"
#include "logic/ValueJson.h"
#include "qelcorrectionengine/Agent.h"
#include "qelframework/ImageOptions.h"

namespace kav::plugin::logic {

// Without a list from the caller the task makes its own, so run() can add failures without testing
// for null.
BatchResultProcessingTask::BatchResultProcessingTask(
    const RequestParams& params, const std::shared_ptr<Qel::Progress>& progress,
    const ImageContainer& imageContainer, const IImageContainer::SaveOptions& options,
    const std::vector<std::string>& paths, std::vector<Qel::Dictionary>&& parameters,
    const std::string& sourceName, const std::shared_ptr<std::vector<FailedSave>>& failedFiles,
    const std::string& stepText)
    : IRunnable(params, progress),
      m_imageContainer(imageContainer),
      m_paths(paths),
      m_parameters(std::move(parameters)),
      m_sourceName(sourceName),
      m_options(options),
      m_failedFiles(failedFiles ? failedFiles : std::make_shared<std::vector<FailedSave>>()),
      m_stepText(stepText) {}

void BatchResultProcessingTask::run() {
    const size_t count = m_paths.size();
    if (count != m_parameters.size()) {
        spdlog::error(
            "The number of open files is not equal to the number of dictionaries from history. "
            "Thus, the task was canceled.");
        // With unequal counts no pairing can be relied on, so nothing is rendered and every path
        // is listed as failed before the cancel.
        for (const std::string& path : m_paths) {
            m_failedFiles->push_back({path, {SaveFailure::Reason::NotRendered, {}, {}}});
        }
        progress->Cancel();
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        try {
            // Counts one step more than there are files and starts at the second: three files pass
            // 2, 3 and 4 with a total of 4. Each adds 1/4 to the progress, so this loop
            // contributes 3/4 and leaves one share to work outside it.
            progress->SetCurrentStep(formatStepText(m_stepText, i + 2, count + 1));
            const std::string& path = m_paths.at(i);
            const bool isTiff = Qel::GetFileFormatFromPath(path) == Qel::kFileFormatTIFF;
            const std::string sourceName = isTiff ? m_sourceName : std::string();
            // A separate progress per file keeps the steps of loading and saving from moving the
            // batch's own progress.
            Qel::Progress fileProgress;
            spdlog::debug("Saving image: {}", path);
            const SaveFailure failure = saveImageQuietly(path, path, m_options, m_parameters.at(i),
                                                         fileProgress, sourceName);
            if (failure.failed()) {
                spdlog::error("Can not save image: {}", path);
                m_failedFiles->push_back({path, failure});
            }
            progress->AddCurrentProgress(1.0 / static_cast<double>(count + 1));
        } catch (const std::out_of_range& error) {
            // Has to stand before the next handler, which would otherwise catch std::out_of_range
            // too, as it derives from std::exception.
            spdlog::error("Wrong vector index of files or dictionaries! {}", error.what());
            progress->Cancel();
        } catch (const std::exception& error) {
            // One file's failure must not end the batch or leave the caller waiting.
            spdlog::error("Can not save image: {}: {}", m_paths[i], error.what());
            m_failedFiles->push_back(
                {m_paths[i], {SaveFailure::Reason::NotWritten, {}, error.what()}});
            progress->AddCurrentProgress(1.0 / static_cast<double>(count + 1));
        }
    }
}

// Takes the parameters by value, because it removes a key and converts coordinates in them while
// the task's own dictionaries stay as they were.
SaveFailure BatchResultProcessingTask::saveImageQuietly(const std::string& inputPath,
                                                        const std::string& outputPath,
                                                        const IImageContainer::SaveOptions& options,
                                                        Qel::Dictionary parameters,
                                                        Qel::Progress& fileProgress,
                                                        const std::string& sourceName) const {
    // Cloned before "UIParams" is removed, so the handler is built from the complete dictionary.
    SmartCopyPasteDataHandler handler = m_imageContainer.cloneSmartCopyPasteHandler(parameters);
    parameters.RemoveValueForKey("UIParams");

    Qel::Exif exif;
    Qel::Dictionary loadOptions;
    // Missing Exif data does not stop the save; it is logged and the work goes on.
    if (common::loadExif(exif, inputPath, loadOptions).IsError()) {
        spdlog::error("Unable to load exif for {} ", inputPath);
    }
    // Only the full-size result is rendered: the pixels stay in the file, decoded again for it.
    loadOptions.SetValueForKey(Qel::kImageLoadOptionPixelsOnDemand, Qel::Value(true));
    common::ImagePtr image = common::createQelImagePtr(nullptr);
    Qel::ImageStatus loadStatus;
    common::loadImage(inputPath, loadOptions, handler, image, fileProgress, loadStatus,
                      tagReaderOf(m_imageContainer.recordAccess()));
    if (!image) {
        spdlog::error("Unable to load image {}: {}", inputPath, loadStatus.GetMessage());
        return {SaveFailure::Reason::Unreadable, {}, loadStatus.GetMessage()};
    }
    common::attachExifAndProfile(*image, exif);

    // The agent holds a plain pointer to the image. The image is declared earlier and so destroyed
    // later, which keeps it alive for as long as the agent exists.
    Qel::Agent agent(image.get());
    // Only this copy gets the Exif rotation. It feeds the preview target that serves the
    // coordinate conversion, while the full-size target keeps the parameters without this
    // addition.
    Qel::Dictionary geometryParameters = parameters;
    geometryParameters.SetValueForKey(
        "OutputRotation", Qel::Value(static_cast<int32_t>(rotationAccordingToExifData(exif))));
    Qel::Target* geometry = agent.AddTarget(Qel::kCorrectionModePreview, geometryParameters,
                                            Qel::Filter::IdentityFilter());
    Qel::Target* result =
        agent.AddTarget(Qel::kCorrectionModeFullSize, parameters, fullSizeResultFilter());
    if (result == nullptr) {
        spdlog::error("Unable to create Qel::Target");
        return {SaveFailure::Reason::NotRendered, {}, {}};
    }
    CoordinateConverter converter;
    converter.fetchEngineConverter(geometry);
    // Rewrites the parameters in place, so the converter must have fetched its geometry
    // beforehand.
    if (!converter.convertToInputCoordinates(parameters)) {
        spdlog::error("Unable to convert coordinates");
        return {SaveFailure::Reason::NotRendered, {}, {}};
    }
    // The target was created with the unconverted parameters and needs them again after the
    // conversion, before the output image is made.
    if (!result->SetParameters(parameters)) {
        spdlog::error("Unable to set parameters");
        return {SaveFailure::Reason::NotRendered, {}, {}};
    }
    // Rendered band by band into the file while it is saved.
    const common::ImagePtr output =
        common::createQelImagePtr(result->CreateScaledOutputImage(0, image->GetSampleType()));
    if (!output) {
        spdlog::error("Unable to create output image {}", outputPath);
        return {SaveFailure::Reason::NotRendered, {}, {}};
    }
    common::attachExifAndProfile(*output, exif);

    // Follows the conversion, so the handler passes on the same parameters the result is rendered
    // with.
    handler.updateCurrentPluginParams(kav::ValueToJson(parameters));
    // Refers to the output and source images without owning them. Since rendering happens during
    // the save, both images and the agent must live until saveResult() returns.
    const ResultToSave save{*output, handler, m_imageContainer.toDictionary(options, exif),
                            sourceName, image.get()};
    return saveResult(outputPath, save, m_imageContainer.recordAccess(), fileProgress);
}

void BatchResultProcessingTask::toString(std::ostream& out) const {
    out << "BatchResultProcessingTask [" << params << "]";
}

}  // namespace kav::plugin::logic
