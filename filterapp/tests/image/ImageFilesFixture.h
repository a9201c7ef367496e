#pragma once

// The image files' controller on the real processing side, history, progress popup, popup queue
// and usage events, wired as the application object wires it, with recording stand-ins for the
// filter controller and the last edit only; and what its tests share.

#include <QGuiApplication>
#include <QList>
#include <QSettings>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <boost/signals2/connection.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CapturingMixpanelEventSender.h"
#include "LogCapture.h"
#include "TestHome.h"
#include "common/ApplicationConfiguration.h"
#include "common/UIContext.h"
#include "history/HistoryCommandController.h"
#include "history/ICorrectionController.h"
#include "image/IImageCorrectionController.h"
#include "image/ILastEditKeeper.h"
#include "image/ImageContainerUIController.h"
#include "image/ImageOptions.h"
#include "logic/KavPlugin.h"
#include "window/PopupContent.h"
#include "window/ProgressBarPopupController.h"

namespace filestest {

// A hang guard for waits on loads and saves, not a timing requirement.
constexpr int kHangGuardMs = 120000;

// The filter controller's part in loading and saving: it keeps the tree shown, starts a file's
// history as the filter controller does, and sends its tree to the engine. GUI thread only.
class RecordingFilterController : public ui::history::ICorrectionController,
                                  public ui::image::IImageCorrectionController {
public:
    RecordingFilterController(std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine,
                              ui::history::HistoryCommandController& history);

    // The history's commands refer back to the controller; set once it is owned.
    void setSelf(const std::weak_ptr<RecordingFilterController>& self);

    void applyCorrections(const Qel::Dictionary& corrections,
                          const std::shared_ptr<Qel::Progress>& progress,
                          bool updateEngine) override;
    Qel::Dictionary getCorrections(bool withControlPoints) const override;
    QVariant getParameterFieldById(const QString& modelName, unsigned row, int role) const override;
    void prepareInitialState(const std::string& storedParameters) override;
    void updateEngineParameters(const std::shared_ptr<Qel::Progress>& progress) override;
    Qel::Dictionary getCorrectionsForEngine() const override;

    // An edit as the panels make it: one history command to the tree.
    void edit(const Qel::Dictionary& tree);

    // The application object blocks the filter controller while a load runs.
    bool blocked = false;
    Qel::Dictionary current;
    // The record texts of the histories started, in order.
    std::vector<std::string> startedHistories;
    // The trees applied without an engine update (a file visited again), in order.
    std::vector<Qel::Dictionary> shownAgain;

private:
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine;
    ui::history::HistoryCommandController& history;
    std::weak_ptr<RecordingFilterController> self;
};

// The last edit's part in saving: what was shown each time the last edit was to be kept.
class RecordingLastEditKeeper : public ui::image::ILastEditKeeper {
public:
    struct Kept {
        // The filter's tree, and the progress popup's text: a save that has started shows it.
        Qel::Dictionary tree;
        QString progressText;
    };

    RecordingLastEditKeeper(const RecordingFilterController& filter,
                            const ui::window::ProgressBarPopupController& progressPopup);
    bool saveLastEdit() override;

    std::vector<Kept> kept;

private:
    const RecordingFilterController& filter;
    const ui::window::ProgressBarPopupController& progressPopup;
};

// One popup as the popup queue showed it.
struct ShownPopup {
    QString title;
    QString subject;
    QString text;
    QString settingsKey;
};

// The sample photograph's edit of the Palvex filter.
Qel::Dictionary sampleEdit();
// A URL of a file in a folder.
QUrl fileUrl(const QString& folder, const QString& name);
// Copies a sample photograph; true when it was written.
bool copySample(const QString& sample, const QString& target);
// The file's bytes; none for anything but a regular file.
std::vector<char> fileBytes(const QString& path);
// What a checker prints, standard error included, without the final line break.
QString toolOutput(const std::string& command);
// The folder's entries, hidden ones included ("ls -a" without "." and "..").
QStringList folderEntries(const QString& folder);

// The controller and its neighbours; the application object's answers to the container's load
// announcements (the preview's render level included) and to the end of a load are given as it
// gives them.
struct FilesStack {
    FilesStack();
    ~FilesStack();
    FilesStack(const FilesStack&) = delete;
    FilesStack& operator=(const FilesStack&) = delete;

