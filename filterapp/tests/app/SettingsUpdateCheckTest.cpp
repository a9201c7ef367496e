// Update checks started by the settings facade against the local HTTPS update service: two checks
// at once, each on its thread with its own store on the configuration file, while the GUI thread
// reads the same file; and a check that outlives the facade. Run under ThreadSanitizer too.

#include <QDir>
#include <QtTest>

#include "SettingsFixture.h"
#include "StatisticsTestSupport.h"
#include "UsageServer.h"
#include "platform/ConfigValues.h"
#include "platform/Locations.h"
#include "window/PopupController.h"

using statisticstest::UsageServer;
using ui::window::PopupController;

namespace {

// The threads of this process, as the kernel lists them.
int runningThreads() {
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

std::string configurationValue(const char* group, const char* key) {
    return dav::getKavConfigParameterValue(dav::getKavConfigurationPath(), group, key);
}

}  // namespace

class SettingsUpdateCheckTest : public QObject {
    Q_OBJECT
private:
    UsageServer server;

    // A configuration file that allows automatic checks against the test service.
    void configure() {
        const QString path = QString::fromStdString(dav::getKavConfigurationPath().string());
        QDir().mkpath(QFileInfo(path).path());
        statisticstest::writeConfiguration(
            path, {{QStringLiteral("Checkforupdate/AutomaticCheckAllowed"), true},
                   {QStringLiteral("Checkforupdate/Server"), QString::fromStdString(server.host())},
                   {QStringLiteral("Update/Version"), QStringLiteral("5.0.4")},
                   {QStringLiteral("Installer/Version"), QStringLiteral("5.0.4.17")}});
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(server.started(), "the test server did not start");
        qunsetenv("QEL_KAV_CHECKFORUPDATE_SERVER");
        server.setAnswer("upToDate");
    }

    void init() { PopupController::instance().reset(); }

    void twoChecksAtOnce() {
        SettingsFixture fixture;
        configure();
        ui::settings::Settings& settings = fixture.start();
        const int threads = runningThreads();
        const std::size_t before = server.requests().size();
        server.hold();
        settings.checkForUpdateAsync(true);
        settings.checkForUpdateAsync(false);
        // Both requests are under way at the same time, while the GUI thread reads the file.
        QVERIFY(server.waitForHeld(2));
        QCOMPARE(settings.getInstallerVersion(), QStringLiteral("5.0.4.17"));
        server.release();
        QVERIFY(statisticstest::eventually([&] { return server.requests().size() == before + 2; }));
        // The threads end and are deleted.
        QTRY_VERIFY_WITH_TIMEOUT(runningThreads() <= threads, 60000);
        // Both write-backs kept the file whole, as an independent reader sees it.
        const std::string lastCheck = configurationValue("Checkforupdate", "LastCheck");
        QVERIFY2(
            !lastCheck.empty() && lastCheck.find_first_not_of("0123456789") == std::string::npos,
            lastCheck.c_str());
        QCOMPARE(configurationValue("Installer", "Version"), std::string("5.0.4.17"));
        QCOMPARE(configurationValue("Checkforupdate", "Server"), server.host());
        QCOMPARE(configurationValue("Checkforupdate", "AutomaticCheckAllowed"), std::string("1"));
        // Only the manual check tells the user that nothing newer exists.
        auto& popups = PopupController::instance();
        QVERIFY(!popups.isQueueEmpty());
        QCOMPARE(popups.getContent().subject, QStringLiteral("You're up-to-date!"));
        popups.close(false, PopupController::CLOSE_BUTTON);
        QVERIFY(popups.isQueueEmpty());
    }

    void checkOutlivesTheFacade() {
        SettingsFixture fixture;
        configure();
        const int threads = runningThreads();
        const std::size_t before = server.requests().size();
        server.hold();
        fixture.start().checkForUpdateAsync(true);
        QVERIFY(server.waitForHeld(1));
        fixture.stop();
        server.release();
        QVERIFY(statisticstest::eventually([&] { return server.requests().size() == before + 1; }));
        QTRY_VERIFY_WITH_TIMEOUT(runningThreads() <= threads, 60000);
        QVERIFY(!configurationValue("Checkforupdate", "LastCheck").empty());
        QCOMPARE(PopupController::instance().getContent().subject,
                 QStringLiteral("You're up-to-date!"));
    }
};

QTEST_GUILESS_MAIN(SettingsUpdateCheckTest)
#include "SettingsUpdateCheckTest.moc"
