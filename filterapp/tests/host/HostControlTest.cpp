// The host control on the real processing side, image files' controller, history, popups and
// usage events, against the test host's plug-in in process. The host type is what host detection
// finds for the process: ctest runs the program as the child of launchers placed in folders named
// after each host, and every test names the hosts it is for (the others skip it).

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ImageFilesFixture.h"
#include "TestHome.h"
#include "TestHostServer.h"
#include "common/ApplicationConfiguration.h"
#include "host/HostApplicationControl.h"
#include "logic/ValueJson.h"
#include "window/PopupController.h"
#include "window/WaitingProgress.h"

namespace {

using hostDetector::HostInfo;
using qel::kav4::rpc::RunOptions;
using ui::common::ApplicationConfiguration;
using ui::common::HostApplicationControl;

namespace fs = std::filesystem;

using Methods = QStringList;

HostInfo detectedHost() { return ApplicationConfiguration::get().host(); }

// The host names the tests are for, and whether the process runs under one of them.
bool runsUnder(std::initializer_list<HostInfo::HostType> types) {
    for (HostInfo::HostType type : types) {
        if (detectedHost().type() == type) return true;
    }
    return false;
}

#define REQUIRE_HOST(...)                                          \
    do {                                                           \
        if (!runsUnder({__VA_ARGS__})) QSKIP("not for this host"); \
    } while (false)

RunOptions runOptions(bool stoolAvailable, bool stool, bool smartLayer,
                      RunOptions::ST_mode mode = RunOptions::UNDEFINED) {
    RunOptions options;
    options.set_stool_available(stoolAvailable);
    options.set_is_called_by_stool(stool);
    options.set_is_smart_layer(smartLayer);
    options.set_stool_mode(mode);
    return options;
}

std::vector<char> bytesOf(const fs::path& path) {
    return filestest::fileBytes(QString::fromStdString(path.string()));
}

}  // namespace

class HostControlTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<LogCapture> logCapture;
    std::unique_ptr<filestest::FilesStack> stack;
    std::unique_ptr<kavtest::TestHostServer> server;
    std::unique_ptr<HostApplicationControl> control;
    std::unique_ptr<QSignalSpy> exits;

    fs::path exchange(const char* name) const {
        return fs::path(folder->path().toStdString()) / name;
    }
    fs::path rawFile() const { return exchange("image.raw"); }

    void makeControl(std::chrono::milliseconds deadline =
                         qel::kav4::rpc::PhotoshopPluginClient::defaultDeadline) {
        // The stack owns the image files' controller and outlives the control.
        const std::shared_ptr<ui::image::ImageContainerUIController> files(
            stack->files.get(), [](ui::image::ImageContainerUIController*) {});
        control = std::make_unique<HostApplicationControl>(
            stack->plugin, stack->progressPopup, stack->filter, stack->statistics, files, deadline);
        exits = std::make_unique<QSignalSpy>(control.get(),
                                             &HostApplicationControl::applicationExitRequested);
    }

    Methods methods() const {
        Methods names;
        for (const std::string& method : server->methods()) names << QString::fromStdString(method);
        return names;
    }

    // Whether each requested end of the run handed the result over.
    std::vector<bool> runEnds() const {
        std::vector<bool> ends;
        for (const QList<QVariant>& exit : *exits) ends.push_back(exit.at(0).toBool());
        return ends;
    }

    // Lets the requests made so far arrive: they are queued to this thread.
    void settle() { QCoreApplication::processEvents(); }

    // What the host load does: the plug-in hands the sample over, the raw pixel file is loaded
    // off this thread, the engine renders the filter's corrections (the sample edit), and the
    // host record names the raw pixel file.
    void loadHostImage(bool smartLayer = false) {
        server->handOver(KAV_SAMPLES_DIR "/coffee.jpg", 8, folder->path().toStdString());
        control->connectToPhotoshop(server->target());
        const qel::kav4::rpc::PhotoshopImageInfo info = control->getPhotoshopImageInfo();
        const std::string profile = control->getPhotoshopColorProfileInfo().filepath();
        const auto container = stack->plugin->getImageContainer();
        // The load calls onto this thread: it runs on another while this one serves the calls.
        std::future<bool> loaded = std::async(std::launch::async, [&] {
            return container->loadRawByteImage(info.filepath(), info.width(), info.height(),
                                               info.depth(), profile);
        });
        QTRY_VERIFY_WITH_TIMEOUT(
            loaded.wait_for(std::chrono::seconds(0)) == std::future_status::ready,
            filestest::kHangGuardMs);
        QVERIFY(loaded.get());
        stack->filter->current = filestest::sampleEdit();
        const auto input = std::make_shared<ui::WaitingProgress>();
        const auto output = std::make_shared<ui::WaitingProgress>();
        stack->plugin->getProcessingEngine()->requestInputImageUpdate({}, input);
        stack->plugin->getProcessingEngine()->applyParameters(stack->filter->current, output);
        QTRY_VERIFY_WITH_TIMEOUT(input->ProgressValue() >= 1.0 && output->ProgressValue() >= 1.0,
                                 filestest::kHangGuardMs);
        ApplicationConfiguration::get().setHostInfo(
            QStringLiteral("coffee.jpg"), QString::fromStdString(info.filepath()), smartLayer);
        server->clearCalls();
        stack->takePopups();
    }

    // A fresh copy of the plug-in's raw pixel file, as before an apply.
    std::vector<char> freshRawFile() {
        server->handOver(KAV_SAMPLES_DIR "/coffee.jpg", 8, folder->path().toStdString());
        return bytesOf(rawFile());
    }

    // The failure a test provokes ends the apply: no exit with the interface shown, -1 without;
    // the progress popup hidden and one error popup.
    void expectFailedApply(bool showUI, const std::vector<char>& rawBefore) {
        settle();
        QCOMPARE(runEnds(), showUI ? std::vector<bool>{} : std::vector<bool>{false});
        QVERIFY(!stack->progressPopup->visible());
        const auto popups = stack->takePopups();
        QCOMPARE(popups.size(), std::size_t(1));
        QCOMPARE(popups[0].title, QStringLiteral("Error"));
        QCOMPARE(bytesOf(rawFile()), rawBefore);
    }

