/*
 * Puts the real plugin, history and image controller together with recording helpers, so that
 * tests can open, edit and save photographs without the application around them. The FilesStack
 * constructor connects the parts: the start of a load blocks the filter and the history's signals,
 * the container's finish fits the preview and activates the history, and a preprocessed or failed
 * image lifts the block. Tests start work through open() and then wait in a local event loop until
 * the counted signals reach a total. FilesTestCase gives each test a new folder, log capture and
 * stack, and takes them down in reverse order. Test classes join named groups through static
 * GroupMember objects.
 */
#include "ImageFilesFixture.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ProgramRun.h"
#include "history/FilterResetCommand.h"
#include "history/InitialStateCommand.h"
#include "history/OriginalImageCommand.h"
#include "history/RestoredStateCommand.h"
#include "logic/ValueJson.h"
#include "window/PopupController.h"

namespace filestest {

RecordingFilterController::RecordingFilterController(
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> processingEngine,
    ui::history::HistoryCommandController& historyController)
    : engine(std::move(processingEngine)), history(historyController) {}

// The history commands need a pointer to their filter, which exists only once a shared_ptr owns
// it, hence a separate step after construction. It must come before prepareInitialState and edit,
// which pass it on. Being weak, it does not keep the object alive.
void RecordingFilterController::setSelf(const std::weak_ptr<RecordingFilterController>& owner) {
    self = owner;
}

// The corrections are stored in every case; the engine gets them only when updateEngine is set and
// no load has blocked the filter. Calls without updateEngine are also recorded in shownAgain, so a
// test can see what was merely displayed.
void RecordingFilterController::applyCorrections(const Qel::Dictionary& corrections,
                                                 const std::shared_ptr<Qel::Progress>& progress,
                                                 bool updateEngine) {
    current = corrections;
    if (!updateEngine) shownAgain.push_back(corrections);
    if (updateEngine && !blocked) {
        engine->applyParameters(current, progress);
    } else if (progress) {
        // The engine is not asked for anything here, so the progress is completed at once;
        // otherwise its holder would wait for work that was not started.
        progress->Complete();
    }
}

// The flag is ignored: both values give the same stored tree.
Qel::Dictionary RecordingFilterController::getCorrections(bool) const { return current; }

QVariant RecordingFilterController::getParameterFieldById(const QString&, unsigned, int) const {
    return {};
}

// The order of the commands is the order of the history: original, initial state, then the stored
// edit. Without stored parameters the history ends after the first two.
void RecordingFilterController::prepareInitialState(const std::string& storedParameters) {
    startedHistories.push_back(storedParameters);
    history.addHistoryCommand(new ui::history::OriginalImageCommand(self, history));
    history.addHistoryCommand(new ui::history::InitialStateCommand(self, current, history));
    if (storedParameters.empty()) return;
    bool isDictionary = false;
    const Qel::Dictionary restored =
        kav::ValueFromJson(storedParameters).AsDictionary(&isDictionary);
    history.addHistoryCommand(new ui::history::RestoredStateCommand(self, restored, history));
}

// Unlike applyCorrections, this reaches the engine even while the filter is blocked.
void RecordingFilterController::updateEngineParameters(
    const std::shared_ptr<Qel::Progress>& progress) {
    engine->applyParameters(current, progress);
}

Qel::Dictionary RecordingFilterController::getCorrectionsForEngine() const { return current; }

// Does not assign current itself; in this class only applyCorrections does that. The command gets
// the new tree together with the tree in force now.
void RecordingFilterController::edit(const Qel::Dictionary& tree) {
    history.addHistoryCommand(new ui::history::FilterResetCommand(tree, current, self, history));
}

RecordingLastEditKeeper::RecordingLastEditKeeper(
    const RecordingFilterController& filterController,
    const ui::window::ProgressBarPopupController& popup)
    : filter(filterController), progressPopup(popup) {}

// Copies the corrections and the popup's text as they are at the moment of the call, so a test can
// check when the edit was kept. It always reports success.
bool RecordingLastEditKeeper::saveLastEdit() {
    kept.push_back({filter.getCorrections(true), progressPopup.text()});
    return true;
}

namespace {

// A static inside a function is built on first use. GroupMember objects in other source files
// register before main, in no fixed order between files, and a global map might not exist yet.
std::map<std::string, std::vector<TestRunner>>& groups() {
    static std::map<std::string, std::vector<TestRunner>> registered;
    return registered;
}

}  // namespace

GroupMember::GroupMember(const std::string& group, TestRunner runner) {
    groups()[group].push_back(std::move(runner));
}

// An unknown group yields an empty list, because operator[] creates the entry.
const std::vector<TestRunner>& groupMembers(const std::string& group) { return groups()[group]; }

Qel::Dictionary sampleEdit() {
    std::ifstream file(KAV_SAMPLES_DIR "/edits/palvex.json");
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    bool isDictionary = false;
    return kav::ValueFromJson(text).AsDictionary(&isDictionary);
}

QUrl fileUrl(const QString& folder, const QString& name) {
    return QUrl::fromLocalFile(QDir(folder).filePath(name));
}

// QFile::copy does not overwrite: with an existing target this returns false.
bool copySample(const QString& sample, const QString& target) {
    return QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/") + sample, target);
}

// A missing file, a folder and an empty file all give an empty result.
std::vector<char> fileBytes(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    std::ifstream file(path.toStdString(), std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
}

// Removes one final newline, the one a command line tool usually ends with; further ones stay in
// the result.
QString toolOutput(const std::string& command) {
    QString output = QString::fromStdString(kavtest::runTool(command));
    if (output.endsWith(QLatin1Char('\n'))) output.chop(1);
    return output;
}

// Hidden and system entries are included so that leftover temporary files show up, and sorting by
// name lets a test compare with a fixed list.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Later parts are built from earlier ones, such as the controller from nearly all the rest.
// Members are initialized in the order of their declaration, so reordering them in the class would
// hand out parts that do not exist yet.
FilesStack::FilesStack()
    : optionsStore(settingsFolder.filePath(QStringLiteral("options.ini")), QSettings::IniFormat),
      plugin(kav::plugin::logic::createKavPlugin(
          kav::plugin::logic::createDefaultEngineConfiguration(), "Palvex 3", "3", context)),
      progressPopup(std::make_shared<ui::window::ProgressBarPopupController>()),
      history(std::make_shared<ui::history::HistoryCommandController>(
          plugin->getProcessingEngine(),
          ui::common::ApplicationConfiguration::get().getAvailableCategories())),
      filter(std::make_shared<RecordingFilterController>(plugin->getProcessingEngine(), *history)),
      lastEdit(std::make_shared<RecordingLastEditKeeper>(*filter, *progressPopup)),
      statistics(std::make_shared<statisticstest::CapturingMixpanelEventSender>(history)),
      files(std::make_unique<ui::image::ImageContainerUIController>(
          plugin->getImageContainer(), progressPopup, plugin->getProcessingEngine(),
          plugin->getExifDecoder(), options, filter, lastEdit, statistics, history)) {
    filter->setSelf(filter);
    // The popup controller is shared by the whole process: it is emptied, and its storage moved to
    // this stack's own options file, so that tests do not affect one another.
    auto& popups = ui::window::PopupController::instance();
    popups.reset();
    popups.setStorage(optionsStore);

    // The application object's answers to the container's two announcements; none once the
    // controller is being destroyed (its destructor lets a running load end).
    const auto container = plugin->getImageContainer();
    shellConnections.emplace_back(container->loadStarted.connect([this] {
        if (!files) return;
        filter->blocked = true;
        history->blockSignals(true);
        Q_EMIT files->aboutToLoadImage();
    }));
    shellConnections.emplace_back(
        container->loadFinished.connect([this](const std::string& record) {
            if (!files) return;
            // The zoom is set before the image is announced as loaded, so listeners find it
            // fitted. The block stays on here; loadEnded lifts it.
            fitPreview();
            Q_EMIT files->imageLoadedChanged();
            files->activateImageRelatedHistory(record);
        }));
    // ... and to the end of a load.
    const auto loadEnded = [this] {
        // Signals are switched on before the model update, or whatever the history emits during it
        // would be lost.
        history->blockSignals(false);
        history->updateUIModel();
        filter->blocked = false;
    };
    QObject::connect(files.get(), &ui::image::ImageContainerUIController::imagePreprocessed,
                     &receiver, loadEnded);
    // A failed load ends the same way; otherwise the filter would stay blocked for the next
    // photograph.
    QObject::connect(files.get(), &ui::image::ImageContainerUIController::imageLoadFailed,
                     &receiver, loadEnded);
}

FilesStack::~FilesStack() {
    // reset() empties the pointer before it deletes the controller, so callbacks that arrive
    // during the controller's destructor find null and return.
    files.reset();
    auto& popups = ui::window::PopupController::instance();
    popups.reset();
    // The options file goes away with this stack, so the shared controller is pointed back to the
    // application's storage first.
    popups.setStorage(ui::common::ApplicationConfiguration::getSettingsStorage());
}

void FilesStack::fitPreview() {
    // A preview area whose shorter side has 1000 device pixels, and the deepest level the window
    // uses.
    constexpr double kPreviewExtent = 1000.0;
    constexpr uint32_t kDeepestLevel = 5;
    const Qel::Size size = plugin->getCoordinateConverter()->getAutoRotatedInputImageSize();
    const auto zoom = plugin->getZoomController();
    // Negative sizes are raised to 0 before the cast; -1 would otherwise turn into 4294967295
    // pixels.
    zoom->zoomImage(zoom->closestZoomLevel(static_cast<uint32_t>(std::max(0, size.width)),
                                           static_cast<uint32_t>(std::max(0, size.height)),
                                           kPreviewExtent, kDeepestLevel),
                    nullptr);
}

bool FilesStack::open(const QList<QUrl>& urls) {
    // Counted before the load starts, so one that ends inside setFilesPath is not missed. With 2
    // loads ended so far, the wait is for the third.
    const int before = loadsEnded();
    files->setFilesPath(urls);
    return waitForLoadsEnded(before + 1);
}

// Failures count as well, so a true result from open() means that the load ended, not that it
// succeeded.
int FilesStack::loadsEnded() const { return preprocessed.count() + loadFailed.count(); }

bool FilesStack::waitForLoadsEnded(int count) {
    return waitFor([&] { return loadsEnded() >= count; });
}

// The count is compared with the running total, not with the saves made since this call.
bool FilesStack::waitForSaves(int count) {
    return waitFor([&] { return saved.count() >= count; });
}

bool FilesStack::waitFor(const std::function<bool()>& done) {
    // If the condition already holds, no further signal may come to wake the loop, so it must not
    // be entered.
    if (done()) return true;
    // An event loop of its own, so that the calls onto this thread are served at once, as the
    // application's loop serves them.
    QEventLoop loop;
    const auto check = [&] {
        if (done()) loop.quit();
    };
    using Controller = ui::image::ImageContainerUIController;
    // Slots run in the order they were connected, so loadEnded from the constructor has already
    // lifted the block when this check stops the loop. The loop is the context object, which drops
    // these connections on return.
    QObject::connect(files.get(), &Controller::imagePreprocessed, &loop, check);
    QObject::connect(files.get(), &Controller::imageLoadFailed, &loop, check);
    QObject::connect(files.get(), &Controller::imagesSaved, &loop, check);
    // Ends the wait if no signal comes. The condition is then evaluated once more, so a timeout
    // gives false instead of a hang.
    QTimer::singleShot(kHangGuardMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

std::vector<ShownPopup> FilesStack::takePopups() {
    // Lets calls queued for this thread run first, as they may still bring up a popup.
    QCoreApplication::processEvents();
    std::vector<ShownPopup> shown;
    auto& popups = ui::window::PopupController::instance();
    while (popups.isVisible()) {
        // Copied before closing, since closing can bring the next waiting popup forward. The loop
        // goes on until none is visible, which also leaves the queue empty for the next check.
        const ui::window::PopupContent content = popups.getContent();
        shown.push_back(
            ShownPopup{content.title, content.subject, content.text, content.showAgainKey});
        popups.close(false, ui::window::PopupController::CLOSE_BUTTON);
    }
    return shown;
}

std::vector<std::string> FilesStack::exportEvents() const {
    std::vector<std::string> kinds;
    for (const auto& event : statistics->events()) {
        if (event.name != "Image exported") continue;
        const auto destructivity = event.properties.find("Destructivity");
        // An export without the property adds an empty string, so the size of the list still
        // equals the number of exports.
        kinds.push_back(destructivity == event.properties.end() ? std::string()
                                                                : destructivity->second);
    }
    return kinds;
}

QString FilesTestCase::path(const QString& name) const { return folder->filePath(name); }

QUrl FilesTestCase::url(const QString& name) const { return fileUrl(folder->path(), name); }

// QVERIFY in a helper returns from the helper alone: the failure is recorded, but the calling test
// goes on.
void FilesTestCase::sample(const QString& name, const QString& photograph) {
    QVERIFY(copySample(photograph, path(name)));
}

void FilesTestCase::convert(const QString& arguments, const QString& name) {
    int status = 0;
    // The arguments are left unquoted so that they can hold several options; the path is quoted
    // because it must stay one word. The tool's output becomes the failure message.
    const std::string output = kavtest::runTool(
        "convert " + arguments.toStdString() + " '" + path(name).toStdString() + "'", &status);
    QVERIFY2(status == 0, output.c_str());
}

void FilesTestCase::openAndEdit(const QList<QUrl>& urls) {
    QVERIFY(stack->open(urls));
    stack->filter->edit(sampleEdit());
    // Popups from loading are thrown away, so a test afterwards sees just those its own steps
    // cause.
    stack->takePopups();
}

void FilesTestCase::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // Set up before the stack, so messages logged while the stack is being built are captured too.
    logCapture = std::make_unique<LogCapture>();
    stack = std::make_unique<FilesStack>();
}

void FilesTestCase::cleanup() {
    // The stack goes first: a load still running may end during its destruction, and the folder
    // and the log capture must still be there.
    stack.reset();
    logCapture.reset();
    folder.reset();
    // This setting lives in the application's storage, not in the stack's options file, so it
    // would carry over into the next test.
    ui::common::ApplicationConfiguration::getSettingsStorage().remove(
        QStringLiteral("nonDestructiveWorkflow"));
}

}  // namespace filestest
