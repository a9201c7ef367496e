#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

#include "logic/ClippingColorsManager.h"
#include "logic/ColorProfileManager.h"
#include "logic/CoordinateConverter.h"
#include "logic/DispatchQueue.h"
#include "logic/IContext.h"
#include "logic/IProcessingEngine.h"
#include "logic/ImageContainer.h"
#include "logic/NavigatorController.h"
#include "logic/SubImageController.h"
#include "logic/ZoomController.h"
#include "qelcorrectionengine/Agent.h"

namespace kav::plugin::logic {

// The square whose colour `getColor` reads: top-left corner at the point, a
// side of 2 × radius (truncated) + 1 pixels, or nothing for a negative side.
Qel::Rect colorSquare(const Qel::VecBase2D_T<int, Qel::Details::PointTag>& point, float radius);

// Turns requests into tasks on one worker thread. The agent, the targets and
// the converter change only in `onImageLoaded`, after the previous worker has
// been joined and before the new one gets work, so tasks read them unlocked.
//
// The engine uses the facade's other objects by reference. The facade shuts it down before
// releasing them, so that a handle kept past the facade refuses every call with a logged error
// instead of reaching released objects.
class ProcessingEngine : public IProcessingEngine {
public:
    ProcessingEngine(ImageContainer& imageContainer, ZoomController& zoomController,
                     ColorProfileManager& colorProfileManager,
                     SubImageController& subImageController,
                     ClippingColorsManager& clippingColorsManager,
                     NavigatorController& navigatorController, IContext& context);
    ProcessingEngine(const ProcessingEngine&) = delete;
    ProcessingEngine& operator=(const ProcessingEngine&) = delete;
    ~ProcessingEngine() override;

    void applyParameters(Qel::Dictionary parameters,
                         const std::shared_ptr<Qel::Progress>& progress) override;
    void prepareResultImage(const std::shared_ptr<Qel::Progress>& progress) override;
    void requestThumbnailImageProcessing(const std::string& presetId,
                                         const Qel::Dictionary& parameters) override;
    void requestInputImageUpdate(Qel::Dictionary parameters,
                                 const std::shared_ptr<Qel::Progress>& progress) override;
    void requestToSaveBatchImages(const std::shared_ptr<Qel::Progress>& progress,
                                  const IImageContainer::SaveOptions& options,
                                  const std::vector<std::string>& paths,
                                  std::vector<Qel::Dictionary> parameters,
                                  const std::string& sourceName,
                                  const std::shared_ptr<std::vector<FailedSave>>& failedFiles,
                                  const std::string& stepText) override;
    void getColor(const Qel::VecBase2D_T<int, Qel::Details::PointTag>& point, float radius,
                  ProcessingTargets target,
                  const std::function<void(Qel::Color)>& callback) override;
    void setupSignals() override;

    // Stops the worker (interrupting and joining it), drops the connections, the agent and its
    // targets and results still on their way; from then on every request is refused.
    void shutDown();

    void onAboutToLoadImage();
    void onImageLoaded();
    void invalidateInputImage(bool withNavigatorArea,
                              const std::shared_ptr<Qel::Progress>& progress);
    void invalidateOuputImage();
    void requestLoupeUpdate(const std::shared_ptr<Qel::Progress>& progress);
    void requestNavigatorUpdate(const std::shared_ptr<Qel::Progress>& progress);
    Qel::Size calculateImageScale(unsigned scale) const;

    Qel::Target* getTarget(ProcessingTargets target) const;
    Qel::Agent* getAgent() const;
    std::shared_ptr<CoordinateConverter> getCoordinateConverter() const;
    IContext& getUserContext() const;
    bool getTestMode() const;
    void setTestMode(bool testMode);
    void postToUserContext(const ProcessingResults& results);

private:
    // The targets of the new agent, the coordinate converter and the thumbnail's scale.
    void prepareTargets();
    RequestParams renderRequest(ImageType type, ProcessingTargets target, TaskPriority priority,
                                bool withNavigatorArea) const;
    void queueRender(const RequestParams& request, Qel::Dictionary parameters,
                     const std::shared_ptr<Qel::Progress>& progress);
    Qel::Dictionary parametersOf(ProcessingTargets target) const;
    Qel::Value outputRotation() const;
    void dropConnections();
    // True, with the error logged, once the engine has been shut down.
    bool refusedAfterShutDown(const char* call) const;

    IContext& m_context;
    std::unique_ptr<Qel::Agent> m_agent;
    ImageContainer& m_imageContainer;
    ZoomController& m_zoomController;
    ColorProfileManager& m_colorProfileManager;
    SubImageController& m_subImageController;
    ClippingColorsManager& m_clippingColorsManager;
    NavigatorController& m_navigatorController;
    std::unique_ptr<DispatchQueue> m_queue;
    std::map<ProcessingTargets, Qel::Target*> m_targets;
    std::shared_ptr<CoordinateConverter> m_coordinateConverter;
    Qel::Size m_thumbnailSize;
    unsigned m_thumbnailScale = 0;
    bool m_testMode = false;
    std::atomic<bool> m_shutDown{false};
    std::vector<boost::signals2::connection> m_connections;
    // The last tree given to applyParameters, before its centres were
    // converted to input space: re-renders start from it.
    mutable std::mutex m_treeMutex;
    std::optional<Qel::Dictionary> m_lastOutputTree;
    // The output target's parameters as the latest output render sets them; the full-size result
    // renders with them even while that render still waits in the queue.
    std::optional<Qel::Dictionary> m_requestedOutputParameters;
    // Shared with the results posted to the context: once the engine is gone,
    // a result still on its way is dropped.
    struct Lifetime {
        std::mutex mutex;
        bool alive = true;
    };
    std::shared_ptr<Lifetime> m_lifetime = std::make_shared<Lifetime>();
};

}  // namespace kav::plugin::logic