private Q_SLOTS:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        logCapture = std::make_unique<LogCapture>();
        stack = std::make_unique<filestest::FilesStack>();
        server = std::make_unique<kavtest::TestHostServer>();
        makeControl();
    }

    void cleanup() {
        control.reset();
        exits.reset();
        server.reset();
        stack.reset();
        logCapture.reset();
        folder.reset();
        ApplicationConfiguration::getSettingsStorage().remove(
            QStringLiteral("nonDestructiveWorkflow"));
    }

    // Before connectToPhotoshop the plug-in's answers cannot be had; usage statistics get
    // nothing rather than an error.
    void withoutClientTheGettersThrow() {
        const struct {
            const char* message;
            std::function<void()> request;
        } requests[] = {
            {"Could not provide photoshop image info while not being connected to photoshop host",
             [&] { control->getPhotoshopImageInfo(); }},
            {"Could not provide photoshop color profile info while not being connected to "
             "photoshop host",
             [&] { control->getPhotoshopColorProfileInfo(); }},
            {"Could not provide info about is runned from smart layer while not being connected "
             "to photoshop host",
             [&] { control->runnedFromSmartLayer(); }},
            {"Could not provide info about is runned from selective tool while not being "
             "connected to photoshop host",
             [&] { control->runnedFromSelectiveTool(); }},
            {"Could not provide info about preset name while not being connected to photoshop "
             "host",
             [&] { control->presetName(); }},
        };
        for (const auto& request : requests) {
            try {
                request.request();
                QFAIL(request.message);
            } catch (const std::runtime_error& e) {
                QCOMPARE(QString::fromUtf8(e.what()), QString::fromUtf8(request.message));
            }
        }
        QVERIFY(!control->skipSendingStatisticForAutomaticRunOfSelectiveTool());
        QVERIFY(control->getStartedFromMixpanelString().empty());
        QVERIFY(control->getSTPreferencesMixpanelString().empty());
        QCOMPARE(server->calls().size(), std::size_t(0));
    }

    // A call that fails is an error naming the method and the status, not an empty answer.
    void failedCallsThrowNamingMethodAndStatus() {
        control->connectToPhotoshop(server->target());
        server->fail("getImageInfo", grpc::StatusCode::UNAVAILABLE);
        server->fail("getRunOptions", grpc::StatusCode::INTERNAL);
        const struct {
            const char* method;
            const char* code;
            std::function<void()> request;
        } requests[] = {
            {"getImageInfo", "UNAVAILABLE", [&] { control->getPhotoshopImageInfo(); }},
            {"getRunOptions", "INTERNAL", [&] { control->runnedFromSmartLayer(); }},
            {"getRunOptions", "INTERNAL", [&] { control->runnedFromSelectiveTool(); }},
            {"getRunOptions", "INTERNAL", [&] { control->presetName(); }},
        };
        for (const auto& request : requests) {
            try {
                request.request();
                QFAIL(request.method);
            } catch (const std::runtime_error& e) {
                const QString message = QString::fromUtf8(e.what());
                QVERIFY2(message.contains(QLatin1String(request.method)), qPrintable(message));
                QVERIFY2(message.contains(QLatin1String(request.code)), qPrintable(message));
            }
        }
        // A short raw pixel file is refused before anything reads it.
        server->answer("getImageInfo");
        server->handOver(KAV_SAMPLES_DIR "/coffee.jpg", 8, folder->path().toStdString());
        fs::resize_file(rawFile(), fs::file_size(rawFile()) - 1);
        QVERIFY_EXCEPTION_THROWN(control->getPhotoshopImageInfo(), std::runtime_error);
    }

    // The usage texts and the skip rule, with the exact number of calls each makes.
    void statisticsStringsAndSkipRule_data() {
        QTest::addColumn<bool>("stool");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("startedFrom");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<int>("preferencesCalls");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<int>("skipCalls");
        QTest::newRow("filter menu") << false << 3 << "Filter menu"
                                     << "" << 1 << false << 1;
        QTest::newRow("last edit") << true << 1 << "Selective tool"
                                   << "Last edit" << 2 << false << 2;
        QTest::newRow("favourites") << true << 2 << "Selective tool"
                                    << "Favorite" << 2 << false << 3;
        QTest::newRow("plug-in") << true << 3 << "Selective tool"
                                 << "Plugin" << 2 << false << 4;
        QTest::newRow("service") << true << 4 << "Selective tool"
                                 << "" << 2 << true << 4;
        QTest::newRow("undefined") << true << 0 << "Selective tool"
                                   << "" << 2 << true << 4;
        QTest::newRow("invalid") << true << -1 << "Selective tool"
                                 << "" << 2 << true << 4;
        QTest::newRow("undeclared") << true << 9 << "Selective tool"
                                    << "" << 2 << true << 4;
    }

    void statisticsStringsAndSkipRule() {
        QFETCH(bool, stool);
        QFETCH(int, mode);
        QFETCH(QString, startedFrom);
        QFETCH(QString, preferences);
        QFETCH(int, preferencesCalls);
        QFETCH(bool, skip);
        QFETCH(int, skipCalls);
        server->setRunOptions(
            runOptions(false, stool, false, static_cast<RunOptions::ST_mode>(mode)));
        control->connectToPhotoshop(server->target());

        QCOMPARE(QString::fromStdString(control->getStartedFromMixpanelString()), startedFrom);
        QCOMPARE(server->count("getRunOptions"), 1);
        server->clearCalls();
        QCOMPARE(QString::fromStdString(control->getSTPreferencesMixpanelString()), preferences);
        QCOMPARE(server->count("getRunOptions"), preferencesCalls);
        server->clearCalls();
        QCOMPARE(control->skipSendingStatisticForAutomaticRunOfSelectiveTool(), skip);
        QCOMPARE(server->count("getRunOptions"), skipCalls);
        QCOMPARE(server->calls().size(), std::size_t(skipCalls));
    }

    // Cancel ends the run as failed and says nothing to the plug-in.
    void cancelEndsWithMinusOne() {
        control->connectToPhotoshop(server->target());
        control->cancel();
        settle();
        QCOMPARE(runEnds(), std::vector<bool>{false});
        QCOMPARE(server->calls().size(), std::size_t(0));
    }

    // The Photoshop route: the parameters go to the plug-in as Qt's indented JSON of the
    // corrections; with the interface shown and the selective tool available the plug-in renders
    // them itself; otherwise the result is rendered and written into the raw pixel file.
    void photoshopApply_data() {
        QTest::addColumn<bool>("showUI");
        QTest::addColumn<bool>("stoolAvailable");
        QTest::addColumn<bool>("stool");
        QTest::addColumn<bool>("smartLayer");
        QTest::addColumn<Methods>("calls");
        QTest::addColumn<bool>("rendered");
        const Methods three{"setFilterParameters", "getRunOptions", "getRunOptions"};
        const Methods two{"setFilterParameters", "getRunOptions"};
        QTest::newRow("no-render exit") << true << true << false << false << three << false;
        QTest::newRow("without the interface") << false << true << false << false << two << true;
        QTest::newRow("selective tool") << true << true << true << false << three << true;
        QTest::newRow("smart layer") << true << true << false << true << three << true;
        QTest::newRow("selective tool unavailable")
            << true << false << false << false << two << true;
    }

    void photoshopApply() {
        REQUIRE_HOST(HostInfo::Photoshop);
        QFETCH(bool, showUI);
        QFETCH(bool, stoolAvailable);
        QFETCH(bool, stool);
        QFETCH(bool, smartLayer);
        QFETCH(Methods, calls);
        QFETCH(bool, rendered);
        server->setRunOptions(runOptions(stoolAvailable, stool, smartLayer));
        loadHostImage(smartLayer);
        const std::vector<char> before = bytesOf(rawFile());

        control->apply(showUI, false);
        settle();
        QCOMPARE(runEnds(), std::vector<bool>{true});
        QCOMPARE(methods(), calls);
        const std::string sent =
            server->calls()[0].requestAs<qel::kav4::rpc::FilterParameters>().data();
        const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString(sent));
        QCOMPARE(parsed.toJson(QJsonDocument::Indented).toStdString(), sent);
        QVERIFY(sent.find("\n    \"") != std::string::npos);
        bool isDictionary = false;
        QCOMPARE(kav::ValueFromJson(sent).AsDictionary(&isDictionary), filestest::sampleEdit());

        const std::vector<char> after = bytesOf(rawFile());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after != before, rendered);
        QCOMPARE(stack->exportEvents().size(), std::size_t(1));
        QVERIFY(stack->takePopups().empty());
        // The progress stays up until the program ends.
        QVERIFY(stack->progressPopup->visible());
    }

    // The render thread: apply returns at once and the exit request comes from the render's end.
    void photoshopApplyRendersOnItsOwnThread() {
        REQUIRE_HOST(HostInfo::Photoshop);
        server->setRunOptions(runOptions(false, false, false));
        loadHostImage();
        const std::vector<char> before = bytesOf(rawFile());
        control->apply(false, true);
        QTRY_COMPARE_WITH_TIMEOUT(exits->count(), 1, filestest::kHangGuardMs);
        QCOMPARE(runEnds(), std::vector<bool>{true});
        QVERIFY(bytesOf(rawFile()) != before);
        // A second apply after the first has ended renders again.
        freshRawFile();
        control->apply(false, true);
        QTRY_COMPARE_WITH_TIMEOUT(exits->count(), 2, filestest::kHangGuardMs);
        QVERIFY(bytesOf(rawFile()) != before);
    }

    // Brush tells the plug-in first, then applies with the interface shown.
    void brushSendsTheReturnStatusFirst() {
        REQUIRE_HOST(HostInfo::Photoshop);
        server->setRunOptions(runOptions(true, false, false));
        loadHostImage();
        control->brush();
        QTRY_COMPARE_WITH_TIMEOUT(exits->count(), 1, filestest::kHangGuardMs);
        QCOMPARE(runEnds(), std::vector<bool>{true});
        QCOMPARE(methods(), (Methods{"setReturnStatus", "setFilterParameters", "getRunOptions",
                                     "getRunOptions"}));
        QVERIFY(server->calls()[0]
                    .requestAs<qel::kav4::rpc::PhotoshopPluginReturnStatus>()
                    .brush_mode());
    }

    // Each failure leaves the host's image as it was: with the interface shown the user may
    // retry or cancel, without it the run ends as failed.
    void photoshopFailures_data() {
        QTest::addColumn<bool>("showUI");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("code");
        QTest::addColumn<Methods>("calls");
        const int unavailable = grpc::StatusCode::UNAVAILABLE;
        const int internal = grpc::StatusCode::INTERNAL;
        for (const bool showUI : {true, false}) {
            const char* with = showUI ? "shown" : "hidden";
            QTest::addRow("parameters refused, interface %s", with)
                << showUI << "setFilterParameters" << unavailable << Methods{"setFilterParameters"};
            QTest::addRow("run options refused, interface %s", with)
                << showUI << "getRunOptions" << internal
                << Methods{"setFilterParameters", "getRunOptions"};
        }
    }

    void photoshopFailures() {
        REQUIRE_HOST(HostInfo::Photoshop);
        QFETCH(bool, showUI);
        QFETCH(QString, method);
        QFETCH(int, code);
        QFETCH(Methods, calls);
        server->setRunOptions(runOptions(false, false, false));
        loadHostImage();
        const std::vector<char> before = bytesOf(rawFile());
        server->fail(method.toStdString(), static_cast<grpc::StatusCode>(code));
        control->apply(showUI, false);
        expectFailedApply(showUI, before);
        QCOMPARE(methods(), calls);
        QCOMPARE(stack->exportEvents().size(), std::size_t(0));

        // With the interface shown the user tries again once the plug-in answers.
        if (!showUI) return;
        server->answer(method.toStdString());
        server->clearCalls();
        control->apply(showUI, false);
        settle();
        QCOMPARE(runEnds(), std::vector<bool>{true});
        QVERIFY(bytesOf(rawFile()) != before);
    }

    // A plug-in that takes the parameters and never answers ends the apply at the deadline.
    void unansweredParametersEndAtTheDeadline() {
        REQUIRE_HOST(HostInfo::Photoshop);
        server->setRunOptions(runOptions(false, false, false));
        loadHostImage();
        // Only the apply has the short deadline: the load's first calls, which open the
        // connection, may take longer than it on a busy machine.
        makeControl(std::chrono::milliseconds(300));
        control->connectToPhotoshop(server->target());
        const std::vector<char> before = bytesOf(rawFile());
        server->leaveUnanswered("setFilterParameters");
        control->apply(false, false);
        expectFailedApply(false, before);
        QCOMPARE(logCapture->count("DEADLINE_EXCEEDED"), 1);
    }

    // A plug-in that left a call unanswered until its deadline is not called again, whatever
    // it would answer now: with the interface shown the next Apply is refused at once (the work
    // can still be saved), the getters throw saying why and the statistics take the default
    // options. A new connection calls again.
    void aSilentPlugInIsNotCalledAgain() {
        REQUIRE_HOST(HostInfo::Photoshop);
        server->setRunOptions(runOptions(false, true, false));
        loadHostImage();
        // Long enough for the first call of the new connection below on a busy machine.
        makeControl(std::chrono::seconds(2));
        control->connectToPhotoshop(server->target());
        const std::vector<char> before = bytesOf(rawFile());
        server->leaveUnanswered("setFilterParameters");
        control->apply(true, false);
        expectFailedApply(true, before);
        QCOMPARE(logCapture->count("is not called again"), 1);

        server->answer("setFilterParameters");
        server->clearCalls();
        QVERIFY(!control->linked());
        control->apply(true, false);
        settle();
        QCOMPARE(runEnds(), std::vector<bool>{});
        const auto popups = stack->takePopups();
        QCOMPARE(popups.size(), std::size_t(1));
        QVERIFY2(popups[0].text.contains(QStringLiteral("cannot be handed back")),
                 qPrintable(popups[0].text));
        QString reason;
        try {
            control->getPhotoshopImageInfo();
        } catch (const std::runtime_error& error) {
            reason = QString::fromUtf8(error.what());
        }
        QVERIFY2(reason.contains(QStringLiteral("it left setFilterParameters unanswered")),
                 qPrintable(reason));
        QCOMPARE(control->getStartedFromMixpanelString(), std::string());
        QCOMPARE(server->calls().size(), std::size_t(0));
        QCOMPARE(bytesOf(rawFile()), before);

        control->connectToPhotoshop(server->target());
        QVERIFY(control->linked());
        QCOMPARE(control->getStartedFromMixpanelString(), std::string("Selective tool"));
        QCOMPARE(methods(), Methods{"getRunOptions"});
    }

    // A refused return status stops the brush before the parameters go.
    void brushRefusedByThePlugin() {
        REQUIRE_HOST(HostInfo::Photoshop);
        server->setRunOptions(runOptions(false, false, false));
        loadHostImage();
        const std::vector<char> before = bytesOf(rawFile());
        server->fail("setReturnStatus", grpc::StatusCode::UNAVAILABLE);
        control->brush();
        expectFailedApply(true, before);
        QCOMPARE(methods(), Methods{"setReturnStatus"});
    }

    // Parameters that cannot be written as JSON (text that is not UTF-8) are a failed apply, not
    // an exception on the caller's thread.
    void parametersThatAreNotUtf8() {
        REQUIRE_HOST(HostInfo::Photoshop);
        server->setRunOptions(runOptions(false, false, false));
        loadHostImage();
        const std::vector<char> before = bytesOf(rawFile());
        stack->filter->current.SetValueForKey("PresetName", Qel::Value(std::string("bad \xff")));
        control->apply(false, false);
        expectFailedApply(false, before);
        QCOMPARE(server->calls().size(), std::size_t(0));
    }

    // A result that cannot be written (the record names a file in a folder that is gone) is a
    // failed apply.
    void resultThatCannotBeWritten() {
        REQUIRE_HOST(HostInfo::Photoshop);
        server->setRunOptions(runOptions(false, false, false));
        loadHostImage();
        const std::vector<char> before = bytesOf(rawFile());
        ApplicationConfiguration::get().setHostInfo(
            QStringLiteral("coffee.jpg"), folder->filePath(QStringLiteral("gone/image.raw")),
            false);
        control->apply(false, false);
        expectFailedApply(false, before);
        QCOMPARE(methods(), (Methods{"setFilterParameters", "getRunOptions"}));
        QCOMPARE(stack->exportEvents().size(), std::size_t(0));
    }

    // Hosts that cannot take a result back: the user is told, nothing is rendered or saved and
    // the program stays open so that the work can be saved. Without the interface nobody could
    // save it: the run ends as failed.
    void hostsWithoutAWayBack() {
        REQUIRE_HOST(HostInfo::Standalone, HostInfo::Others, HostInfo::Photoshop);
        // Photoshop without its plug-in (no client) has no way back either.
        QVERIFY(QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"),
                            folder->filePath(QStringLiteral("photo.jpg"))));
        const QString photo = folder->filePath(QStringLiteral("photo.jpg"));
        QVERIFY(stack->open({QUrl::fromLocalFile(photo)}));
        ApplicationConfiguration::get().setHostInfo(QString(), photo, false);
        stack->filter->edit(filestest::sampleEdit());
        stack->takePopups();
        const std::vector<char> before = filestest::fileBytes(photo);

        control->apply();
        settle();
        QCOMPARE(runEnds(), std::vector<bool>{});
        const auto popups = stack->takePopups();
        QCOMPARE(popups.size(), std::size_t(1));
        QVERIFY2(popups[0].text.contains(detectedHost().name()), qPrintable(popups[0].text));
        QCOMPARE(logCapture->count(
                     "Requested host app control from application that should be standalone!"),
                 1);
        QVERIFY(!stack->progressPopup->visible());
        QCOMPARE(filestest::fileBytes(photo), before);
        QCOMPARE(stack->exportEvents().size(), std::size_t(0));

        control->apply(false, true);
        settle();
        QCOMPARE(runEnds(), std::vector<bool>{false});
        QCOMPARE(filestest::fileBytes(photo), before);
    }

    // Lightroom and Bryndle with one file: rendered and saved in place; non-destructive only for
    // a TIFF with the setting on.
    void oneFileSavedInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nonDestructiveSetting");
        QTest::addColumn<int>("directories");
        QTest::addColumn<QString>("destructivity");
        QTest::newRow("TIFF, non-destructive") << "photo.tif" << true << 2 << "Non-destructive";
        QTest::newRow("TIFF, setting off") << "photo.tif" << false << 1 << "Destructive";
        QTest::newRow("JPEG, setting on") << "photo.jpg" << true << 0 << "Destructive";
    }

    void oneFileSavedInPlace() {
        REQUIRE_HOST(HostInfo::Lightroom, HostInfo::Bryndle);
        QFETCH(QString, name);
        QFETCH(bool, nonDestructiveSetting);
        QFETCH(int, directories);
        QFETCH(QString, destructivity);
        const QString photo = folder->filePath(name);
        QCOMPARE(filestest::toolOutput("convert '" KAV_SAMPLES_DIR "/coffee.jpg' '" +
                                       photo.toStdString() + "' && echo done"),
                 QStringLiteral("done"));
        ApplicationConfiguration::getSettingsStorage().setValue(
            QStringLiteral("nonDestructiveWorkflow"), nonDestructiveSetting);
        QVERIFY(stack->open({QUrl::fromLocalFile(photo)}));
        ApplicationConfiguration::get().setHostInfo(QString(), photo, false);
        stack->filter->edit(filestest::sampleEdit());
        stack->takePopups();
        const std::vector<char> before = filestest::fileBytes(photo);

        control->apply();
        QTRY_COMPARE_WITH_TIMEOUT(exits->count(), 1, filestest::kHangGuardMs);
        QCOMPARE(runEnds(), std::vector<bool>{true});
        QVERIFY(filestest::fileBytes(photo) != before);
        QCOMPARE(stack->exportEvents(), std::vector<std::string>{destructivity.toStdString()});
        QCOMPARE(server->calls().size(), std::size_t(0));
        if (directories > 0) {
            const QString dump = filestest::toolOutput("tiffdump '" + photo.toStdString() + "'");
            QCOMPARE(dump.count(QStringLiteral("Directory ")), directories);
            // The edit record: in the one directory of a plain result, in the second of a
            // non-destructive one.
            QCOMPARE(dump.count(QStringLiteral("65006 (0xfdee)")), 1);
        } else {
            QCOMPARE(filestest::toolOutput("identify -format %m '" + photo.toStdString() + "'"),
                     QStringLiteral("JPEG"));
        }
        QCOMPARE(filestest::folderEntries(folder->path()), QStringList{name});
    }

    // Lightroom and Bryndle with three files: Apply saves them all, and the exit comes once they
    // are all saved; a file that cannot be saved leaves the program open.
    void threeFilesSavedAll_data() {
        QTest::addColumn<bool>("oneUnreadable");
        QTest::newRow("all saved") << false;
        QTest::newRow("one cannot be saved") << true;
    }

    void threeFilesSavedAll() {
        REQUIRE_HOST(HostInfo::Lightroom, HostInfo::Bryndle);
        QFETCH(bool, oneUnreadable);
        QList<QUrl> urls;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            const QString photo = folder->filePath(QString::fromLatin1(name));
            QVERIFY(QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"), photo));
            urls.append(QUrl::fromLocalFile(photo));
        }
        QVERIFY(stack->open(urls));
        ApplicationConfiguration::get().setHostInfo(QString(), urls[0].toLocalFile(), false);
        stack->filter->edit(filestest::sampleEdit());
        stack->takePopups();
        QCOMPARE(control->applyText(), QStringLiteral("Apply all"));
        const QString damaged = urls[2].toLocalFile();
        if (oneUnreadable) QVERIFY(QFile::resize(damaged, 20000));
        const std::vector<char> damagedBefore = filestest::fileBytes(damaged);
        const std::vector<char> untouched = filestest::fileBytes(urls[1].toLocalFile());

        const int savesBefore = stack->saved.count();
        control->apply(false, false);
        QVERIFY(stack->waitForSaves(savesBefore + 1));
        settle();
        QCOMPARE(stack->saved.last().first().toBool(), !oneUnreadable);
        QCOMPARE(runEnds(), oneUnreadable ? std::vector<bool>{} : std::vector<bool>{true});
        QVERIFY(filestest::fileBytes(urls[0].toLocalFile()) != untouched);
        QVERIFY(filestest::fileBytes(urls[1].toLocalFile()) != untouched);
        if (oneUnreadable) {
            QCOMPARE(filestest::fileBytes(damaged), damagedBefore);
            QCOMPARE(stack->takePopups().size(), std::size_t(1));
        } else {
            QVERIFY(filestest::fileBytes(damaged) != untouched);
        }
        // A save of one file later is no Apply: it requests no exit.
        stack->files->save(QUrl::fromLocalFile(folder->filePath(QStringLiteral("other.jpg"))));
        QVERIFY(stack->waitForSaves(savesBefore + 2));
        settle();
        QCOMPARE(exits->count(), oneUnreadable ? 0 : 1);
    }

    // The panel's state follows the host record and the open files.
    void panelFollowsTheHostRecordAndTheFiles() {
        const QString first = folder->filePath(QStringLiteral("first.jpg"));
        const QString second = folder->filePath(QStringLiteral("second.jpg"));
        QVERIFY(QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"), first));
        QVERIFY(QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"), second));
        const HostInfo host = detectedHost();
        QSignalSpy changes(control.get(), &HostApplicationControl::panelChanged);
        ApplicationConfiguration::get().setHostInfo(QStringLiteral("first.jpg"), first, false);
        QVERIFY(!changes.isEmpty());
        QCOMPARE(control->panelText(),
                 QStringLiteral("You\u2019re modifying \u201cfirst.jpg\u201d from ") + host.name());
        QCOMPARE(control->applyText(), QStringLiteral("Apply"));

        changes.clear();
        QVERIFY(stack->open({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}));
        QVERIFY(!changes.isEmpty());
        QCOMPARE(control->panelText(),
                 QStringLiteral("You\u2019re modifying images from ") + host.name());
        const bool manyFilesSavedAll =
            host.type() == HostInfo::Lightroom || host.type() == HostInfo::Bryndle;
        QCOMPARE(control->applyText(),
                 manyFilesSavedAll ? QStringLiteral("Apply all") : QStringLiteral("Apply"));
    }
};

int main(int argc, char** argv) {
    kavtest::TestHome home;
    QGuiApplication application(argc, argv);
    ApplicationConfiguration::get().setApplicationType(ApplicationConfiguration::Palvex);
    qInfo("Host: %s", qPrintable(QString(detectedHost())));
    HostControlTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    ApplicationConfiguration::getSettingsStorage().sync();
    return failures;
}

#include "HostControlTest.moc"