    // The render level at which the preview of the image just loaded fits the window, set as the
    // application object sets it when a load has delivered its image.
    void fitPreview();
    // Opens the files and waits until the load it starts has ended; false on a hang.
    bool open(const QList<QUrl>& urls);
    // Waits until `count` loads in all have ended (prepared or failed).
    bool waitForLoadsEnded(int count);
    int loadsEnded() const;
    // Waits until `count` saves in all have been announced.
    bool waitForSaves(int count);
    // Runs this thread's events until `done` holds after a load or save has ended; false on a
    // hang.
    bool waitFor(const std::function<bool()>& done);
    // Every popup shown so far, in order; each is closed.
    std::vector<ShownPopup> takePopups();
    // The exported-image events so far: the "Destructivity" of each.
    std::vector<std::string> exportEvents() const;

    QTemporaryDir settingsFolder;
    QSettings optionsStore;
    QObject receiver;
    ui::UIContext context{&receiver};
    std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin;
    std::shared_ptr<ui::window::ProgressBarPopupController> progressPopup;
    std::shared_ptr<ui::history::HistoryCommandController> history;
    std::shared_ptr<RecordingFilterController> filter;
    std::shared_ptr<RecordingLastEditKeeper> lastEdit;
    std::shared_ptr<statisticstest::CapturingMixpanelEventSender> statistics;
    ui::image::ImageOptions options{optionsStore};
    std::unique_ptr<ui::image::ImageContainerUIController> files;
    QSignalSpy aboutToLoad{files.get(), &ui::image::ImageContainerUIController::aboutToLoadImage};
    QSignalSpy preprocessed{files.get(), &ui::image::ImageContainerUIController::imagePreprocessed};
    QSignalSpy loadFailed{files.get(), &ui::image::ImageContainerUIController::imageLoadFailed};
    QSignalSpy saved{files.get(), &ui::image::ImageContainerUIController::imagesSaved};
    std::vector<boost::signals2::scoped_connection> shellConnections;
};

// The frame of the image files' test objects that work on files: a folder, the log and the
// controller on the processing side, new for each test.
class FilesTestCase : public QObject {
    Q_OBJECT
protected:
    QString path(const QString& name) const;
    QUrl url(const QString& name) const;
    // A copy of a sample photograph under the name.
    void sample(const QString& name, const QString& photograph = QStringLiteral("coffee.jpg"));
    // An image made with ImageMagick's convert from the arguments.
    void convert(const QString& arguments, const QString& name);
    // Opens the files, edits the first with the sample edit and forgets the popups so far.
    void openAndEdit(const QList<QUrl>& urls);

    std::unique_ptr<QTemporaryDir> folder;
    // Installed before the processing side's threads start and removed after they end: the
    // logger is not to be replaced while they log.
    std::unique_ptr<LogCapture> logCapture;
    std::unique_ptr<FilesStack> stack;

private Q_SLOTS:
    void init();
    void cleanup();
};

// Runs one set of tests of the program with Qt Test's arguments; the number of failures.
using TestRunner = std::function<int(int argc, char** argv)>;

// Puts a set of tests into one of the program's groups; made at namespace scope in the tests' own
// file.
struct GroupMember {
    GroupMember(const std::string& group, TestRunner runner);
};

// Runs a test object's slots.
template <class Test>
int runTestObject(int argc, char** argv) {
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// The test sets of a group, in the order they were put in.
const std::vector<TestRunner>& groupMembers(const std::string& group);

}  // namespace filestest
