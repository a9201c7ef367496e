#pragma once

#include <string>

#include "logic/ClippingColorsManager.h"
#include "logic/ColorProfileManager.h"
#include "logic/ExifDecoder.h"
#include "logic/IContext.h"
#include "logic/IKavPlugin.h"
#include "logic/ImageContainer.h"
#include "logic/LastEditController.h"
#include "logic/NavigatorController.h"
#include "logic/ProcessingEngine.h"
#include "logic/RecordAccess.h"
#include "logic/SubImageController.h"
#include "logic/ZoomController.h"
#include "qelcorrectionengine/Engine.h"

namespace kav::plugin::logic {

// Builds the processing side in a fixed order, initialises the correction
// engine, and on destruction releases the engine side before the container
// and finalises the correction engine last.
class KavPlugin : public IKavPlugin {
public:
    KavPlugin(const std::shared_ptr<Qel::Engine::Configuration>& configuration,
              const std::string& pluginName, const std::string& pluginVersion, IContext& context,
              const RecordAccess& recordAccess);
    KavPlugin(const KavPlugin&) = delete;
    KavPlugin& operator=(const KavPlugin&) = delete;
    ~KavPlugin() override;

    std::shared_ptr<IImageContainer> getImageContainer() const override;
    std::shared_ptr<IProcessingEngine> getProcessingEngine() const override;
    std::shared_ptr<IZoomController> getZoomController() const override;
    std::shared_ptr<ISubImageController> getSubImageController() const override;
    std::shared_ptr<INavigatorController> getNavigatorController() const override;
    std::shared_ptr<IExifDecoder> getExifDecoder() const override;
    std::shared_ptr<IColorProfileManager> getColorProfileManager() const override;
    std::shared_ptr<IClippingColorsManager> getClippingColorsManager() const override;
    std::shared_ptr<ILastEditController> getLastEditController() const override;
    std::shared_ptr<ICoordinateConverter> getCoordinateConverter() const override;

    void setTestMode(bool testMode);

private:
    std::shared_ptr<ImageContainer> m_imageContainer;
    std::shared_ptr<ZoomController> m_zoomController;
    std::shared_ptr<ColorProfileManager> m_colorProfileManager;
    std::shared_ptr<SubImageController> m_subImageController;
    std::shared_ptr<ClippingColorsManager> m_clippingColorsManager;
    std::shared_ptr<NavigatorController> m_navigatorController;
    std::shared_ptr<ProcessingEngine> m_processingEngine;
    std::shared_ptr<ExifDecoder> m_exifDecoder;
    std::shared_ptr<LastEditController> m_lastEditController;
    bool m_engineInitialized = false;
    // The container's load signals reach the engine only while it exists.
    boost::signals2::scoped_connection m_loadStarted;
    boost::signals2::scoped_connection m_loadFinished;
};

// The facade of the program. `recordAccess` carries the library's
// parameter-tag calls and the engine's reader of older records.
std::shared_ptr<IKavPlugin> createKavPlugin(
    const std::shared_ptr<Qel::Engine::Configuration>& configuration, const std::string& pluginName,
    const std::string& pluginVersion, IContext& context, const RecordAccess& recordAccess = {});

// A facade without a GUI thread: default configuration, "Palvex 3", a context
// that runs posted work at once on the posting thread, test mode.
std::shared_ptr<IKavPlugin> createTestConfigKavPlugin(const RecordAccess& recordAccess = {});

// Version 2 and the six engine options, everything else at its default.
std::shared_ptr<Qel::Engine::Configuration> createDefaultEngineConfiguration();

}  // namespace kav::plugin::logic
