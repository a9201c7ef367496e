#pragma once

// The filter controller over the real processing side: the facade on a GUI-thread context, a
// recording wrapper around its processing engine, the image view's zoom and navigator
// controllers and the real history.

#include <QImage>
#include <QJsonDocument>
#include <QObject>
#include <QPointF>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "TestHome.h"
#include "common/UIContext.h"
#include "filter/KavCorrectionController.h"
#include "history/HistoryCommandController.h"
#include "image/ImagePreviewZoneController.h"
#include "image/NavigatorUIController.h"
#include "image/ZoomUIController.h"
#include "logic/IKavPlugin.h"
#include "qelframework/PixelData.h"

// Compares two parameter trees and names the lines that differ.
#define COMPARE_TREES(actual, expected)                                              \
    do {                                                                             \
        const QString difference = filtertest::treeDifference((actual), (expected)); \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                      \
    } while (false)

namespace filtertest {

// The compiled-in correction model of a filter ("Palvex" or "Quillon").
QJsonDocument correctionModel(const QString& filter);
// The compiled-in history categories.
QJsonDocument historyCategories();
// A parameter tree as indented JSON, for comparisons that show what differs.
QString json(const Qel::Dictionary& tree);
// The lines in which the JSON of two trees differ, for failure messages; empty when the JSON is
// equal.
QString treeDifference(const Qel::Dictionary& actual, const Qel::Dictionary& expected);
// A JSON fixture of this folder's "data" folder as a tree.
Qel::Dictionary fixtureTree(const QString& name);
// The path of a sample photograph.
std::string samplePath(const char* name);

// Forwards every request to the real engine; records the trees it is asked to render with the
// thread that asked, the colour requests and their answers.
class RecordingEngine : public kav::plugin::logic::IProcessingEngine {
public:
    explicit RecordingEngine(std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine);
    ~RecordingEngine() override;

    void applyParameters(Qel::Dictionary parameters,
                         const std::shared_ptr<Qel::Progress>& progress) override;
    void prepareResultImage(const std::shared_ptr<Qel::Progress>& progress) override;
    void requestThumbnailImageProcessing(const std::string& presetId,
                                         const Qel::Dictionary& parameters) override;
    void requestInputImageUpdate(Qel::Dictionary parameters,
                                 const std::shared_ptr<Qel::Progress>& progress) override;
    void requestToSaveBatchImages(
        const std::shared_ptr<Qel::Progress>& progress,
        const kav::plugin::logic::IImageContainer::SaveOptions& options,
        const std::vector<std::string>& paths, std::vector<Qel::Dictionary> parameters,
        const std::string& sourceName,
        const std::shared_ptr<std::vector<kav::plugin::logic::FailedSave>>& failedFiles,
        const std::string& stepText) override;
    void getColor(const Qel::VecBase2D_T<int, Qel::Details::PointTag>& point, float radius,
                  kav::plugin::logic::ProcessingTargets target,
                  const std::function<void(Qel::Color)>& callback) override;
    void setupSignals() override;

    struct Render {
        Qel::Dictionary tree;
        QThread* thread;
    };
    std::vector<Render> renders() const;
    std::size_t renderCount() const;
    Qel::Dictionary lastTree() const;

    struct ColorRequest {
        Qel::VecBase2D_T<int, Qel::Details::PointTag> point;
        float radius;
        kav::plugin::logic::ProcessingTargets target;
    };
    std::vector<ColorRequest> colorRequests() const;
    // The colours the engine handed back.
    std::size_t colorsDelivered() const { return delivered; }

private:
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine;
    boost::signals2::scoped_connection forwarding;
    mutable std::mutex mutex;
    std::vector<Render> recorded;
    std::vector<ColorRequest> recordedColorRequests;
    std::atomic<std::size_t> delivered{0};
};

// The real facade with the recording engine in place of its own.
class RecordingPlugin : public kav::plugin::logic::IKavPlugin {
public:
    explicit RecordingPlugin(std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin);

