// The usage events: which properties each event carries, the preset properties from the history,
// the skip flag, and the session start under the host Affinity Photo (a launcher program named
// like it starts a probe that sends the event).

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <string>

#include "CapturingMixpanelEventSender.h"
#include "HistoryTestSupport.h"
#include "StatisticsTestSupport.h"
#include "common/ApplicationConfiguration.h"
#include "history/FilterResetCommand.h"
#include "history/HistoryCommandController.h"
#include "history/PresetCommand.h"
#include "statistics/MixpanelProperties.h"

using statisticstest::CapturingMixpanelEventSender;
using Properties = std::map<std::string, std::string>;

// The alias is needed because the macro would read the comma in std::map<std::string, std::string>
// as the end of its argument. The registration lets the data tables have a column of this type.
Q_DECLARE_METATYPE(Properties)

namespace {

// The event's own properties: everything but the six general ones.
Properties ownProperties(Properties properties) {
    // Erasing a name that is not there does nothing, so a missing general property goes unnoticed
    // here; generalPropertiesDescribeHostFilterAndSystem() compares all six.
    for (const char* general : {"Application Type", "Launched By", "Plugin Name", "OS Version",
                                "Platform", "Plugin Version"})
        properties.erase(general);
    return properties;
}

// Makes failure messages readable, as in "File format=JPEG, Parameters restored=Yes"; the map
// keeps the names sorted, so two texts can be compared by eye.
QString describe(const Properties& properties) {
    QStringList parts;
    for (const auto& [name, value] : properties)
        parts << QString::fromStdString(name + "=" + value);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

// The tests send events through a capturing sender and compare its record, mostly with
// compareOwn(). As the recorder keeps its events, a test that calls this helper several times
// creates a new sender for each call. The host test at the end can't work in this process, since
// the host is the program that starts it, so it reads the event from a probe's output.
class MixpanelEventSenderTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir root;

    // Qt Test macros return from the function they stand in, so a failure here ends this helper
    // but not the calling test, which is still marked as failed. The count comes first because the
    // next line reads events[0].
    static void compareOwn(const CapturingMixpanelEventSender& sender, const std::string& event,
                           const Properties& expected) {
        const auto events = sender.events();
        QCOMPARE(int(events.size()), 1);
        QCOMPARE(events[0].name, event);
        const Properties own = ownProperties(events[0].properties);
        QVERIFY2(own == expected, qPrintable(describe(own) + " instead of " + describe(expected)));
    }

private Q_SLOTS:
    void initTestCase() { statisticstest::selectTestFilter(root.path()); }

    // This event has no properties of its own without a history, so the whole map can be compared
    // and an unexpected extra name fails too. The expected host comes from the application's
    // configuration, so the test isn't tied to one way of starting it.
    void generalPropertiesDescribeHostFilterAndSystem() {
        CapturingMixpanelEventSender sender;
        sender.sendImageExportedPSMixpanelEvent();
        const auto events = sender.events();
        QCOMPARE(int(events.size()), 1);
        const hostDetector::HostInfo host = ui::common::ApplicationConfiguration::get().host();
        const Properties expected = {{"Application Type", host.statisticType().toStdString()},
                                     {"Launched By", host.name().toStdString()},
                                     {"Plugin Name", "Palvex"},
                                     {"OS Version", QSysInfo::prettyProductName().toStdString()},
                                     {"Platform", "LINUX"},
                                     {"Plugin Version", "5.0.4"}};
        QVERIFY2(events[0].properties == expected, qPrintable(describe(events[0].properties)));
    }

    // The 12 in the message is the number of FileFormat in its enum, so renumbering the enum
    // changes the expected text.
    void propertyOutsideTheGeneralOnesIsEmpty() {
        historytest::LogCapture log;
        QCOMPARE(mixpanel::getPropertyValue(IStatisticsSender::FileFormat), std::string());
        QVERIFY(log.text().find("[warning] This property: 12 can not be filled by this method. "
                                "Empty value provided") != std::string::npos);
    }

    void sessionStarted_data() {
        QTest::addColumn<QString>("startedFrom");
        QTest::addColumn<bool>("uiShown");
        QTest::addColumn<Properties>("expected");
        QTest::newRow("interface shown") << QStringLiteral("Filter Menu") << true
                                         << Properties{{"Automation", "UI Displayed"},
                                                       {"Started From", "Filter Menu"},
                                                       {"S.T. Preferencies", "Always"}};
        QTest::newRow("interface skipped") << QStringLiteral("Selective Tool") << false
                                           << Properties{{"Automation", "UI Skipped"},
                                                         {"Started From", "Selective Tool"},
                                                         {"S.T. Preferencies", "Always"}};
        // The null QString becomes an empty std::string, and sessionStarted() then passes an empty
        // second text as well. The capturing sender drops empty values, so Automation alone is
        // left.
        QTest::newRow("no host link: empty texts are left out")
            << QString() << true << Properties{{"Automation", "UI Displayed"}};
    }

    void sessionStarted() {
        QFETCH(QString, startedFrom);
        QFETCH(bool, uiShown);
        QFETCH(Properties, expected);
        CapturingMixpanelEventSender sender;
        sender.sendSessionStartedMixpanelEvent(startedFrom.toStdString(),
                                               startedFrom.isEmpty() ? "" : "Always", uiShown);
        compareOwn(sender, "Session Started", expected);
    }

    // The format follows the extension without regard to case, so b.TIFF gives TIFF. For .gif or
    // no extension the property is missing from the record altogether. A restored value of -1
    // picks the host's event, while 0 and 1 become the flag that is passed.
    void imageLoaded_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("restored");  // -1: the host's event, which has no such property
        QTest::addColumn<Properties>("expected");
        QTest::newRow("JPEG, restored")
            << QStringLiteral("/photos/a.jpg") << 1
            << Properties{{"Parameters restored", "Yes"}, {"File format", "JPEG"}};
        QTest::newRow("TIFF in capitals, not restored")
            << QStringLiteral("/photos/b.TIFF") << 0
            << Properties{{"Parameters restored", "No"}, {"File format", "TIFF"}};
        QTest::newRow("PNG") << QStringLiteral("/photos/c.png") << 0
                             << Properties{{"Parameters restored", "No"}, {"File format", "PNG"}};
        QTest::newRow("unknown format: no property")
            << QStringLiteral("/photos/d.gif") << 0 << Properties{{"Parameters restored", "No"}};
        QTest::newRow("host's raw file")
            << QStringLiteral("/tmp/host/image.tif") << -1 << Properties{{"File format", "TIFF"}};
        QTest::newRow("host's file without extension")
            << QStringLiteral("/tmp/host/image") << -1 << Properties{};
    }

