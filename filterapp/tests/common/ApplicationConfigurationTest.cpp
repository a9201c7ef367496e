// The application configuration: both filters' entries selected by type, the documents they name,
// the errors of a broken configuration, the engine's resource folders and the host record.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

#include "common/ApplicationConfiguration.h"

using ui::common::ApplicationConfiguration;

namespace {

// Creates the missing parent folders first, so a test can name a deep path directly. An existing
// file is replaced, which lets tests rewrite the same document.
void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
}

}  // namespace

// The tests share one configuration object and one temporary folder. init() resets the
// configuration before each test function and each data row, but files written by one test stay on
// disk for the next ones, so a new test must not assume that a folder is empty.
class ApplicationConfigurationTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir root;
    // This reference is bound while the test object is built, before initTestCase() sets the
    // environment. The expected paths below the test folder therefore hold only if the
    // configuration looks its folders up later, on use.
    ApplicationConfiguration& configuration = ApplicationConfiguration::get();

    QString path(const QString& relative) const { return root.filePath(relative); }

    // A configuration in the layout of the compiled-in one whose documents lie in the test folder.
    QString writeConfiguration(const QString& name, const QByteArray& applications) {
        // The applications text is inserted as it is, without checking, so that
        // brokenConfigurations() can pass an object where an array belongs.
        const QString file = path(name);
        write(file, "{\"applications\": " + applications + "}");
        return file;
    }

    // Builds one application entry. The title also feeds the name and the legacy title: "Palvex 3"
    // gives "Palvex 3 name" and "Palvex 3 legacy", so a test can tell which field was read. The
    // extra text lands right before the closing brace and must start with a comma.
    QByteArray entry(const char* productId, const char* title, const QString& global,
                     const QString& history, const char* extra = "") {
        // The arg() overload with several arguments fills all places in one pass, so a percent
        // sign inside a path or title cannot be taken for another placeholder.
        return QStringLiteral(
                   "{\"productId\": \"%1\", \"title\": \"%2\", \"appName\": \"%2 name\", "
                   "\"majorVersion\": 3,"
                   " \"globalConfig\": \"%3\", \"historyCategories\": \"%4\", \"presetsDir\": "
                   "\"%5\","
                   " \"legacyInfo\": {\"title\": \"%2 legacy\"}%6}")
            .arg(QLatin1String(productId), QLatin1String(title), global, history,
                 path(QStringLiteral("builtin")), QLatin1String(extra))
            .toUtf8();
    }

    // Writes the configuration that most tests start from and returns its path. The Quillon3
    // product appears twice on purpose: the entry titled "Duplicate" must lose to the one before
    // it. Only the first Quillon entry names resource folders.
    QString goodConfiguration() {
        const QString global = path(QStringLiteral("Global.json"));
        const QString history = path(QStringLiteral("History.json"));
        return writeConfiguration(
            QStringLiteral("good.json"),
            "[" + entry("Palvex3", "Palvex 3", global, history) + ", " +
                entry("Quillon3", "Quillon Pro 3", global, history,
                      ", \"texturesFolder\": \"KavVorn\", \"shadersFolder\": \"Shaders\"") +
                ", " + entry("Quillon3", "Duplicate", global, history) + "]");
    }

