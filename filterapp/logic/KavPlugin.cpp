/*
 * Builds the objects of the processing side, joins them and hands them out as shared interface
 * pointers. The processing engine is given the container and the controllers as plain objects, and
 * the container's load signals drive it: one when a load starts, one when it has finished. The
 * destructor takes this apart in a fixed order: signals, engine, container, the correction
 * engine's Finalize, then the rest. Of the two factory functions, one supplies a context that
 * needs no GUI thread.
 */
#include "logic/KavPlugin.h"

#include <functional>
#include <iostream>

namespace kav::plugin::logic {

namespace {

// Runs posted work at once on the posting thread.
class TestContext : public IContext {
public:
    // Returns only after the work is done, just as postSync does, so an exception of the work
    // reaches the poster.
    void post(const std::function<void()>& function) override { run(function); }
    void postSync(const std::function<void()>& function) override { run(function); }

private:
    static void run(const std::function<void()>& function) {
        if (!function) {
            throw std::bad_function_call();
        }
        function();
    }
};

TestContext& testContext() {
    static TestContext* context = new TestContext();  // lives until the process ends
    return *context;
}

}  // namespace

// Members are built in the order of their declaration in the class, whatever the order of this
// list. The processing engine must stay declared after the six objects it is given, or it would be
// handed objects that do not exist yet.
KavPlugin::KavPlugin(const std::shared_ptr<Qel::Engine::Configuration>& configuration,
                     const std::string& pluginName, const std::string& pluginVersion,
                     IContext& context, const RecordAccess& recordAccess)
    : m_imageContainer(
          std::make_shared<ImageContainer>(pluginName, pluginVersion, context, recordAccess)),
      m_zoomController(std::make_shared<ZoomController>()),
      m_colorProfileManager(std::make_shared<ColorProfileManager>()),
      m_subImageController(std::make_shared<SubImageController>()),
      m_clippingColorsManager(std::make_shared<ClippingColorsManager>()),
      m_navigatorController(std::make_shared<NavigatorController>()),
      m_processingEngine(std::make_shared<ProcessingEngine>(
          *m_imageContainer, *m_zoomController, *m_colorProfileManager, *m_subImageController,
          *m_clippingColorsManager, *m_navigatorController, context)),
      m_exifDecoder(std::make_shared<ExifDecoder>()),
      m_lastEditController(std::make_shared<LastEditController>()) {
    // A failed start does not throw: the facade is still built, and the flag keeps the destructor
    // from calling Finalize.
    m_engineInitialized = Qel::Engine::Initialize(configuration);
    if (!m_engineInitialized) {
        std::cerr << "error initializing engine" << std::endl;
    }
    // The slots hold a plain pointer, so the connections do not keep the engine alive; the
    // destructor therefore cuts them before it lets the engine go.
    ProcessingEngine* engine = m_processingEngine.get();
    m_loadStarted =
        m_imageContainer->loadStarted.connect([engine] { engine->onAboutToLoadImage(); });
    m_loadFinished = m_imageContainer->loadFinished.connect(
        [engine](const std::string&) { engine->onImageLoaded(); });
}

KavPlugin::~KavPlugin() {
    // The scoped connections would cut themselves only when the members are destroyed, after this
    // body has already released the engine, so they are cut by hand first.
    m_loadStarted.disconnect();
    m_loadFinished.disconnect();
    // A handle to the engine may outlive the facade: it must not reach what is released here.
    m_processingEngine->shutDown();
    m_processingEngine.reset();
    m_imageContainer.reset();
    // An exception that left a destructor would end the process, so whatever Finalize throws is
    // caught and printed.
    try {
        // Only an engine that started is shut down: Finalize must match a
        // successful Initialize.
        if (m_engineInitialized) {
            Qel::Engine::Finalize();
        }
    } catch (const std::exception& error) {
        std::cerr << "Engine crashed on Qel::Engine::Finalize(): " << error.what();
    } catch (...) {
        std::cerr << "Engine crashed on Qel::Engine::Finalize(): with unknown exception";
    }
    m_lastEditController.reset();
    m_exifDecoder.reset();
    m_navigatorController.reset();
    m_clippingColorsManager.reset();
    m_subImageController.reset();
    m_colorProfileManager.reset();
    m_zoomController.reset();
}

// Callers share ownership: an object got from a getter lives on after the facade if the pointer is
// kept.
std::shared_ptr<IImageContainer> KavPlugin::getImageContainer() const { return m_imageContainer; }
std::shared_ptr<IProcessingEngine> KavPlugin::getProcessingEngine() const {
    return m_processingEngine;
}
std::shared_ptr<IZoomController> KavPlugin::getZoomController() const { return m_zoomController; }
std::shared_ptr<ISubImageController> KavPlugin::getSubImageController() const {
    return m_subImageController;
}
std::shared_ptr<INavigatorController> KavPlugin::getNavigatorController() const {
    return m_navigatorController;
}
std::shared_ptr<IExifDecoder> KavPlugin::getExifDecoder() const { return m_exifDecoder; }
std::shared_ptr<IColorProfileManager> KavPlugin::getColorProfileManager() const {
    return m_colorProfileManager;
}
std::shared_ptr<IClippingColorsManager> KavPlugin::getClippingColorsManager() const {
    return m_clippingColorsManager;
}
std::shared_ptr<ILastEditController> KavPlugin::getLastEditController() const {
    return m_lastEditController;
}
std::shared_ptr<ICoordinateConverter> KavPlugin::getCoordinateConverter() const {
    return m_processingEngine->getCoordinateConverter();
}

void KavPlugin::setTestMode(bool testMode) { m_processingEngine->setTestMode(testMode); }

std::shared_ptr<IKavPlugin> createKavPlugin(
    const std::shared_ptr<Qel::Engine::Configuration>& configuration, const std::string& pluginName,
    const std::string& pluginVersion, IContext& context, const RecordAccess& recordAccess) {
    return std::make_shared<KavPlugin>(configuration, pluginName, pluginVersion, context,
                                       recordAccess);
}

std::shared_ptr<IKavPlugin> createTestConfigKavPlugin(const RecordAccess& recordAccess) {
    auto plugin = std::make_shared<KavPlugin>(createDefaultEngineConfiguration(), "Palvex 3", "",
                                              testContext(), recordAccess);
    plugin->setTestMode(true);
    return plugin;
}

std::shared_ptr<Qel::Engine::Configuration> createDefaultEngineConfiguration() {
    // A new object at each call, so a caller may change it without touching another facade's
    // configuration.
    auto configuration = std::make_shared<Qel::Engine::Configuration>();
    configuration->version = 2;
    Qel::Dictionary options;
    for (const char* option :
         {"HSLHCY", "OutputTileCopyOptimization", "PixelPrimitives", "ScheduleStatisticsInParallel",
          "Force16bProcessing", "LMFStatistic"}) {
        options.SetValueForKey(option, Qel::Value(true));
    }
    configuration->options = options;
    return configuration;
}

}  // namespace kav::plugin::logic
