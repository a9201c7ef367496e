/*
 * Builds the surroundings a filter controller test needs: fixture and resource reading, tree
 * comparison, wrappers that record what reaches the processing engine, and a rig that wires a
 * controller over them. Render requests go from the controller to the recording engine, which
 * notes the tree and the asking thread before passing the call on; results come back through the
 * real engine's signal, which the wrapper emits again as its own. Records are guarded by a mutex
 * and handed out as copies. Waiting is done by running the event loop, so the waiting helpers
 * belong on the thread that receives the results. An image is loaded before its history is
 * started.
 */
#include "FilterTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <thread>

#include "common/ApplicationConfiguration.h"
#include "logic/KavPlugin.h"
#include "logic/ProcessingResults.h"
#include "logic/ValueJson.h"

namespace filtertest {

using namespace kav::plugin::logic;

// The filter name becomes part of the resource path, so "Quillon" reads
// :/res/correctionModels/QuillonGlobal.json.
QJsonDocument correctionModel(const QString& filter) {
    return ui::common::ApplicationConfiguration::readJsonDocument(
        QStringLiteral(":/res/correctionModels/%1Global.json").arg(filter));
}

// One document serves both filters: the path is fixed to the quillon folder.
QJsonDocument historyCategories() {
    return ui::common::ApplicationConfiguration::readJsonDocument(
        QStringLiteral(":/res/history/quillon/HistoryCategories.json"));
}

QString json(const Qel::Dictionary& tree) { return QString::fromStdString(kav::ValueToJson(tree)); }

QString treeDifference(const Qel::Dictionary& actual, const Qel::Dictionary& expected) {
    if (actual == expected) return QString();
    // Trees of equal JSON are equal: every stored form of a tree is JSON, which does not keep
    // the difference between a signed and an unsigned integer (fixtures read 1 as unsigned).
    const QString actualJson = json(actual);
    const QString expectedJson = json(expected);
    if (actualJson == expectedJson) return QString();
    // Lines are compared by whether they occur anywhere in the other text, not by position, so one
    // inserted line does not make every later line count as different.
    const QStringList got = actualJson.split(QLatin1Char('\n'));
    const QStringList wanted = expectedJson.split(QLatin1Char('\n'));
    QStringList lines;
    for (const QString& line : got)
        if (!wanted.contains(line)) lines.append(QStringLiteral("actual:   ") + line.trimmed());
    for (const QString& line : wanted)
        if (!got.contains(line)) lines.append(QStringLiteral("expected: ") + line.trimmed());
    // Reached when the texts differ although each line of one occurs somewhere in the other, for
    // example in another order. Without this line the result would be empty, which COMPARE_TREES
    // takes for equality.
    if (lines.isEmpty()) lines.append(QStringLiteral("the trees differ in value kinds"));
    return lines.join(QLatin1Char('\n'));
}

namespace {

// JSON does not tell signed from unsigned integers, and the reader makes every positive integer
// unsigned; the program's integer parameters are signed.
Qel::Dictionary signedIntegers(const Qel::Dictionary& tree) {
    Qel::Dictionary result;
    for (const std::string& key : tree.GetKeys()) {
        const Qel::Value value = tree.GetValueForKey(key);
        if (value.GetKind() == Qel::Value::Kind::UnsignedInt) {
            result.SetValueForKey(key, Qel::Value(value.AsInt()));
        } else if (value.GetKind() == Qel::Value::Kind::Dictionary) {
            // Nested trees are converted at any depth by recursion.
            result.SetValueForKey(key, Qel::Value(signedIntegers(value.AsDictionary())));
        } else {
            // Arrays take this branch as well, so they are copied with their elements as the
            // reader made them.
            result.SetValueForKey(key, value);
        }
    }
    return result;
}

}  // namespace

Qel::Dictionary fixtureTree(const QString& name) {
    QFile file(QStringLiteral(KAV_FILTER_TEST_DATA "/") + name);
    // A fixture that cannot be opened gives an empty tree, so a misspelt name shows up as a tree
    // difference in the comparison.
    if (!file.open(QIODevice::ReadOnly)) return Qel::Dictionary();
    return signedIntegers(kav::ValueFromJson(file.readAll().toStdString()).AsDictionary());
}

// The folder is joined by literal concatenation, so KAV_SAMPLES_DIR has to be a string literal.
// Whether the file exists is not checked.
std::string samplePath(const char* name) { return std::string(KAV_SAMPLES_DIR "/") + name; }

namespace {

// The preset id of the thumbnails that mark the end of the queued renders.
constexpr const char* kQueueMarker = "queued renders done";

}  // namespace

// The handler captures this. The connection is the last member, so it is made once the vector and
// counters exist and is cut before they are destroyed.
OutputRenders::OutputRenders(IProcessingEngine& engine)
    : engine(engine),
      collecting(engine.processingFinished.connect([this](const ProcessingResults& results) {
          // Results without pixels are skipped, so colorAt() and last() can dereference a stored
          // entry without a null check.
          if (results.type == ImageType::Output && results.pixels)
              outputs.push_back(results.pixels);
          if (results.type == ImageType::Temporary && results.id == kQueueMarker) ++markersArrived;
      })) {}

bool OutputRenders::waitForMoreThan(std::size_t seen) const {
    // qWaitFor runs the event loop between checks, which is what lets results posted to this
    // thread arrive at all.
    return QTest::qWaitFor([&] { return outputs.size() > seen; }, 30000);
}

bool OutputRenders::waitForQueuedRenders() {
    engine.requestThumbnailImageProcessing(kQueueMarker, Qel::Dictionary());
    // Markers are numbered rather than flagged. If the first wait timed out, the second has asked
    // = 2, and a late first marker, which raises the arrived count only to 1, does not end it
    // early.
    const std::size_t asked = ++markersAsked;
    return QTest::qWaitFor([&] { return markersArrived >= asked; }, 30000);
}

// Needs at least one collected render and fractions that are not negative; only the far edge is
// clamped. With a width of 200, x = 0.5 reads column 100 and x = 1.0 gives 200, which becomes 199.
std::array<double, 3> OutputRenders::colorAt(double x, double y) const {
    const Qel::PixelData& pixels = *outputs.back();
    const int column = std::min(static_cast<int>(x * pixels.Width()), pixels.Width() - 1);
    const int row = std::min(static_cast<int>(y * pixels.Height()), pixels.Height() - 1);
    const std::size_t sampleBytes = pixels.BytesPerSample();
    // Rows are stepped by RowBytes() because a row may be longer than its pixels.
    const auto* line = static_cast<const unsigned char*>(pixels.Buffer(0)) +
                       static_cast<std::size_t>(row) * pixels.RowBytes();
    std::array<double, 3> color{};
    for (std::size_t c = 0; c < 3; ++c) {
        // A byte offset into interleaved three-channel pixels: column 100, blue, 2 bytes per
        // sample gives (300 + 2) * 2 = 604.
        const std::size_t at = (static_cast<std::size_t>(column) * 3 + c) * sampleBytes;
        // Dividing by 257 maps 16-bit samples onto the 8-bit scale exactly: 65535 / 257 = 255.
        // Other sample sizes are read as one byte.
        color[c] = sampleBytes == 2 ? *reinterpret_cast<const uint16_t*>(line + at) / 257.0
                                    : static_cast<double>(line[at]);
    }
    return color;
}

QPointF vignetteCentre(const KavCorrectionController& controller) {
    const Qel::Dictionary finishing = controller.getCorrections(true)
                                          .GetValueForKey("QuillonParams")
                                          .AsDictionary()
                                          .GetValueForKey("FinishingAdjustments")
                                          .AsDictionary();
    return {finishing.GetValueForKey("vignetteCenterX").AsDouble(),
            finishing.GetValueForKey("vignetteCenterY").AsDouble()};
}

std::string writeImage(const QImage& image, const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    // A failed save gives an empty path, so callers can test the result. The format is PNG
    // whatever extension the name has.
    return image.save(path, "PNG") ? path.toStdString() : std::string();
}

// The parameter has been moved from when the signal is connected, hence this->engine. Emitting
// each result again on the wrapper's own signal lets listeners connect to the wrapper as they
// would to the real engine.
RecordingEngine::RecordingEngine(std::shared_ptr<IProcessingEngine> engine)
    : engine(std::move(engine)),
      forwarding(this->engine->processingFinished.connect(
          [this](const ProcessingResults& results) { processingFinished(results); })) {}

RecordingEngine::~RecordingEngine() = default;

void RecordingEngine::applyParameters(Qel::Dictionary parameters,
                                      const std::shared_ptr<Qel::Progress>& progress) {
    {
        // The lock covers only the recording. It is released before the engine is called, because
        // the mutex is not recursive and a handler run inside that call may ask for renders().
        std::lock_guard lock(mutex);
        recorded.push_back(Render{parameters, QThread::currentThread()});
    }
    engine->applyParameters(std::move(parameters), progress);
}

void RecordingEngine::prepareResultImage(const std::shared_ptr<Qel::Progress>& progress) {
    engine->prepareResultImage(progress);
}

void RecordingEngine::requestThumbnailImageProcessing(const std::string& presetId,
                                                      const Qel::Dictionary& parameters) {
    // Thumbnails are not recorded, so the markers of waitForQueuedRenders() do not change
    // renderCount().
    engine->requestThumbnailImageProcessing(presetId, parameters);
}

void RecordingEngine::requestInputImageUpdate(Qel::Dictionary parameters,
                                              const std::shared_ptr<Qel::Progress>& progress) {
    engine->requestInputImageUpdate(std::move(parameters), progress);
}

void RecordingEngine::requestToSaveBatchImages(
    const std::shared_ptr<Qel::Progress>& progress, const IImageContainer::SaveOptions& options,
    const std::vector<std::string>& paths, std::vector<Qel::Dictionary> parameters,
    const std::string& sourceName,
    const std::shared_ptr<std::vector<kav::plugin::logic::FailedSave>>& failedFiles,
    const std::string& stepText) {
    engine->requestToSaveBatchImages(progress, options, paths, std::move(parameters), sourceName,
                                     failedFiles, stepText);
}

void RecordingEngine::getColor(const Qel::VecBase2D_T<int, Qel::Details::PointTag>& point,
                               float radius, ProcessingTargets target,
                               const std::function<void(Qel::Color)>& callback) {
    {
        std::lock_guard lock(mutex);
        recordedColorRequests.push_back(ColorRequest{point, radius, target});
    }
    // The wrapper has to outlive unanswered requests, since the answer touches its counter.
    // Counting after the callback returns means that a test which sees the new count knows the
    // callback has finished.
    engine->getColor(point, radius, target, [this, callback](Qel::Color color) {
        callback(color);
        ++delivered;
    });
}

std::vector<RecordingEngine::ColorRequest> RecordingEngine::colorRequests() const {
    std::lock_guard lock(mutex);
    return recordedColorRequests;
}

void RecordingEngine::setupSignals() { engine->setupSignals(); }

// A copy, so a test can walk through it while further renders are being recorded.
std::vector<RecordingEngine::Render> RecordingEngine::renders() const {
    std::lock_guard lock(mutex);
    return recorded;
}

std::size_t RecordingEngine::renderCount() const {
    std::lock_guard lock(mutex);
    return recorded.size();
}

Qel::Dictionary RecordingEngine::lastTree() const {
    std::lock_guard lock(mutex);
    // An empty tree stands for "no render yet"; use renderCount() to tell this from a render of an
    // empty tree.
    return recorded.empty() ? Qel::Dictionary() : recorded.back().tree;
}

// The engine member is declared before the plugin member, so the parameter is still filled when
// its engine is fetched and is moved away only afterwards.
RecordingPlugin::RecordingPlugin(std::shared_ptr<IKavPlugin> plugin)
    : engine(std::make_shared<RecordingEngine>(plugin->getProcessingEngine())),
      plugin(std::move(plugin)) {}

std::shared_ptr<IImageContainer> RecordingPlugin::getImageContainer() const {
    return plugin->getImageContainer();
}
// The one getter that does not forward: whoever asks this facade for its engine gets the recorder,
// so the requests made through it are seen by the tests.
std::shared_ptr<IProcessingEngine> RecordingPlugin::getProcessingEngine() const { return engine; }
std::shared_ptr<IZoomController> RecordingPlugin::getZoomController() const {
    return plugin->getZoomController();
}
std::shared_ptr<ISubImageController> RecordingPlugin::getSubImageController() const {
    return plugin->getSubImageController();
}
std::shared_ptr<INavigatorController> RecordingPlugin::getNavigatorController() const {
    return plugin->getNavigatorController();
}
std::shared_ptr<IExifDecoder> RecordingPlugin::getExifDecoder() const {
    return plugin->getExifDecoder();
}
std::shared_ptr<IColorProfileManager> RecordingPlugin::getColorProfileManager() const {
    return plugin->getColorProfileManager();
}
std::shared_ptr<IClippingColorsManager> RecordingPlugin::getClippingColorsManager() const {
    return plugin->getClippingColorsManager();
}
std::shared_ptr<ILastEditController> RecordingPlugin::getLastEditController() const {
    return plugin->getLastEditController();
}
std::shared_ptr<ICoordinateConverter> RecordingPlugin::getCoordinateConverter() const {
    return plugin->getCoordinateConverter();
}

namespace {

// Qt takes a plain function as message handler, so the collector is reached through this pointer.
// It holds a single collector, so the lifetimes of two must not overlap.
QtMessages* activeMessages = nullptr;

}  // namespace

QtMessages::QtMessages(QtMsgType type)
    : wanted(type), previous(qInstallMessageHandler(&QtMessages::handle)) {
    activeMessages = this;
}

QtMessages::~QtMessages() {
    // The old handler is restored before the pointer is cleared, so later messages go straight to
    // it instead of being dropped by the null check in handle().
    qInstallMessageHandler(previous);
    activeMessages = nullptr;
}

// Counts messages, not occurrences: a message that contains the text twice counts once. Case
// matters.
int QtMessages::count(const QString& text) const {
    return static_cast<int>(
        std::count_if(collected.begin(), collected.end(),
                      [&text](const QString& line) { return line.contains(text); }));
}

void QtMessages::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (activeMessages == nullptr) return;
    if (type == activeMessages->wanted) activeMessages->collected.append(message);
    // Passing messages on keeps the earlier handler working, such as Qt Test's own, which matches
    // the messages announced with ignoreMessage.
    if (activeMessages->previous) activeMessages->previous(type, context, message);
}