    std::shared_ptr<kav::plugin::logic::IImageContainer> getImageContainer() const override;
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> getProcessingEngine() const override;
    std::shared_ptr<kav::plugin::logic::IZoomController> getZoomController() const override;
    std::shared_ptr<kav::plugin::logic::ISubImageController> getSubImageController() const override;
    std::shared_ptr<kav::plugin::logic::INavigatorController> getNavigatorController()
        const override;
    std::shared_ptr<kav::plugin::logic::IExifDecoder> getExifDecoder() const override;
    std::shared_ptr<kav::plugin::logic::IColorProfileManager> getColorProfileManager()
        const override;
    std::shared_ptr<kav::plugin::logic::IClippingColorsManager> getClippingColorsManager()
        const override;
    std::shared_ptr<kav::plugin::logic::ILastEditController> getLastEditController() const override;
    std::shared_ptr<kav::plugin::logic::ICoordinateConverter> getCoordinateConverter()
        const override;

    const std::shared_ptr<RecordingEngine> engine;

private:
    std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin;
};

// Collects the Qt messages of one type logged on the GUI thread while it exists, and passes
// every message on.
class QtMessages {
public:
    explicit QtMessages(QtMsgType type);
    ~QtMessages();
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    const QStringList& lines() const { return collected; }
    // The number of messages that contain `text`.
    int count(const QString& text) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMsgType wanted;
    QStringList collected;
    QtMessageHandler previous;
};

// The output renders of an engine, as they arrive on the GUI thread.
class OutputRenders {
public:
    explicit OutputRenders(kav::plugin::logic::IProcessingEngine& engine);

    std::size_t count() const { return outputs.size(); }
    // Waits until more than `seen` renders arrived; false after 30 seconds.
    bool waitForMoreThan(std::size_t seen) const;
    // Waits until every output render asked for so far has arrived: asks for a thumbnail, which
    // the engine runs only after every queued output render, and waits for it. False after 30
    // seconds.
    bool waitForQueuedRenders();
    // Red, green and blue (0 to 255) of the last render at a point given as fractions of its
    // width and height.
    std::array<double, 3> colorAt(double x, double y) const;
    const Qel::PixelData& last() const { return *outputs.back(); }

private:
    kav::plugin::logic::IProcessingEngine& engine;
    std::vector<std::shared_ptr<Qel::PixelData>> outputs;
    std::size_t markersAsked = 0;
    std::size_t markersArrived = 0;
    boost::signals2::scoped_connection collecting;
};

// The vignette centre a filter controller sends to the engine, normalised.
QPointF vignetteCentre(const KavCorrectionController& controller);

// Sets the process-wide application type ("Palvex", else Quillon), which the parameter trees'
// layout follows.
void useFilter(const QString& filter);

// Writes an image as a PNG file into `folder` and returns its path.
std::string writeImage(const QImage& image, const QTemporaryDir& folder, const QString& name);

// A filter controller of one filter as the application builds it, in a home folder of its own.
class FilterRig {
public:
    explicit FilterRig(const QString& filter);
    // A controller over another correction-model document.
    FilterRig(const QString& filter, const QJsonDocument& document);
    ~FilterRig();

    // Loads a photograph as the image view does (on a thread of its own while this thread
    // serves the load's calls); false when it did not finish.
    bool load(const std::string& path);
    // The number of renders the engine was asked for.
    std::size_t renders() const { return plugin->engine->renderCount(); }
    // Processes events until the edit timer has certainly fired.
    static void waitForEditTimer();
    // Starts the image's history as a load does, with no stored record, and waits for the
    // render that restoring its (empty) control points asks for; false when none was asked.
    bool startHistory();

    kavtest::TestHome home;
    // The application runs as the filter, as the shell sets it up before the controller exists.
    const bool filterSelected;
    QTemporaryDir folder;
    QSettings settings;
    QObject receiver;
    ui::UIContext context{&receiver};
    std::shared_ptr<RecordingPlugin> plugin;
    ui::image::ZoomUIController zoom;
    ui::image::ImagePreviewZoneController previewZone;
    ui::image::NavigatorUIController navigator;
    std::shared_ptr<ui::history::HistoryCommandController> history;
    std::shared_ptr<KavCorrectionController> controller;
};

}  // namespace filtertest