    void imageLoaded() {
        QFETCH(QString, path);
        QFETCH(int, restored);
        QFETCH(Properties, expected);
        CapturingMixpanelEventSender sender;
        if (restored < 0)
            sender.sendImageLoadedPSMixpanelEvent(path.toStdString());
        else
            sender.sendImageLoadedMixpanelEvent(path.toStdString(), restored == 1);
        compareOwn(sender, "Image Loaded", expected);
    }

    // Follows one history through four states: as started, preset just applied, edited, and edit
    // undone. The three preset properties are expected when the preset command is the current row,
    // which is so in the second and the fourth state.
    void imageExportedCarriesThePresetOnlyRightAfterIt() {
        auto filter = std::make_shared<historytest::RecordingFilterController>();
        auto history = statisticstest::startedHistory(filter);
        const Properties preset = {{"Category of Preset", "Black & White"},
                                   {"PresetName", "Fotó Nº 5"},
                                   {"Type of Preset", "Recipe"}};

        CapturingMixpanelEventSender before(history);
        before.sendImageExportedMixpanelEvent("/out/a.jpg", false);
        compareOwn(before, "Image exported",
                   {{"Destructivity", "Destructive"}, {"File format", "JPEG"}});

        history->addHistoryCommand(new ui::history::PresetCommand(
            QStringLiteral("Fotó Nº 5"), QStringLiteral("Black & White"), historytest::state(1),
            historytest::state(0), filter, *history));
        CapturingMixpanelEventSender afterPreset(history);
        afterPreset.sendImageExportedMixpanelEvent("/out/a.tif", true);
        Properties expected = preset;
        expected["Destructivity"] = "Non-destructive";
        expected["File format"] = "TIFF";
        compareOwn(afterPreset, "Image exported", expected);
        CapturingMixpanelEventSender hostApply(history);
        hostApply.sendImageExportedPSMixpanelEvent();
        compareOwn(hostApply, "Image exported", preset);

        history->addHistoryCommand(new ui::history::FilterResetCommand(
            historytest::state(2), historytest::state(1), filter, *history));
        // One sender sends both events here, so compareOwn() with its count of one does not fit,
        // and the events are compared by position, in the order of sending.
        CapturingMixpanelEventSender afterEdit(history);
        afterEdit.sendImageExportedMixpanelEvent("/out/a.tif", true);
        afterEdit.sendImageExportedPSMixpanelEvent();
        const auto events = afterEdit.events();
        QCOMPARE(int(events.size()), 2);
        // The parentheses keep the commas within the braces from being read as further macro
        // arguments.
        QCOMPARE(ownProperties(events[0].properties),
                 (Properties{{"Destructivity", "Non-destructive"}, {"File format", "TIFF"}}));
        QCOMPARE(ownProperties(events[1].properties), Properties{});

        // Undoing the edit makes the preset the current row again.
        history->undo();
        CapturingMixpanelEventSender afterUndo(history);
        afterUndo.sendImageExportedPSMixpanelEvent();
        compareOwn(afterUndo, "Image exported", preset);
    }