void useFilter(const QString& filter) {
    ui::common::ApplicationConfiguration::get().setApplicationType(
        filter == QLatin1String("Palvex") ? ui::common::ApplicationConfiguration::Palvex
                                          : ui::common::ApplicationConfiguration::Quillon);
}

namespace {

// Returns a value only so that it can initialise a const member. This makes the choice of filter
// part of the member order, ahead of the plugin and the controller.
bool selectFilter(const QString& filter) {
    useFilter(filter);
    return true;
}

QString pluginName(const QString& filter) {
    return filter == QLatin1String("Palvex") ? QStringLiteral("Palvex 3")
                                             : QStringLiteral("Quillon Pro 3");
}

}  // namespace

// The document is read before any member is initialised, because the argument is evaluated before
// the other constructor runs.
FilterRig::FilterRig(const QString& filter) : FilterRig(filter, correctionModel(filter)) {}

// The members depend on their declaration order: the settings file needs the folder, the zoom and
// navigator need the plugin, and the controller needs them and the history. The history gets the
// recording engine, so its renders are counted too.
FilterRig::FilterRig(const QString& filter, const QJsonDocument& document)
    : filterSelected(selectFilter(filter)),
      settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat),
      plugin(std::make_shared<RecordingPlugin>(createKavPlugin(
          createDefaultEngineConfiguration(), pluginName(filter).toStdString(), "3", context))),
      zoom(settings, plugin->getZoomController(), nullptr, [] { return 2880.0; }),
      previewZone(settings),
      navigator(plugin->getNavigatorController(), zoom, previewZone),
      history(std::make_shared<ui::history::HistoryCommandController>(plugin->engine,
                                                                      historyCategories())),
      controller(
          std::make_shared<KavCorrectionController>(document, plugin, zoom, navigator, history)) {
    // A step of its own, run when the shared pointer already owns the controller, which is not yet
    // so inside the constructor.
    controller->InitWeakPointers();
}

