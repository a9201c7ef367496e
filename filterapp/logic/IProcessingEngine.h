#pragma once

#include <boost/signals2/signal.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/IImageContainer.h"
#include "logic/ProcessingResults.h"
#include "qelframework/Geometry.h"

namespace kav::plugin::logic {

// Render requests of the user interface. Each becomes a task of the processing
// thread; results arrive through `processingFinished` on the `IContext` thread.
class IProcessingEngine {
public:
    virtual ~IProcessingEngine() = default;
    virtual void applyParameters(Qel::Dictionary parameters,
                                 const std::shared_ptr<Qel::Progress>& progress) = 0;
    // The full-size result, into the container's Result buffer. The progress
    // completes once the result has been posted, and is cancelled when there
    // is none to be had.
    virtual void prepareResultImage(const std::shared_ptr<Qel::Progress>& progress) = 0;
    virtual void requestThumbnailImageProcessing(const std::string& presetId,
                                                 const Qel::Dictionary& parameters) = 0;
    virtual void requestInputImageUpdate(Qel::Dictionary parameters,
                                         const std::shared_ptr<Qel::Progress>& progress) = 0;
    // Saves every file with its own tree. The files not saved are appended, with
    // why, to `failedFiles`, which the task shares, so the caller may stop
    // waiting at any time; it reads the list once the progress has completed.
    virtual void requestToSaveBatchImages(
        const std::shared_ptr<Qel::Progress>& progress, const IImageContainer::SaveOptions& options,
        const std::vector<std::string>& paths, std::vector<Qel::Dictionary> parameters,
        const std::string& sourceName, const std::shared_ptr<std::vector<FailedSave>>& failedFiles,
        const std::string& stepText) = 0;
    virtual void getColor(const Qel::VecBase2D_T<int, Qel::Details::PointTag>& point, float radius,
                          ProcessingTargets target,
                          const std::function<void(Qel::Color)>& callback) = 0;
    virtual void setupSignals() = 0;

    boost::signals2::signal<void(ProcessingResults)> processingFinished;
};

}  // namespace kav::plugin::logic