    // Five events are sent per round and the recorder keeps them, so the total goes 0, then 5,
    // then stays 5 once the flag is set again. The flag must therefore act on later sends, not
    // just at construction.
    void skipFlagStopsEveryEvent() {
        CapturingMixpanelEventSender sender(nullptr, true);
        const auto sendAll = [&sender] {
            sender.sendSessionStartedMixpanelEvent("a", "b", true);
            sender.sendImageLoadedPSMixpanelEvent("/x.tif");
            sender.sendImageLoadedMixpanelEvent("/x.jpg", true);
            sender.sendImageExportedMixpanelEvent("/y.jpg", false);
            sender.sendImageExportedPSMixpanelEvent();
        };
        sendAll();
        QCOMPARE(int(sender.events().size()), 0);
        sender.setSkipSendingParameter(false);
        sendAll();
        QCOMPARE(int(sender.events().size()), 5);
        sender.setSkipSendingParameter(true);
        sendAll();
        QCOMPARE(int(sender.events().size()), 5);
    }

    // The launcher column is a path below root, empty for a direct start. In the Photoshop row the
    // file is called just launcher, so the folder name has to identify the host. Under Affinity
    // Photo the two texts about the start must be missing, although the probe passes them in each
    // run.
    void sessionStartUnderAHost_data() {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("applicationType");
        QTest::addColumn<bool>("startedFrom");
        QTest::newRow("Affinity Photo")
            << QStringLiteral("affinity/Photo") << QStringLiteral("AffinityPhoto") << false;
        QTest::newRow("Photoshop") << QStringLiteral("Adobe Photoshop 2021/launcher")
                                   << QStringLiteral("Photoshop") << true;
        QTest::newRow("no host") << QString() << QStringLiteral("Standalone") << true;
    }

    void sessionStartUnderAHost() {
        QFETCH(QString, launcher);
        QFETCH(QString, applicationType);
        QFETCH(bool, startedFrom);
        QString program = QStringLiteral(EVENTS_PROBE);
        QStringList arguments;
        if (!launcher.isEmpty()) {
            // Copies the launcher to the path that names the host and gives it the probe as its
            // argument, so the probe runs with that program as its starter.
            program = root.filePath(launcher);
            QDir().mkpath(QFileInfo(program).path());
            // QFile::copy() does not overwrite, so an older copy must go first; when there is
            // none, remove() just returns false.
            QFile::remove(program);
            QVERIFY(QFile::copy(QStringLiteral(HOST_LAUNCHER), program));
            QFile::setPermissions(program, QFile::permissions(QStringLiteral(HOST_LAUNCHER)));
            arguments << QStringLiteral(EVENTS_PROBE);
        }
        QProcess process;
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(60000));
        // The probe itself returns 1 unless it recorded exactly one event.
        QCOMPARE(process.exitCode(), 0);
        // Output that is not JSON gives an empty object, and the comparison of the application
        // type then fails.
        const QJsonObject properties =
            QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        QCOMPARE(properties.value(QStringLiteral("Application Type")).toString(), applicationType);
        QCOMPARE(properties.value(QStringLiteral("Automation")).toString(),
                 QStringLiteral("UI Displayed"));
        QCOMPARE(properties.contains(QStringLiteral("Started From")), startedFrom);
        QCOMPARE(properties.contains(QStringLiteral("S.T. Preferencies")), startedFrom);
    }
};

// This main creates a plain QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(MixpanelEventSenderTest)
#include "MixpanelEventSenderTest.moc"