FilterRig::~FilterRig() {
    // The controller is released before the history it was built over. Only the rig's share is
    // dropped, so a pointer kept by a test keeps its object alive.
    controller.reset();
    history.reset();
}

// True means that the load call returned within 30 seconds; whether the photograph could be read
// is not looked at here.
bool FilterRig::load(const std::string& path) {
    std::atomic<bool> loaded{false};
    std::thread loader([&] {
        Qel::Progress progress;
        plugin->getImageContainer()->loadImage(path, "Quillon", progress);
        loaded = true;
    });
    // The loader may need calls served on this thread, so joining at once could block both; the
    // event loop runs until the flag is set.
    const bool finished = QTest::qWaitFor([&] { return loaded.load(); }, 30000);
    if (finished) {
        loader.join();
        // The signals are set up on this thread, and only after the loader has ended.
        plugin->engine->setupSignals();
    } else {
        loader.detach();
    }
    return finished;
}

void FilterRig::waitForEditTimer() {
    // The timer is due 50 ms after the first change. On a loaded machine the thread may not run
    // again before the wait's end, so what is due by then is processed once more.
    QTest::qWait(200);
    QCoreApplication::processEvents();
}

bool FilterRig::startHistory() {
    // The spy is connected before the history starts, so a signal emitted directly inside
    // prepareInitialState() is counted as well.
    QSignalSpy restored(controller->getControlPointsController().get(),
                        &ui::controlPoint::ControlPointsController::controlPointsChanged);
    controller->prepareInitialState(std::string());
    return QTest::qWaitFor([&restored] { return restored.count() > 0; }, 30000);
}

}  // namespace filtertest