private Q_SLOTS:
    // Moves every folder the tests name into the temporary folder, so user settings and installed
    // data do not affect the results. This must happen before the first init(), and QtTest runs
    // initTestCase() ahead of it.
    void initTestCase() {
        qputenv("HOME", path(QStringLiteral("home")).toUtf8());
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
        qputenv("XDG_DATA_DIRS", path(QStringLiteral("machine")).toUtf8());
        qputenv("KAV_BUNDLE_DIR", path(QStringLiteral("install/bin")).toUtf8());
        // The link is read back through QML in publishedToQml(), so both places must agree.
        write(path(QStringLiteral("Global.json")),
              "{\"urls\": {\"helpMenu\": {\"faqLink\": "
              "\"https://www.example.com/en/redirect/kav4/support-home\"}}}");
        // quillonSelectsTheFirstMatchingEntry() counts these two categories.
        write(path(QStringLiteral("History.json")), "{\"categories\": [1, 2]}");
    }

    // QtTest calls this before each data row as well. It also rewrites good.json, which
    // jsonDocumentsSayWhyTheyAreEmpty() overwrites with other content.
    void init() { configuration.reset(goodConfiguration()); }

    // Right after a reset no type is chosen, yet the version, the beta flag and the
    // acknowledgments path must already answer.
    void beforeSelection() {
        QCOMPARE(configuration.type(), ApplicationConfiguration::Invalid);
        QCOMPARE(configuration.getVersion(), QStringLiteral("5.0.4"));
        QVERIFY(!configuration.isBeta());
        QVERIFY(
            configuration.acknowledgmentsPath().endsWith(QStringLiteral("/acknowledgments.html")));
    }

    void palvexSelectsTheFirstEntry() {
        // Both spies are connected before the selection, as the signal is sent during
        // setApplicationType() and a later spy would miss it.
        QSignalSpy typeChanged(&configuration, &ApplicationConfiguration::applicationTypeChanged);
        QSignalSpy hostChanged(&configuration, &ApplicationConfiguration::hostInfoChanged);
        configuration.setApplicationType(ApplicationConfiguration::Palvex);
        QCOMPARE(configuration.type(), ApplicationConfiguration::Palvex);
        QCOMPARE(configuration.getProductId(), QStringLiteral("Palvex3"));
        QCOMPARE(configuration.appTitle(), QStringLiteral("Palvex 3"));
        // Both filters name the history categories; Palvex reads them as Quillon does.
        QCOMPARE(configuration.getAvailableCategories(),
                 ApplicationConfiguration::readJsonDocument(path(QStringLiteral("History.json"))));
        QVERIFY(!configuration.getGlobalFilterConfig().isEmpty());
        QCOMPARE(typeChanged.count(), 1);
        // The host is already known after the selection, but finding it is not announced as a
        // change; hostInfoChanged belongs to setHostInfo(), as hostFileUpdates() shows.
        QCOMPARE(hostChanged.count(), 0);
        QVERIFY(configuration.host().type() != hostDetector::HostInfo::InvalidHost);
        QVERIFY(configuration.getLuminanceParams().isEmpty());

        // The engine's resource paths stay untouched; only the GPU switch is set.
        ApplicationConfiguration::getSettingsStorage().setValue(QStringLiteral("enableGPU"), false);
        const auto engine = configuration.getEngineConfiguration();
        QCOMPARE(engine->version, 2);
        QVERIFY(engine->gpuProgramPath.empty());
        QVERIFY(engine->texturesFolder.empty());
        QVERIFY(engine->gpuDisabled);
        // The settings storage outlives this test, so the key is removed again. The next check
        // shows two things: a missing key leaves the GPU enabled, and each engine configuration
        // reads the setting afresh.
        ApplicationConfiguration::getSettingsStorage().remove(QStringLiteral("enableGPU"));
        QVERIFY(!configuration.getEngineConfiguration()->gpuDisabled);
    }

    void quillonSelectsTheFirstMatchingEntry() {
        configuration.setApplicationType(ApplicationConfiguration::Quillon);
        QCOMPARE(configuration.appTitle(), QStringLiteral("Quillon Pro 3"));
        QCOMPARE(configuration.legacyAppTitle(), QStringLiteral("Quillon Pro 3 legacy"));
        QCOMPARE(configuration.getProductName(), QStringLiteral("Quillon Pro 3 name"));
        // The version comes from the entry's "majorVersion": 3 and has that single segment. It is
        // not the 5.0.4 that getVersion() returns.
        QCOMPARE(configuration.getProductVersionNumber(), QVersionNumber(3));
        QCOMPARE(configuration.getAvailableCategories()
                     .object()
                     .value(QStringLiteral("categories"))
                     .toArray()
                     .size(),
                 2);
        // The path joins XDG_CONFIG_HOME, the fixed vendor folder and the entry's title, so
        // changing a title also moves the user's files.
        QCOMPARE(QString::fromStdString(configuration.lastEditFilePath().string()),
                 path(QStringLiteral("config/Qel/Quillon Pro 3/LastEdit")));
    }

    void engineResourceFolders() {
        // dop.gpa in the shared frameworks' data folder, the textures beside the program's
        // resources, the shaders nowhere (the current folder).
        write(path(QStringLiteral("machine/Qel/Frameworks/data/dop.gpa")), "gpa");
        // An empty folder is enough, because the lookup only needs the folder named by
        // texturesFolder to exist beside the program.
        QDir().mkpath(path(QStringLiteral("install/bin/KavVorn")));
        configuration.setApplicationType(ApplicationConfiguration::Quillon);
        const auto engine = configuration.getEngineConfiguration();
        QCOMPARE(QString::fromStdString(engine->gpuProgramPath),
                 path(QStringLiteral("machine/Qel/Frameworks/data/dop.gpa")));
        QCOMPARE(QString::fromStdString(engine->texturesFolder),
                 path(QStringLiteral("install/bin/KavVorn")));
        // The entry names "Shaders", but no test creates such a folder, so the lookup falls
        // through to the current folder.
        QCOMPARE(QString::fromStdString(engine->shadersFolder), QDir::currentPath());

        // A folder nearer in priority wins.
        write(path(QStringLiteral("install/data/dop.gpa")), "gpa");
        // The copy under install/data now wins over the one under machine, which still exists. The
        // second call finds it without a reset, so the lookup is repeated for each engine
        // configuration.
        QCOMPARE(QString::fromStdString(configuration.getEngineConfiguration()->gpuProgramPath),
                 path(QStringLiteral("install/data/dop.gpa")));
    }

    // Each row breaks one thing and leaves the rest valid, so that the message can only come from
    // that fault. The type travels as an int and is cast back in the test.
    void brokenConfigurations_data() {
        QTest::addColumn<QByteArray>("applications");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        const QString global = path(QStringLiteral("Global.json"));
        const QString history = path(QStringLiteral("History.json"));
        // This file must stay unwritten; the last three rows depend on its absence.
        const QString missing = path(QStringLiteral("missing.json"));
        QTest::newRow("no entries") << QByteArray("[]") << int(ApplicationConfiguration::Quillon)
                                    << QStringLiteral("Failed to read applications config");
        // The braces become the value of "applications", which is then an object. It must give the
        // same message as an empty array.
        QTest::newRow("not an array") << QByteArray("{}") << int(ApplicationConfiguration::Quillon)
                                      << QStringLiteral("Failed to read applications config");
        QTest::newRow("no matching product")
            << "[" + entry("Other3", "Other", global, history) + "]"
            << int(ApplicationConfiguration::Palvex)
            << QStringLiteral(
                   "Current application is not available in included configuration file");
        QTest::newRow("correction model missing")
            << "[" + entry("Palvex3", "Palvex 3", missing, history) + "]"
            << int(ApplicationConfiguration::Palvex)
            << QStringLiteral("Failed to determine correction controller configuration");
        QTest::newRow("history missing for Quillon")
            << "[" + entry("Quillon3", "Quillon Pro 3", global, missing) + "]"
            << int(ApplicationConfiguration::Quillon)
            << QStringLiteral("Failed to determine available history categories");
        // Same message as in the row before: the history categories are required for both types.
        QTest::newRow("history missing for Palvex")
            << "[" + entry("Palvex3", "Palvex 3", global, missing) + "]"
            << int(ApplicationConfiguration::Palvex)
            << QStringLiteral("Failed to determine available history categories");
    }

    void brokenConfigurations() {
        QFETCH(QByteArray, applications);
        QFETCH(int, type);
        QFETCH(QString, message);
        // Replaces the good configuration that init() has just installed for this row.
        configuration.reset(writeConfiguration(QStringLiteral("broken.json"), applications));
        try {
            configuration.setApplicationType(ApplicationConfiguration::ApplicationType(type));
            QFAIL("no exception");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        // The type is kept even though the selection failed, so a valid type alone does not prove
        // that an entry was loaded.
        QCOMPARE(int(configuration.type()), type);
    }

    // An unreadable configuration and an invalid type are told apart by the exception class:
    // std::runtime_error for the first, std::out_of_range for the second.
    void missingFileAndInvalidType() {
        configuration.reset(path(QStringLiteral("absent.json")));
        QVERIFY_EXCEPTION_THROWN(configuration.setApplicationType(ApplicationConfiguration::Palvex),
                                 std::runtime_error);
        // With a good configuration back in place, the next exception can only be due to the type.
        configuration.reset(goodConfiguration());
        QVERIFY_EXCEPTION_THROWN(
            configuration.setApplicationType(ApplicationConfiguration::Invalid), std::out_of_range);
    }

    // The compiled-in configuration holds both filters' entries as the program expects them.
    void compiledInEntries_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("rightPanel");
        QTest::addColumn<QString>("presets");
        QTest::newRow("Palvex") << int(ApplicationConfiguration::Palvex)
                                << QStringLiteral("Palvex 3")
                                << QStringLiteral("qrc:/res/qml/rightPanel/palvex/RightPanel.qml")
                                << QStringLiteral(":/res/presets/palvex");
        QTest::newRow("Quillon") << int(ApplicationConfiguration::Quillon)
                                 << QStringLiteral("Quillon Pro 3")
                                 << QStringLiteral("qrc:/res/qml/rightPanel/quillon/RightPanel.qml")
                                 << QStringLiteral(":/res/presets/quillon");
    }

    void compiledInEntries() {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, rightPanel);
        QFETCH(QString, presets);
        // The path starts with a colon, so the document comes from the resources built into the
        // program and not from the test folder. The reset must precede the selection, which picks
        // the entry from it.
        configuration.reset(
            QStringLiteral(":/res/correctionModels/ApplicationConfigurations.json"));
        configuration.setApplicationType(ApplicationConfiguration::ApplicationType(type));
        const QJsonObject entry = configuration.getConfig();
        QCOMPARE(entry.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(entry.value(QStringLiteral("rightPanelURI")).toString(), rightPanel);
        QCOMPARE(entry.value(QStringLiteral("presetsDir")).toString(), presets);
        QCOMPARE(entry.value(QStringLiteral("majorVersion")).toInt(), 3);
        const bool quillon = type == ApplicationConfiguration::Quillon;
        // Each program's history groups its rows under the titles of its own panels.
        QCOMPARE(entry.value(QStringLiteral("historyCategories")).toString(),
                 quillon ? QStringLiteral(":/res/history/quillon/HistoryCategories.json")
                         : QStringLiteral(":/res/history/palvex/HistoryCategories.json"));
        // Only the Quillon entry names a textures folder. This matches
        // palvexSelectsTheFirstEntry(), where the engine's resource paths stay empty.
        QCOMPARE(entry.contains(QStringLiteral("texturesFolder")), quillon);
        QCOMPARE(entry.value(QStringLiteral("collapsedCPSlidersCount")).toInt(), quillon ? 3 : 4);
        // The selection also loads the document behind globalConfig, so this checks that each
        // entry points to its own correction model and not to the other filter's.
        const QJsonObject model = configuration.getGlobalFilterConfig().object();
        QCOMPARE(model.value(QStringLiteral("name")).toString(),
                 quillon ? QStringLiteral("Quillon") : QStringLiteral("Palvex"));
        QVERIFY(model.value(QStringLiteral("Corrections")).isObject());
    }

    // Covers the three sources of presets: index 0 is the entry's presetsDir, and the two
    // constants stand for the user's own and the imported folders below the configuration folder.
    void presetLists() {
        configuration.setApplicationType(ApplicationConfiguration::Quillon);
        write(path(QStringLiteral("builtin/a.json")), "{}");
        // A file without the .json ending, which must not show up in the list.
        write(path(QStringLiteral("builtin/readme.txt")), "");
        write(path(QStringLiteral("config/Qel/Quillon Pro 3/UserPresets/mine.json")), "{}");
        // A preset in a subfolder, which must be found too, so the custom folder is searched
        // recursively.
        write(path(QStringLiteral("config/Qel/Quillon Pro 3/UserPresets/group/deep.json")), "{}");
        write(path(QStringLiteral("config/Qel/Quillon Pro 3/ImportedPresets/imported.json")), "{}");
        QCOMPARE(configuration.fetchPresetsList(0),
                 std::vector<std::string>{path(QStringLiteral("builtin/a.json")).toStdString()});
        auto custom = configuration.fetchPresetsList(ApplicationConfiguration::kCustomPresets);
        // The order in which a folder is listed is not fixed, so the result is sorted before the
        // comparison. The expected list is in the same order, with "group/deep.json" before
        // "mine.json". The other two lists hold one file each and need no sorting.
        std::sort(custom.begin(), custom.end());
        QCOMPARE(custom,
                 (std::vector<std::string>{
                     path(QStringLiteral("config/Qel/Quillon Pro 3/UserPresets/group/deep.json"))
                         .toStdString(),
                     path(QStringLiteral("config/Qel/Quillon Pro 3/UserPresets/mine.json"))
                         .toStdString()}));
        QCOMPARE(configuration.fetchPresetsList(ApplicationConfiguration::kImportedPresets),
                 std::vector<std::string>{
                     path(QStringLiteral("config/Qel/Quillon Pro 3/ImportedPresets/imported.json"))
                         .toStdString()});
    }

    void jsonDocumentsSayWhyTheyAreEmpty() {
        // This is also the name of the configuration file written by goodConfiguration(). That
        // does no harm here, because init() writes it again before the next test.
        write(path(QStringLiteral("good.json")), "{\"a\": 1}");
        write(path(QStringLiteral("bad.json")), "{\"a\": ");
        // The text left over from an earlier call must be cleared by a successful read, or callers
        // would report a problem that no longer exists.
        QString problem = QStringLiteral("stale");
        QCOMPARE(
            ApplicationConfiguration::readJsonDocument(path(QStringLiteral("good.json")), problem)
                .object()
                .value(QStringLiteral("a"))
                .toInt(),
            1);
        QVERIFY(problem.isEmpty());
        QVERIFY(
            ApplicationConfiguration::readJsonDocument(path(QStringLiteral("bad.json")), problem)
                .isNull());
        // The broken text is an opening brace, a quoted a, a colon and a space, six characters in
        // all. Offset 6 is therefore its end, where a value was expected.
        QVERIFY2(problem.contains(QStringLiteral("at offset 6")), qPrintable(problem));
        QVERIFY(
            ApplicationConfiguration::readJsonDocument(path(QStringLiteral("none.json")), problem)
                .isNull());
        QVERIFY(!problem.isEmpty());
    }

    void hostFileUpdates() {
        configuration.setApplicationType(ApplicationConfiguration::Quillon);
        QSignalSpy changed(&configuration, &ApplicationConfiguration::hostInfoChanged);
        // With an empty display name the file name is taken from the path, so /photos/a.tif is
        // shown as a.tif.
        configuration.setHostInfo(QString(), QStringLiteral("/photos/a.tif"), false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(configuration.host().currentFileName(), QStringLiteral("a.tif"));

        // Only the smart layer flag differs. It is stored, but the signal count stays at 1, so
        // listeners are not told about a change of this flag alone.
        configuration.setHostInfo(QString(), QStringLiteral("/photos/a.tif"), true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(configuration.host().getSmartLayer());

        configuration.setHostInfo(QStringLiteral("shown.tif"), QStringLiteral("/photos/a.tif"),
                                  true);
        // The path is the same as before, but the given display name takes the place of a.tif, and
        // that counts as a change.
        QCOMPARE(changed.count(), 2);
        // The signal carries the new host record as its first argument, so receivers need not ask
        // the configuration for it.
        QCOMPARE(changed.last()[0].value<hostDetector::HostInfo>().currentFileName(),
                 QStringLiteral("shown.tif"));
    }

    // A custom resource root comes first when it exists, and always switches the GPU off.
    void customResourceRoot_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList()
                              << QStringLiteral("0|") + path(QStringLiteral("install/bin/KavVorn"));
        QTest::newRow("existing root")
            << QStringList{QStringLiteral("--resourceRootDir"), path(QStringLiteral("custom"))}
            << QStringLiteral("1|") + path(QStringLiteral("custom/KavVorn"));
        // The folder "nowhere" is never created, so the textures come from the install folder
        // again, while the first part remains 1.
        QTest::newRow("missing root")
            << QStringList{QStringLiteral("--resourceRootDir"), path(QStringLiteral("nowhere"))}
            << QStringLiteral("1|") + path(QStringLiteral("install/bin/KavVorn"));
        QTest::newRow("among other options")
            << QStringList{QStringLiteral("--showUI"), QStringLiteral("--resourceRootDir"),
                           path(QStringLiteral("custom")), QStringLiteral("photo.jpg")}
            << QStringLiteral("1|") + path(QStringLiteral("custom/KavVorn"));
    }

    void customResourceRoot() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QDir().mkpath(path(QStringLiteral("install/bin/KavVorn")));
        QDir().mkpath(path(QStringLiteral("custom/KavVorn")));
        // The option is given on a program's command line, so each row starts a separate probe
        // process with its own arguments instead of using the configuration object of this test.
        QProcess probe;
        // The copy includes the variables set in initTestCase(), so the probe resolves its folders
        // inside the same test folder. Without them it could not print the expected paths.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KAV_TEST_CONFIGURATION"), goodConfiguration());
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(CONFIGURATION_PROBE), arguments);
        // Waits at most 60 seconds; the exit code and the output are only meaningful once the
        // process has ended.
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), expected);
    }

    void publishedToQml() {
        configuration.setApplicationType(ApplicationConfiguration::Quillon);
        QQmlApplicationEngine engine;
        configuration.registerProperties(engine);
        // Evaluated in the root context, where registerProperties() must have placed both
        // AppConfig and UrlGenerator. One string checks four things at once: the selected entry,
        // the link from Global.json, a callable method, and the type, which QML sees as the number
        // 1 for Quillon.
        QQmlExpression expression(
            engine.rootContext(), nullptr,
            QStringLiteral("AppConfig.config.title + '|' + UrlGenerator.helpLinks.faqLink"
                           " + '|' + AppConfig.getVersion() + '|' + AppConfig.type"));
        QCOMPARE(
            expression.evaluate().toString(),
            QStringLiteral(
                "Quillon Pro 3|https://www.example.com/en/redirect/kav4/support-home|5.0.4|1"));
        // Has to follow evaluate(), since an expression has no error to report before it has run.
        QVERIFY(!expression.hasError());
    }
};

QTEST_MAIN(ApplicationConfigurationTest)
#include "ApplicationConfigurationTest.moc"
