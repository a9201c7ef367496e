/*
 * Turns requests from the interface and signals from the controllers into tasks on a dispatch
 * queue, and keeps the correction engine's agent and targets for the loaded image. onImageLoaded
 * builds the agent and its targets; the request methods then assemble a parameter tree, add
 * rotation and colour profile where needed, and queue a task with a priority. Results return
 * through postToUserContext, which emits them on the user's context while the engine is alive. The
 * last applied tree and the last requested output parameters are shared under one mutex. After
 * shutDown, requests are refused and logged.
 */
#include "logic/ProcessingEngine.h"

#include <spdlog/spdlog.h>

#include "logic/BatchResultProcessingTask.h"
#include "logic/LowResScale.h"
#include "logic/ProcessingTasks.h"
#include "qelcorrectionengine/Target.h"

namespace kav::plugin::logic {

namespace {

const Qel::Size kLowResBound{500, 500};

struct TargetName {
    ProcessingTargets key;
    const char* name;
};
// The constructor and prepareTargets both walk this table. getTarget looks keys up with at(),
// which throws for a missing one, so a new ProcessingTargets value that is to be looked up needs a
// row here.
constexpr TargetName kTargetNames[] = {
    {ProcessingTargets::Output, "DefaultTarget"},
    {ProcessingTargets::Input, "InputImageTarget"},
    {ProcessingTargets::Geometry, "GeometryTarget"},
    {ProcessingTargets::Histogram, "HistogramTarget"},
    {ProcessingTargets::Temporary, "TemporaryTarget"},
};

bool holdsPixels(const std::shared_ptr<Qel::PixelData>& pixels) {
    return pixels && !pixels->IsEmpty();
}

}  // namespace

Qel::Rect colorSquare(const Qel::VecBase2D_T<int, Qel::Details::PointTag>& point, float radius) {
    // A radius of 2.5 gives a side of 6 and a radius of 0 a single pixel. A negative radius such
    // as -3 gives -5, which is raised to 0.
    const int side = std::max(0, static_cast<int>(2.0F * radius) + 1);
    return Qel::Rect{point.x, point.y, side, side};
}

// The engine keeps references to the controllers and the context, so they must stay alive as long
// as it uses them. The targets start as null entries, which lets getTarget answer null before the
// first load instead of throwing.
ProcessingEngine::ProcessingEngine(ImageContainer& imageContainer, ZoomController& zoomController,
                                   ColorProfileManager& colorProfileManager,
                                   SubImageController& subImageController,
                                   ClippingColorsManager& clippingColorsManager,
                                   NavigatorController& navigatorController, IContext& context)
    : m_context(context),
      m_imageContainer(imageContainer),
      m_zoomController(zoomController),
      m_colorProfileManager(colorProfileManager),
      m_subImageController(subImageController),
      m_clippingColorsManager(clippingColorsManager),
      m_navigatorController(navigatorController),
      m_queue(std::make_unique<DispatchQueue>()),
      m_coordinateConverter(std::make_shared<CoordinateConverter>()) {
    for (const TargetName& target : kTargetNames) {
        m_targets[target.key] = nullptr;
    }
}

ProcessingEngine::~ProcessingEngine() { shutDown(); }

// The order matters: the flag first refuses new requests, then the signals are cut, then the queue
// goes while the targets and the agent its tasks may use still exist. It may run twice, once by an
// explicit call and once from the destructor; the second pass finds only empty pointers.
void ProcessingEngine::shutDown() {
    m_shutDown = true;
    // The controllers may outlive the engine: their signals must not reach it.
    dropConnections();
    m_queue.reset();
    {
        // Results already posted check this flag under the same mutex. Taking it here waits for an
        // emission in progress on another thread, and later ones find the engine gone and do
        // nothing.
        std::lock_guard lock(m_lifetime->mutex);
        m_lifetime->alive = false;
    }
    // The targets are plain pointers obtained from the agent, so they are cleared before it is
    // destroyed.
    for (auto& target : m_targets) {
        target.second = nullptr;
    }
    m_agent.reset();
}

// Both tests and reports: each public request calls it first and returns when it answers true.
// Requests that carry a progress also cancel it, so that a waiting caller is released.
bool ProcessingEngine::refusedAfterShutDown(const char* call) const {
    if (!m_shutDown) {
        return false;
    }
    spdlog::error("The processing engine has been shut down with its facade; ignored: {}", call);
    return true;
}

Qel::Value ProcessingEngine::outputRotation() const {
    return Qel::Value(static_cast<int32_t>(m_imageContainer.getExifRotation()));
}

// An empty dictionary stands for a target that does not exist, so callers that must not render
// without a target check for it first.
Qel::Dictionary ProcessingEngine::parametersOf(ProcessingTargets target) const {
    Qel::Target* engineTarget = getTarget(target);
    return engineTarget != nullptr ? engineTarget->GetParameters() : Qel::Dictionary();
}

// The scale is the zoom level at the time of the request, not when the task runs. The area stays
// unset, meaning the whole image, unless the navigator is enabled and the caller asks for its
// area.
RequestParams ProcessingEngine::renderRequest(ImageType type, ProcessingTargets target,
                                              TaskPriority priority, bool withNavigatorArea) const {
    RequestParams request;
    request.type = type;
    request.target = target;
    request.scale = m_zoomController.getCurrentZoomLevel();
    request.priority = priority;
    if (withNavigatorArea && m_navigatorController.isEnabled()) {
        request.area = m_navigatorController.getCurrentImageRect();
    }
    return request;
}

void ProcessingEngine::queueRender(const RequestParams& request, Qel::Dictionary parameters,
                                   const std::shared_ptr<Qel::Progress>& progress) {
    // The task receives the engine and the image container by reference, which is why the queue
    // has to be destroyed before either of them. The coordinate converter is shared instead.
    m_queue->dispatch(std::make_unique<GeneralProcessingTask>(
        request, std::move(parameters), progress, *this, m_imageContainer, m_coordinateConverter));
}

// Keeps two versions of the tree. The first, without the interface's own data, can be applied
// again later; the second has rotation, converted coordinates, colour profile and clipping options
// added and is what prepareResultImage uses.
void ProcessingEngine::applyParameters(Qel::Dictionary parameters,
                                       const std::shared_ptr<Qel::Progress>& progress) {
    if (refusedAfterShutDown("applyParameters") ||
        !holdsPixels(m_imageContainer.getPixelData(ImageType::Input))) {
        // Nothing to render: whoever waits on the progress must not wait for ever.
        if (progress) {
            progress->Cancel();
        }
        return;
    }
    parameters.RemoveValueForKey("UIParams");
    {
        std::lock_guard lock(m_treeMutex);
        // Stored before the coordinate conversion below. Saving it afterwards would make
        // invalidateOuputImage convert the same centres again.
        m_lastOutputTree = parameters;
    }
    parameters.SetValueForKey("OutputRotation", outputRotation());
    m_coordinateConverter->convertToInputCoordinates(parameters);
    m_colorProfileManager.injectColorProfile(parameters);
    m_clippingColorsManager.injectClippingColorsOptions(parameters);
    {
        std::lock_guard lock(m_treeMutex);
        // Copied here, before the tree is moved into the task.
        m_requestedOutputParameters = parameters;
    }
    queueRender(
        renderRequest(ImageType::Output, ProcessingTargets::Output, TaskPriority::OuputImage, true),
        std::move(parameters), progress);
}

void ProcessingEngine::prepareResultImage(const std::shared_ptr<Qel::Progress>& progress) {
    if (refusedAfterShutDown("prepareResultImage")) {
        if (progress) {
            progress->Cancel();
        }
        return;
    }
    Qel::Target* output = getTarget(ProcessingTargets::Output);
    Qel::Target* input = getTarget(ProcessingTargets::Input);
    if (output == nullptr || input == nullptr) {
        spdlog::error(
            "Failed to calculate result image as either input or output targets where null");
        progress->Cancel();
        return;
    }
    // Rendered into the temporary target, so the output target keeps the preview's parameters.
    // ComputeScaledOutputSize fills in the size for the current zoom level from the input target.
    RequestParams request;
    request.type = ImageType::Result;
    request.target = ProcessingTargets::Temporary;
    request.scale = m_zoomController.getCurrentZoomLevel();
    request.priority = TaskPriority::ResultImage;
    if (!input->ComputeScaledOutputSize(request.scale, request.size)) {
        spdlog::error("failed to calcualte size for iput");
        progress->Cancel();
        return;
    }
    // The result runs before any queued preview: it takes the parameters the latest preview
    // request gives the output target, not those of the last preview rendered.
    Qel::Dictionary parameters = output->GetParameters();
    {
        std::lock_guard lock(m_treeMutex);
        // With nothing applied since the load there is no stored request, and the output target's
        // own parameters remain in use.
        if (m_requestedOutputParameters) parameters = *m_requestedOutputParameters;
    }
    m_queue->dispatch(std::make_unique<ResultProcessingTask>(request, std::move(parameters),
                                                             progress, *this, m_imageContainer));
}

// Renders a small image for one preset, at the scale and size that prepareTargets worked out for
// the current image. The preset's id travels as the request's custom id, so that the result can be
// matched to its preset.
void ProcessingEngine::requestThumbnailImageProcessing(const std::string& presetId,
                                                       const Qel::Dictionary& parameters) {
    if (refusedAfterShutDown("requestThumbnailImageProcessing")) {
        return;
    }
    if (!holdsPixels(m_imageContainer.getPixelData(ImageType::Input))) {
        return;
    }
    RequestParams request;
    request.type = ImageType::Temporary;
    request.target = ProcessingTargets::Temporary;
    request.scale = m_thumbnailScale;
    request.size = m_thumbnailSize;
    request.customID = presetId;
    request.priority = TaskPriority::Thumnail;
    // The caller's tree is constant and may serve again, so profile and rotation go into a copy.
    Qel::Dictionary tree = parameters;
    m_colorProfileManager.injectColorProfile(tree);
    tree.SetValueForKey("OutputRotation", outputRotation());
    m_queue->dispatch(std::make_unique<TemporaryImageProcessingTask>(
        request, std::move(tree), std::make_shared<Qel::Progress>(), *this));
}

// Renders the input image with a tree given by the caller, whereas invalidateInputImage takes the
// one the input target already has. Rotation and profile are set last, so they replace stale
// values in that tree.
void ProcessingEngine::requestInputImageUpdate(Qel::Dictionary parameters,
                                               const std::shared_ptr<Qel::Progress>& progress) {
    if (refusedAfterShutDown("requestInputImageUpdate") ||
        getTarget(ProcessingTargets::Input) == nullptr) {
        if (progress) {
            progress->Cancel();
        }
        return;
    }
    parameters.SetValueForKey("OutputRotation", outputRotation());
    m_colorProfileManager.injectColorProfile(parameters);
    queueRender(
        renderRequest(ImageType::Input, ProcessingTargets::Input, TaskPriority::InputImage, true),
        std::move(parameters), progress);
}

void ProcessingEngine::requestToSaveBatchImages(
    const std::shared_ptr<Qel::Progress>& progress, const IImageContainer::SaveOptions& options,
    const std::vector<std::string>& paths, std::vector<Qel::Dictionary> parameters,
    const std::string& sourceName, const std::shared_ptr<std::vector<FailedSave>>& failedFiles,
    const std::string& stepText) {
    if (refusedAfterShutDown("requestToSaveBatchImages")) {
        if (failedFiles) {
            // Each requested path is listed as not rendered, and only then is the progress
            // cancelled, so a caller woken by it finds the complete list.
            for (const std::string& path : paths) {
                failedFiles->push_back({path, {SaveFailure::Reason::NotRendered, {}, {}}});
            }
        }
        if (progress) {
            progress->Cancel();
        }
        return;
    }
    // No scale, size or area is set here: the batch task gets the container, the paths and one
    // list of parameter trees, and does not receive this engine.
    RequestParams request;
    request.type = ImageType::Temporary;
    request.target = ProcessingTargets::Temporary;
    request.priority = TaskPriority::ResultImage;
    m_queue->dispatch(std::make_unique<BatchResultProcessingTask>(
        request, progress, m_imageContainer, options, paths, std::move(parameters), sourceName,
        failedFiles, stepText));
}

void ProcessingEngine::getColor(const Qel::VecBase2D_T<int, Qel::Details::PointTag>& point,
                                float radius, ProcessingTargets target,
                                const std::function<void(Qel::Color)>& callback) {
    // After shutdown the callback is not called at all, so a caller must not depend on an answer.
    if (refusedAfterShutDown("getColor")) {
        return;
    }
    RequestParams request;
    request.target = target;
    request.area = colorSquare(point, radius);
    request.priority = TaskPriority::ColorPick;
    m_queue->dispatch(std::make_unique<GetColorTask>(request, *this, callback));
}

// The connected functions capture this object, so each connection is stored for dropConnections to
// cut. Without that, a controller that outlives the engine would call into a destroyed object.
void ProcessingEngine::setupSignals() {
    if (refusedAfterShutDown("setupSignals")) {
        return;
    }
    // One connection per signal however often this runs: a load in test mode calls it again.
    dropConnections();
    m_connections.push_back(m_navigatorController.selectedImageRequest.connect(
        [this](const std::shared_ptr<Qel::Progress>& progress) {
            invalidateInputImage(true, progress);
        }));
    // Whether the navigator is enabled decides if the input is rendered in part or whole, so each
    // such signal queues a new input render.
    m_connections.push_back(m_navigatorController.enabledUpdate.connect(
        [this](bool) { invalidateInputImage(true, nullptr); }));
    m_connections.push_back(
        m_colorProfileManager.colorProfileUpdate.connect([this] { invalidateOuputImage(); }));
    m_connections.push_back(
        m_clippingColorsManager.clippingOptionsUpdate.connect([this] { invalidateOuputImage(); }));
    m_connections.push_back(m_subImageController.subImageRequest.connect(
        [this](const std::shared_ptr<Qel::Progress>& progress) { requestLoupeUpdate(progress); }));
    m_connections.push_back(m_navigatorController.backgroundImageRequest.connect(
        [this](const std::shared_ptr<Qel::Progress>& progress) {
            requestNavigatorUpdate(progress);
        }));
}

// Cuts the signals so that controllers changing during the load do not queue renders.
// onImageLoaded connects them again only in test mode; otherwise setupSignals has to be called
// after the load.
void ProcessingEngine::onAboutToLoadImage() {
    if (refusedAfterShutDown("onAboutToLoadImage")) {
        return;
    }
    if (m_testMode) {
        return;
    }
    dropConnections();
}

void ProcessingEngine::dropConnections() {
    for (auto& connection : m_connections) {
        connection.disconnect();
    }
    m_connections.clear();
}

// Replaces everything tied to the previous image, in order: queue, stored trees, targets, agent.
// The inner block around the queue ends the old one's life at once; without it the old worker
// could still be running while the targets are cleared.
void ProcessingEngine::onImageLoaded() {
    if (refusedAfterShutDown("onImageLoaded")) {
        return;
    }
    {
        // The old worker is joined before anything it reads is replaced.
        std::unique_ptr<DispatchQueue> previous =
            std::exchange(m_queue, std::make_unique<DispatchQueue>());
    }
    {
        std::lock_guard lock(m_treeMutex);
        // The trees belong to the previous image; if they stayed, the next invalidation would
        // apply its corrections to the new one.
        m_lastOutputTree.reset();
        m_requestedOutputParameters.reset();
    }
    for (auto& target : m_targets) {
        target.second = nullptr;
    }
    m_agent.reset();
    // Reset even if no image follows, so that a failed load does not leave the previous image's
    // thumbnail size behind.
    m_thumbnailSize = Qel::Size();
    m_thumbnailScale = 0;

    if (Qel::Image* image = m_imageContainer.getInputImage(); image != nullptr) {
        m_agent = std::make_unique<Qel::Agent>(image);
        // The pixels of an image decoded again at each pass are read here for the first time: a
        // damaged file is refused as a load that failed.
        Qel::ImageStatus status;
        if (m_agent->PrepareSource(status)) {
            prepareTargets();
        } else {
            spdlog::error("The pixels of the loaded image cannot be read: {}", status.GetMessage());
            // The agent is dropped before the container refuses the image it was built on. The
            // targets are still null at this point, so requests that check for a target do
            // nothing.
            m_agent.reset();
            m_imageContainer.refuseLoadedImage(status);
        }
    }
    if (m_testMode) {
        setupSignals();
    }
}

// Needs a prepared agent. The targets come first, because the coordinate converter reads the
// geometry target and calculateImageScale reads the output target.
void ProcessingEngine::prepareTargets() {
    const Qel::Dictionary initial{{"OutputRotation", outputRotation()}};
    for (const TargetName& target : kTargetNames) {
        m_targets[target.key] = m_agent->AddTarget(target.name, Qel::kCorrectionModePreview,
                                                   initial, Qel::Filter::IdentityFilter());
    }
    m_coordinateConverter->fetchEngineConverter(getTarget(ProcessingTargets::Geometry));
    const Qel::Size fullSize = calculateImageScale(0);
    // Thumbnails are one halving smaller than the low-resolution level. If that level is 3, a side
    // of 4000 pixels would be 500; level 4 makes it about 250.
    m_thumbnailScale =
        static_cast<unsigned>(calculateLowResScale(fullSize.width, fullSize.height, kLowResBound)) +
        1;
    m_thumbnailSize = calculateImageScale(m_thumbnailScale);
}

void ProcessingEngine::invalidateInputImage(bool withNavigatorArea,
                                            const std::shared_ptr<Qel::Progress>& progress) {
    if (refusedAfterShutDown("invalidateInputImage")) {
        return;
    }
    if (getTarget(ProcessingTargets::Input) == nullptr ||
        !holdsPixels(m_imageContainer.getPixelData(ImageType::Input))) {
        return;
    }
    // Starts from the parameters the input target already has and refreshes only the profile and
    // the rotation, as those may have changed in the container or the profile manager.
    Qel::Dictionary parameters = parametersOf(ProcessingTargets::Input);
    m_colorProfileManager.injectColorProfile(parameters);
    parameters.SetValueForKey("OutputRotation", outputRotation());
    queueRender(renderRequest(ImageType::Input, ProcessingTargets::Input, TaskPriority::InputImage,
                              withNavigatorArea),
                std::move(parameters), progress);
}

void ProcessingEngine::invalidateOuputImage() {
    if (refusedAfterShutDown("invalidateOuputImage")) {
        return;
    }
    if (getTarget(ProcessingTargets::Output) == nullptr) {
        return;
    }
    std::optional<Qel::Dictionary> tree;
    {
        // The tree is copied out and the lock released at the end of this block, because
        // applyParameters takes the same mutex itself.
        std::lock_guard lock(m_treeMutex);
        tree = m_lastOutputTree;
    }
    if (tree) {
        // From the tree as the user interface gave it, so that its centres are
        // converted once, not a second time.
        applyParameters(std::move(*tree), nullptr);
        return;
    }
    // Nothing applied since the load: the target's own (unconverted) parameters.
    Qel::Dictionary parameters = parametersOf(ProcessingTargets::Output);
    // No coordinate conversion and no rotation on this path: the target got its rotation in
    // prepareTargets.
    m_colorProfileManager.injectColorProfile(parameters);
    m_clippingColorsManager.injectClippingColorsOptions(parameters);
    queueRender(
        renderRequest(ImageType::Output, ProcessingTargets::Output, TaskPriority::OuputImage, true),
        std::move(parameters), nullptr);
}

// Renders the part of the output image under the loupe, using the output target's current
// parameters.
void ProcessingEngine::requestLoupeUpdate(const std::shared_ptr<Qel::Progress>& progress) {
    if (refusedAfterShutDown("requestLoupeUpdate")) {
        return;
    }
    if (getTarget(ProcessingTargets::Output) == nullptr) {
        return;
    }
    RequestParams request;
    request.area = m_subImageController.getCurrentSubImageRect();
    // A render without an area is one of the whole image: never the loupe's.
    if (request.area.w <= 0 || request.area.h <= 0) {
        spdlog::debug("No loupe render for an empty rectangle");
        return;
    }
    request.type = ImageType::Loupe;
    request.target = ProcessingTargets::Output;
    // Scale 0 is full resolution, and a size equal to the area's gives one rendered pixel per
    // image pixel: an area of 200 × 150 yields an image of 200 × 150.
    request.scale = 0;
    request.size = Qel::Size{request.area.w, request.area.h};
    request.priority = TaskPriority::SubImage;
    queueRender(request, parametersOf(ProcessingTargets::Output), progress);
}

void ProcessingEngine::requestNavigatorUpdate(const std::shared_ptr<Qel::Progress>& progress) {
    if (refusedAfterShutDown("requestNavigatorUpdate")) {
        return;
    }
    if (!m_navigatorController.isEnabled() || getTarget(ProcessingTargets::Output) == nullptr) {
        return;
    }
    // No area is set, so the whole image is rendered, at the navigator's own level and not at the
    // zoom level of the preview.
    RequestParams request;
    request.type = ImageType::Navigator;
    request.target = ProcessingTargets::Output;
    request.scale = static_cast<uint32_t>(m_navigatorController.getImageScaleLevel());
    request.priority = TaskPriority::Navigator;
    queueRender(request, parametersOf(ProcessingTargets::Output), progress);
}

// Gives the size of the output image at a scale, or an empty size when there is no target or the
// engine reports failure. On failure a new empty size is returned, since the call may have written
// to the other one.
Qel::Size ProcessingEngine::calculateImageScale(unsigned scale) const {
    Qel::Size size;
    Qel::Target* output = getTarget(ProcessingTargets::Output);
    if (output == nullptr) {
        return size;
    }
    if (!output->ComputeScaledOutputSize(scale, size)) {
        spdlog::error("ComputeScaledOutputSize for thumbnail error!");
        return Qel::Size();
    }
    return size;
}

// Null before the first load, after a failed one and after shutDown, so callers test the result.
Qel::Target* ProcessingEngine::getTarget(ProcessingTargets target) const {
    return m_targets.at(target);
}

Qel::Agent* ProcessingEngine::getAgent() const { return m_agent.get(); }

std::shared_ptr<CoordinateConverter> ProcessingEngine::getCoordinateConverter() const {
    return m_coordinateConverter;
}

IContext& ProcessingEngine::getUserContext() const { return m_context; }

bool ProcessingEngine::getTestMode() const { return m_testMode; }

void ProcessingEngine::setTestMode(bool testMode) { m_testMode = testMode; }

void ProcessingEngine::postToUserContext(const ProcessingResults& results) {
    // The closure holds its own share of the lifetime record, so the mutex and the flag still
    // exist if the engine is destroyed before the context runs it. The engine itself is touched
    // only after the flag is found set, and the lock is held through the emission so that shutDown
    // on another thread cannot finish meanwhile.
    m_context.post([this, lifetime = m_lifetime, results] {
        std::lock_guard lock(lifetime->mutex);
        if (lifetime->alive) {
            processingFinished(results);
        }
    });
}

}  // namespace kav::plugin::logic
