// The settings facade over the real controllers of the image view: the preferences window's
// save, cancel and reset of every choice (under a host too), the last used values restored at
// start and recorded on change, the zoom level fitted to the side-by-side modes, the dialog
// folders, the section states, the installed version, the usage identifier, the migration of the
// previous version's lists, and what QML sees.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "LogCapture.h"
#include "SettingsFixture.h"
#include "platform/LocalFileUrl.h"
#include "platform/Locations.h"
#include "settings/Languages.h"
#include "settings/LegacyConfigFormat.h"
#include "window/PopupController.h"

using ui::common::ApplicationConfiguration;
using ui::image::ImagePreviewZoneController;
using ui::image::ZoomUIController;
using ui::settings::Settings;
using Mode = ImagePreviewZoneController::Mode;
using Level = ZoomUIController::ZoomLevel;

namespace {

using Setter = void (Settings::*)(const QString&);
using Getter = QString (Settings::*)() const;

// Creates the parent folders first, because opening a QFile for writing makes the file but not its
// folder. Truncate replaces the earlier content, which failedMigrationTriedAgainAtNextStart relies
// on when it writes the version 2 favourites a second time.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
}

// A file that cannot be opened reads as the text "<missing>", so a comparison tells an absent list
// from an empty one, and a migration row can expect absence with the same column that holds
// content.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The path comes from the same library function for both versions: the migration tests put version
// 2 files in place as the source and read version 3 files as the result.
QString favourites(int version) {
    return QString::fromStdString(dav::getFavoriteConfigFilePath("Quillon Pro", version).string());
}

// Counterpart of favourites() for the recent list. failedMigrationTriedAgainAtNextStart also makes
// a folder at the version 2 path, so that the copy of this one list fails.
QString recents(int version) {
    return QString::fromStdString(dav::getRecentConfigFilePath("Quillon Pro", version).string());
}

// The store key that marks the migration as done. The tests treat three states apart: absent,
// false and true; only true keeps the lists from being copied.
const QString kMigrationFlag = QStringLiteral("Quillon3/updatedConfigsFromLegacyPlugins");
// Text that LogCapture counts in the log. It has to match the message logged by the migration, or
// the count stays 0 and failedMigrationTriedAgainAtNextStart fails.
const std::string kMigrationFailure = "Failed to move legacy configuration files";

}  // namespace

// Needed for the member function pointers to travel through QVariant, which is how addColumn and
// QFETCH carry the values of a data row. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace that holds the two aliases.
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this slot once, before the first test. It registers the two enumerations with
    // Qt's meta-type system ahead of the tests that pass them through data columns and signals.
    void initTestCase() {
        qRegisterMetaType<Level>();
        qRegisterMetaType<Mode>();
    }

    // Saving writes one key per preference of the window: no TIFF choices under Photoshop, whose
    // reset also keeps the JPEG quality.
    void hostDecidesThePreferences_data() {
        // Path of the launcher below a temporary folder. The folder and file names in it are what
        // the host is detected from; an empty path starts the probe directly, with this test as
        // its parent.
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<int>("hostType");
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<int>("jpegAfterReset");
        QTest::addColumn<int>("tiffCompressionAfterReset");
        // The keys expected under both kinds of host. The stand-alone row takes a copy of this
        // list and adds the two TIFF keys to it.
        const QStringList five = {"backgroundSetting", "currentLanguage",    "enableGPU",
                                  "JpegQuality",       "previewModeSetting", "zoomLevel"};
        QStringList seven = five;
        seven << "TiffCompression"
              << "TiffSaveType";
        // The probe sets JPEG quality 55 and TIFF compression row 1, saves, then resets.
        // Stand-alone, the reset brings back 80 and row 0; in the two hosted rows below both
        // values stay as set, 55 and 1.
        QTest::newRow("stand-alone") << QString() << 0 << seven << 80 << 0;
        QTest::newRow("Photoshop") << "Adobe Photoshop 2021/launcher" << 1 << five << 55 << 1;
        QTest::newRow("Affinity Photo, detected as Photoshop")
            << "affinity/Photo" << 1 << five << 55 << 1;
    }

    // Runs the probe as a separate process, because the host is detected from the parent process
    // and this test cannot change its own. The launcher is copied to a path that carries the
    // host's name, then started with the probe as its argument.
    void hostDecidesThePreferences() {
        QFETCH(QString, launcher);
        QFETCH(int, hostType);
        QFETCH(QStringList, saved);
        QFETCH(int, jpegAfterReset);
        QFETCH(int, tiffCompressionAfterReset);
        // Removed with its content when the test function returns, so the launcher copy has to be
        // finished with by then; waitForFinished below sees to that.
        QTemporaryDir folder;
        QString program = QStringLiteral(SETTINGS_HOST_PROBE);
        QStringList arguments;
        if (!launcher.isEmpty()) {
            program = folder.filePath(launcher);
            // QFile::copy does not create folders, so "Adobe Photoshop 2021" has to exist before
            // the launcher is copied into it.
            QDir().mkpath(QFileInfo(program).path());
            QVERIFY(QFile::copy(QStringLiteral(HOST_LAUNCHER), program));
            // The copy is started as a program, so it needs the execute permission of the launcher
            // it was made from.
            QFile::setPermissions(program, QFile::permissions(QStringLiteral(HOST_LAUNCHER)));
            arguments << QStringLiteral(SETTINGS_HOST_PROBE);
        }
        QProcess process;
        // The arguments are passed as a list and not as one command line, so the spaces in a path
        // such as "Adobe Photoshop 2021/launcher" need no quoting.
        process.start(program, arguments);
        // Gives up after 60 seconds. The result is also false when the program could not be
        // started, so a launcher that does not run fails here and not in the comparisons below.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        // Output that is not JSON gives an empty object. Its hostType would then read as 0, the
        // stand-alone value, but the empty list of keys still fails the comparison with the
        // expected ones.
        const QJsonObject result =
            QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        QCOMPARE(result.value("hostType").toInt(), hostType);
        QStringList keys;
        for (const QJsonValue& key : result.value("saved").toArray()) keys << key.toString();
        // The order of the keys is not part of what is tested, so both lists are sorted by the
        // same rule. Ignoring case on both sides keeps "JpegQuality" and "backgroundSetting" in
        // one agreed order.
        keys.sort(Qt::CaseInsensitive);
        saved.sort(Qt::CaseInsensitive);
        QCOMPARE(keys, saved);
        QCOMPARE(result.value("jpegAfterReset").toInt(), jpegAfterReset);
        QCOMPARE(result.value("tiffCompressionAfterReset").toInt(), tiffCompressionAfterReset);
    }

    // The stored last zoom level, fitted to the restored preview mode; a zoom row stored in the
    // preferences wins over it, the row "Use last setting" does not.
    void zoomRestoredForThePreviewMode_data() {
        // The first three columns are what the store holds before the start; an invalid QVariant
        // leaves the key out. The column "recorded" is what useCurrentZoomLevel holds afterwards,
        // which may differ from the level shown.
        QTest::addColumn<QVariant>("lastLevel");
        QTest::addColumn<QVariant>("lastMode");
        QTest::addColumn<QVariant>("zoomRow");
        QTest::addColumn<Level>("level");
        QTest::addColumn<QVariant>("recorded");
        const QVariant none;
        // The store holds plain integers, so the enumerators are converted here; a QVariant of the
        // enumeration type itself would not be what a real store returns.
        const auto level = [](Level l) { return QVariant(static_cast<int>(l)); };
        const auto mode = [](Mode m) { return QVariant(static_cast<int>(m)); };
        QTest::newRow("nothing stored") << none << none << none << Level::FIT << none;
        QTest::newRow("FIT, side by side horizontal")
            << level(Level::FIT) << mode(Mode::SIDE_BY_SIDE_HORIZONTAL) << none << Level::FIT_H_HALF
            << level(Level::FIT);
        // The fitted level and the recorded one differ on purpose: the view shows FIT_V_HALF,
        // while the store still says FIT, so that a later start in another mode can fit the level
        // anew.
        QTest::newRow("FIT, side by side vertical")
            << level(Level::FIT) << mode(Mode::SIDE_BY_SIDE_VERTICAL) << none << Level::FIT_V_HALF
            << level(Level::FIT);
        QTest::newRow("FILL, side by side horizontal")
            << level(Level::FILL) << mode(Mode::SIDE_BY_SIDE_HORIZONTAL) << none
            << Level::FILL_H_HALF << level(Level::FILL);
        QTest::newRow("FILL, side by side vertical")
            << level(Level::FILL) << mode(Mode::SIDE_BY_SIDE_VERTICAL) << none << Level::FILL_V_HALF
            << level(Level::FILL);
        QTest::newRow("FIT, split") << level(Level::FIT) << mode(Mode::SPLIT_HORIZONTAL) << none
                                    << Level::FIT << level(Level::FIT);
        // A half level is taken to the restored mode as well: a single image is fitted whole.
        QTest::newRow("FIT_H_HALF, single image") << level(Level::FIT_H_HALF) << mode(Mode::OUTPUT)
                                                  << none << Level::FIT << level(Level::FIT_H_HALF);
        // The kind of level is kept and its direction follows the mode: FILL_V_HALF stays a fill
        // but becomes FILL_H_HALF in the horizontal layout.
        QTest::newRow("FILL_V_HALF, side by side horizontal")
            << level(Level::FILL_V_HALF) << mode(Mode::SIDE_BY_SIDE_HORIZONTAL) << none
            << Level::FILL_H_HALF << level(Level::FILL_V_HALF);
        // A fixed scale does not depend on the layout, so HALF passes through the fitting
        // unchanged.
        QTest::newRow("1:2, side by side")
            << level(Level::HALF) << mode(Mode::SIDE_BY_SIDE_HORIZONTAL) << none << Level::HALF
            << level(Level::HALF);
        QTest::newRow("FIT without a mode")
            << level(Level::FIT) << none << none << Level::FIT << level(Level::FIT);
        // 99 stands for no level, so the view falls back to FIT. The stored 99 is left as it is,
        // since nothing is recorded while the last used values are being applied.
        QTest::newRow("unknown level")
            << QVariant(99) << none << none << Level::FIT << QVariant(99);
        // Applying a confirmed row is a zoom change like any other, and recorded.
        QTest::newRow("row 1:1 wins over 1:2") << level(Level::HALF) << none << QVariant(6)
                                               << Level::ORIGINAL << level(Level::ORIGINAL);
        // Row 9 is also the default zoom row that resetThenReload expects. Unlike row 6, it
        // applies no level of its own, so the stored HALF is what the view shows.
        QTest::newRow("row Use last setting keeps 1:2")
            << level(Level::HALF) << none << QVariant(9) << Level::HALF << level(Level::HALF);
    }

    // The store is filled before start(), because the facade reads it while starting. The test
    // then checks both the level reached and that the three keys hold what the row expects.
    void zoomRestoredForThePreviewMode() {
        QFETCH(QVariant, lastLevel);
        QFETCH(QVariant, lastMode);
        QFETCH(QVariant, zoomRow);
        QFETCH(Level, level);
        QFETCH(QVariant, recorded);
        SettingsFixture fixture;
        const std::pair<QString, QVariant> stored[] = {{"useCurrentZoomLevel", lastLevel},
                                                       {"lastUsedPreviewMode", lastMode},
                                                       {"zoomLevel", zoomRow}};
        // A key without a valid value is not written at all. Writing an invalid QVariant would
        // still create the key, and the case "nothing stored" would no longer be tested.
        for (const auto& [key, value] : stored)
            if (value.isValid()) fixture.store->setValue(key, value);
        fixture.start();
        // The level is read from the controller and not from the store, as the two differ whenever
        // a stored level was fitted to the mode.
        QCOMPARE(fixture.zoom->zoomLevel(), level);
        // Applying the last used values records nothing again.
        QCOMPARE(fixture.store->value("useCurrentZoomLevel"), recorded);
        // For a row without a mode both sides are invalid, so this also shows that the start did
        // not add a key for the mode it chose itself.
        QCOMPARE(fixture.store->value("lastUsedPreviewMode"), lastMode);
        QCOMPARE(fixture.store->value("zoomLevel"), zoomRow);
    }

    void initZoomLevelFitsTheGivenMode_data() {
        // Here the mode is set on the running application and the level is asked for by a call, in
        // contrast to zoomRestoredForThePreviewMode, where both come from the store.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Level>("asked");
        QTest::addColumn<Level>("level");
        QTest::newRow("FIT, side by side horizontal")
            << Mode::SIDE_BY_SIDE_HORIZONTAL << Level::FIT << Level::FIT_H_HALF;
        QTest::newRow("FILL, side by side vertical")
            << Mode::SIDE_BY_SIDE_VERTICAL << Level::FILL << Level::FILL_V_HALF;
        QTest::newRow("FILL, input") << Mode::INPUT << Level::FILL << Level::FILL;
        QTest::newRow("3:1, side by side vertical")
            << Mode::SIDE_BY_SIDE_VERTICAL << Level::THREE << Level::THREE;
        // A half level asked for outside the side-by-side modes goes back to its whole form, here
        // FIT_V_HALF to FIT.
        QTest::newRow("FIT_V_HALF, split")
            << Mode::SPLIT_VERTICAL << Level::FIT_V_HALF << Level::FIT;
    }

    void initZoomLevelFitsTheGivenMode() {
        QFETCH(Mode, mode);
        QFETCH(Level, asked);
        QFETCH(Level, level);
        SettingsFixture fixture;
        Settings& settings = fixture.start();
        // The mode has to be set before the call, because initZoomLevel reads it from the
        // controller to choose the level.
        fixture.previewZone->setMode(mode);
        // An explicit call is recorded with the fitted level: asking for FIT in the horizontal
        // layout stores FIT_H_HALF. At start, by contrast, the store keeps the level as it was
        // before the fitting.
        settings.initZoomLevel(fixture.previewZone.get(), fixture.zoom.get(), asked);
        QCOMPARE(fixture.zoom->zoomLevel(), level);
        // The level reached is recorded as the last used one.
        QCOMPARE(fixture.store->value("useCurrentZoomLevel").toInt(), static_cast<int>(level));
        // Without a preview zone the call changes nothing. ORIGINAL is asked for because no row
        // ends at that level, so a call that did take effect would show.
        settings.initZoomLevel(nullptr, fixture.zoom.get(), Level::ORIGINAL);
        QCOMPARE(fixture.zoom->zoomLevel(), level);
    }

    // The last used background colour, and a background row stored in the preferences over it.
    void backgroundRestored_data() {
        QTest::addColumn<QVariant>("lastColor");
        QTest::addColumn<QVariant>("row");
        QTest::addColumn<int>("color");
        QTest::addColumn<QVariant>("recorded");
        // With an empty store the colour is index 2, the default, and no last used colour is
        // written.
        QTest::newRow("nothing stored") << QVariant() << QVariant() << 2 << QVariant();
        QTest::newRow("last used black") << QVariant(3) << QVariant() << 3 << QVariant(3);
        // Background row 4 is the default row and leaves the last used colour in force. Colour 0
        // is used here so that a valid index of zero is not mistaken for nothing stored.
        QTest::newRow("last used white") << QVariant(0) << QVariant(4) << 0 << QVariant(0);
        // Row 1 selects colour 1 over the stored 3, and the change is recorded, so
        // lastUsedbackground becomes 1 as well.
        QTest::newRow("row gray wins") << QVariant(3) << QVariant(1) << 1 << QVariant(1);
        // An index outside the colours falls back to the default 2, while the stored 7 is not
        // overwritten.
        QTest::newRow("index outside the colours") << QVariant(7) << QVariant() << 2 << QVariant(7);
    }

    // Both keys are written before start(), which reads them once. The colour shown and the colour
    // stored are compared apart, because an index outside the colours leaves them different.
    void backgroundRestored() {
        QFETCH(QVariant, lastColor);
        QFETCH(QVariant, row);
        QFETCH(int, color);
        QFETCH(QVariant, recorded);
        SettingsFixture fixture;
        if (lastColor.isValid()) fixture.store->setValue("lastUsedbackground", lastColor);
        if (row.isValid()) fixture.store->setValue("backgroundSetting", row);
        fixture.start();
        QCOMPARE(fixture.background->getCurrentColorIndex(), color);
        QCOMPARE(fixture.store->value("lastUsedbackground"), recorded);
    }

    // A change made anywhere in the application is recorded at once, without saving the
    // preferences.
    void lastUsedValuesWrittenAtOnce() {
        SettingsFixture fixture;
        fixture.start();
        fixture.zoom->zoom(Level::TWO, false);
        fixture.previewZone->setMode(Mode::SPLIT_VERTICAL);
        fixture.background->selectNextColor();
        QCOMPARE(fixture.store->value("useCurrentZoomLevel").toInt(), static_cast<int>(Level::TWO));
        QCOMPARE(fixture.store->value("lastUsedPreviewMode").toInt(),
                 static_cast<int>(Mode::SPLIT_VERTICAL));
        // The empty store started at colour 2, so the next colour is 3.
        QCOMPARE(fixture.store->value("lastUsedbackground").toInt(), 3);
        // The keys of the preferences window are separate from those of the last used values. If a
        // change wrote them too, the next start would treat it as a confirmed row, which wins over
        // the last used value.
        for (const char* preference : {"zoomLevel", "previewModeSetting", "backgroundSetting"})
            QVERIFY2(!fixture.store->contains(preference), preference);
        // The next start restores them.
        fixture.start();
        // start() is called again on the same store, and the controllers are reached through the
        // fixture each time, so these are the values of the new start and not those left over from
        // the first.
        QCOMPARE(fixture.zoom->zoomLevel(), Level::TWO);
        QCOMPARE(fixture.previewZone->mode(), Mode::SPLIT_VERTICAL);
        QCOMPARE(fixture.background->getCurrentColorIndex(), 3);
    }

    // One row per dialog, with its store key, its accessors and its signal, so that the three
    // folders go through the same checks.
    void dialogPaths_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Setter>("set");
        QTest::addColumn<Getter>("get");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("save") << "lastSaveDialogPath" << &Settings::setLastSaveDialogPath
                              << &Settings::lastSaveDialogPath
                              << QByteArray(SIGNAL(lastSaveDialogPathChanged(QString)));
        QTest::newRow("load") << "lastLoadDialogPath" << &Settings::setLastLoadDialogPath
                              << &Settings::lastLoadDialogPath
                              << QByteArray(SIGNAL(lastLoadDialogPathChanged(QString)));
        QTest::newRow("export") << "lastExportDialogPath" << &Settings::setLastExportDialogPath
                                << &Settings::lastExportDialogPath
                                << QByteArray(SIGNAL(lastExportDialogPathChanged(QString)));
    }

    void dialogPaths() {
        QFETCH(QString, key);
        QFETCH(Setter, set);
        QFETCH(Getter, get);
        QFETCH(QByteArray, signal);
        SettingsFixture fixture;
        Settings& settings = fixture.start();
        // The signal comes as SIGNAL() text, the form that this QSignalSpy constructor takes. The
        // spy is made before the first set, since it counts only what is emitted after it was
        // created.
        QSignalSpy changes(&settings, signal.constData());
        // A folder that was never set reads as an empty string.
        QCOMPARE((settings.*get)(), QString());
        (settings.*set)("/photos/new");
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("/photos/new"));
        QCOMPARE(fixture.store->value(key).toString(), QStringLiteral("/photos/new"));
        // An equal folder, stored as bytes, is neither announced nor written again (a write would
        // store it as text).
        fixture.store->setValue(key, QByteArray("/photos/same"));
        (settings.*set)("/photos/same");
        // The store was changed behind the facade from "/photos/new" to "/photos/same". That no
        // signal follows shows that the setter compares with the stored value and not with a copy
        // of the value it was last given.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(fixture.store->value(key).userType(), int(QMetaType::QByteArray));
        QCOMPARE((settings.*get)(), QStringLiteral("/photos/same"));
        // The other dialogs keep their own folder.
        for (const char* other :
             {"lastSaveDialogPath", "lastLoadDialogPath", "lastExportDialogPath"})
            if (key != QLatin1String(other)) QVERIFY(!fixture.store->contains(other));
    }

    // The open dialog starts in a folder that exists: the last one, else the pictures folder,
    // else the home folder (the fixture's own).
    void openDialogFolder() {
        SettingsFixture fixture;
        Settings& settings = fixture.start();
        const QString home = QDir::homePath();
        // The home folder is the last fallback, so it has to exist before the first comparison.
        QVERIFY(QDir().mkpath(home));
        const QString last = QDir(home).filePath(QStringLiteral("photos"));
        const QString pictures = QDir(home).filePath(QStringLiteral("Pictures"));
        // Neither a last folder nor the pictures folder exists yet. The steps below add one folder
        // at a time, in rising order of preference, so each comparison shows the newer folder
        // winning over the one before.
        QCOMPARE(settings.openDialogFolder(), QUrl::fromLocalFile(home));
        QVERIFY(QDir().mkpath(pictures));
        QCOMPARE(settings.openDialogFolder(), QUrl::fromLocalFile(pictures));
        QVERIFY(QDir().mkpath(last));
        // The folder is remembered as the text of a file URL and not as a plain path, and
        // openDialogFolder has to read it in that form.
        settings.setLastLoadDialogPath(QUrl::fromLocalFile(last).toString());
        QCOMPARE(settings.openDialogFolder(), QUrl::fromLocalFile(last));
        // The last folder gone, the pictures folder again.
        QVERIFY(QDir(last).removeRecursively());
        QCOMPARE(settings.openDialogFolder(), QUrl::fromLocalFile(pictures));
    }

    // The save dialog starts in the folder saved into last; gone since, in the nearest folder
    // above it that exists, the root aside; without one, in the photo's folder, else in the home
    // folder. Names that are not UTF-8 keep their bytes.
    void saveDialogFolder_data() {
        QTest::addColumn<QByteArray>("remembered");  // under the home folder; empty for none
        QTest::addColumn<QByteArray>("made");        // folders made under the home folder
        QTest::addColumn<QByteArray>("photo");       // under the home folder
        QTest::addColumn<QByteArray>("expected");    // under the home folder; "~" for the home
        QTest::newRow("remembered") << QByteArray("/saved") << QByteArray("/saved")
                                    << QByteArray("/photos/a.jpg") << QByteArray("/saved");
        // The folders june and 2024 do not exist, so the search climbs two levels and stops at
        // /exports. The photo's folder is not used as long as a folder above the remembered one is
        // found.
        QTest::newRow("remembered, gone")
            << QByteArray("/exports/2024/june") << QByteArray("/exports")
            << QByteArray("/photos/a.jpg") << QByteArray("/exports");
        // The photo itself is never created; its folder is taken from the URL alone, and that
        // folder is the one that exists.
        QTest::newRow("none") << QByteArray() << QByteArray("/photos")
                              << QByteArray("/photos/a.jpg") << QByteArray("/photos");
        QTest::newRow("none, no photo")
            << QByteArray() << QByteArray("/photos") << QByteArray() << QByteArray("~");
        // The byte 0xe9 alone is not valid UTF-8. A path that went through QString on the way
        // could come back with other bytes and name a folder that does not exist.
        QTest::newRow("not UTF-8") << QByteArray("/caf\xe9") << QByteArray("/caf\xe9")
                                   << QByteArray("/photos/a.jpg") << QByteArray("/caf\xe9");
    }

    void saveDialogFolder() {
        QFETCH(QByteArray, remembered);
        QFETCH(QByteArray, made);
        QFETCH(QByteArray, photo);
        QFETCH(QByteArray, expected);
        SettingsFixture fixture;
        Settings& settings = fixture.start();
        // The paths are put together as bytes, since QString cannot hold every file name
        // unchanged. The home folder is therefore encoded before the parts of the row are added to
        // it.
        const QByteArray home = QFile::encodeName(QDir::homePath());
        // The mkdir below creates a single level, so the home folder has to be there first.
        QVERIFY(QDir().mkpath(QDir::homePath()));
        // The system call takes the bytes of the name as they are, where QDir would take a
        // QString. A result of 0 also means that the folder is new, not left over from an earlier
        // row.
        QCOMPARE(::mkdir((home + made).constData(), 0755), 0);
        const auto url = [&home](const QByteArray& path) {
            return ui::platform::localFileUrl(home + path);
        };
        if (!remembered.isEmpty()) settings.setLastSaveDialogPath(url(remembered).toString());
        // An empty QUrl stands for no photo being open. The expected folder is built by the same
        // helper as the remembered one, so that both sides encode the name in the same way.
        QCOMPARE(settings.saveDialogFolder(photo.isEmpty() ? QUrl() : url(photo)),
                 expected == "~" ? QUrl::fromLocalFile(QDir::homePath()) : url(expected));
    }

    // A folder gone up to the root: the photo's folder, not the root.
    void saveDialogFolderLeavesTheRootAside() {
        SettingsFixture fixture;
        Settings& settings = fixture.start();
        QTemporaryDir photos;
        // The random identifier makes sure that no such folder exists at the root. Both levels of
        // the path are missing, so the climb reaches "/", which exists but is not accepted, and
        // the photo's folder is used.
        settings.setLastSaveDialogPath(QStringLiteral("file:///no-such-folder-%1/saved")
                                           .arg(QUuid::createUuid().toString(QUuid::Id128)));
        QCOMPARE(settings.saveDialogFolder(QUrl::fromLocalFile(photos.filePath("a.jpg"))),
                 QUrl::fromLocalFile(photos.path()));
    }

    // Reset to Defaults forgets the folder saved into last once the preferences are saved;
    // dropped with Cancel, the folder stays.
    void resetForgetsTheSaveFolderOnceSaved() {
        SettingsFixture fixture;
        Settings& settings = fixture.start();
        const QString folder = QStringLiteral("file:///photos/saved");
        settings.setLastSaveDialogPath(folder);
        settings.setLastLoadDialogPath(folder);
        // The reset only marks the folder to be forgotten. reloadSettings, which is what Cancel
        // calls, drops that mark, so the save after it must leave the folder alone.
        settings.resetAllSettingsToDefault();
        settings.reloadSettings();
        settings.saveSettings();
        QCOMPARE(settings.lastSaveDialogPath(), folder);
        // The spy is created after the cancelled round, so the one signal counted below belongs to
        // the save that forgets the folder.
        QSignalSpy changes(&settings, &Settings::lastSaveDialogPathChanged);
        settings.resetAllSettingsToDefault();
        QCOMPARE(settings.lastSaveDialogPath(), folder);
        settings.saveSettings();
        QCOMPARE(settings.lastSaveDialogPath(), QString());
        QCOMPARE(changes.count(), 1);
        // The folder of the open dialog was set to the same value and outlives the reset, so it is
        // only the save folder that is forgotten.
        QCOMPARE(settings.lastLoadDialogPath(), folder);
    }

    // Changed rows, saved; then reset: every row but the language returns to its default without
    // being stored; cancel brings the saved rows back, while the GPU switch keeps its default.
    void resetThenReload() {
        SettingsFixture fixture;
        fixture.start();
        // The current rows of language, background, preview mode, zoom, TIFF compression and
        // TIFF layout, of the controllers of the latest start.
        const auto rows = [&fixture] {
            // The lambda goes through the fixture at each call, so after the second start it reads
            // the new controllers.
            return QList<int>{fixture.settings->languageController()->currentIndex(),
                              fixture.background->getController()->currentIndex(),
                              fixture.previewZone->getController()->currentIndex(),
                              fixture.zoom->getController()->currentIndex(),
                              fixture.imageOptions->tiffCompressionController()->currentIndex(),
                              fixture.imageOptions->tiffTypeController()->currentIndex()};
        };
        // This reference and the pointers below belong to the first start. After fixture.start()
        // is called again, the test reads through the fixture only.
        Settings& settings = *fixture.settings;
        auto* background = fixture.background->getController();
        auto* previewMode = fixture.previewZone->getController();
        auto* zoomRow = fixture.zoom->getController();
        auto* compression = fixture.imageOptions->tiffCompressionController();
        auto* layout = fixture.imageOptions->tiffTypeController();
        const QList<int> defaults = rows();
        // Background row 4 and zoom row 9 keep the last used value, as the restore tests above
        // show, so with the defaults the window imposes no choice of its own.
        QCOMPARE(defaults, (QList<int>{1, 4, 3, 9, 0, 0}));
        // Each number differs from the default in the same place, so a row that was not saved, not
        // reset or not reloaded shows up in one of the comparisons below.
        const QList<int> saved = {5, 1, 1, 6, 1, 1};
        settings.languageController()->setCurrentIndex(saved[0]);
        background->setCurrentIndex(saved[1]);
        previewMode->setCurrentIndex(saved[2]);
        zoomRow->setCurrentIndex(saved[3]);
        compression->setCurrentIndex(saved[4]);
        layout->setCurrentIndex(saved[5]);
        settings.gpuController()->setCurrentValue(false);
        fixture.imageOptions->setJpegQualityPercentValue(55);
        // The controllers hold the new rows until this call, which both stores and applies them.
        settings.saveSettings();
        // Confirming applied the rows.
        QCOMPARE(fixture.background->getCurrentColorIndex(), 1);
        QCOMPARE(fixture.previewZone->mode(), Mode::SPLIT_VERTICAL);
        QCOMPARE(fixture.zoom->zoomLevel(), Level::ORIGINAL);

        settings.resetAllSettingsToDefault();
        // The language stays at the saved 5, while the other rows return to the defaults compared
        // above.
        QCOMPARE(rows(), (QList<int>{5, 4, 3, 9, 0, 0}));
        QCOMPARE(settings.gpuController()->currentValue(), true);
        QCOMPARE(fixture.imageOptions->jpegQualityPercentValue(), 80u);
        // Nothing is stored by a reset.
        QCOMPARE(fixture.store->value("backgroundSetting").toInt(), 1);
        // The switch shows true again while the store still says false. The two stay apart until
        // the next save or start.
        QCOMPARE(fixture.store->value("enableGPU").toBool(), false);
        QCOMPARE(fixture.store->value("JpegQuality").toInt(), 55);

        settings.reloadSettings();
        QCOMPARE(rows(), saved);
        // reloadSettings does not touch the GPU switch: the store says false, yet the value of the
        // reset stays. The next start reads the store and gives false again, as checked further
        // down.
        QCOMPARE(settings.gpuController()->currentValue(), true);
        QCOMPARE(fixture.imageOptions->jpegQualityPercentValue(), 55u);

        // The next start restores what was saved.
        fixture.start();
        QCOMPARE(rows(), saved);
        QCOMPARE(fixture.store->value("currentLanguage").toInt(), 5);
        QCOMPARE(fixture.settings->gpuController()->currentValue(), false);
        QCOMPARE(fixture.imageOptions->jpegQualityPercentValue(), 55u);
        QCOMPARE(fixture.zoom->zoomLevel(), Level::ORIGINAL);
    }

    // The language rows are the language table; a reset leaves the choice, saved or not, alone.
    void languageUntouchedByReset() {
        SettingsFixture fixture;
        fixture.store->setValue("currentLanguage", 3);
        Settings& settings = fixture.start();
        auto* language = settings.languageController();
        // Comparing the count with the table makes this hold when a language is added; the fixed
        // index 3 below does depend on the order of the table.
        QCOMPARE(language->getModel()->rowCount(), int(ui::language::LANGUAGE_CODES.size()));
        QCOMPARE(language->currentIndex(), 3);
        QCOMPARE(language->currentValue().toString(), QStringLiteral("es"));
        QSignalSpy changes(language,
                           &ui::settings::SettingsPropertyController::currentIndexChanged);
        settings.resetAllSettingsToDefault();
        QCOMPARE(language->currentIndex(), 3);
        language->setCurrentIndex(12);
        settings.resetAllSettingsToDefault();
        QCOMPARE(language->currentIndex(), 12);
        // The single change is the call with row 12. Neither reset emitted the signal, so the row
        // was not moved and put back either.
        QCOMPARE(changes.count(), 1);
        // Row 12 was chosen but not saved, so the store still holds 3.
        QCOMPARE(fixture.store->value("currentLanguage").toInt(), 3);
    }

    // Reset to Defaults brings back every popup silenced with "Do not show again" once the
    // preferences are saved; dropped with Cancel, the popups stay silenced. Keys that are no
    // popup's, and popups not silenced, are left alone.
    void resetShowsSilencedPopupsAgainOnceSaved() {
        SettingsFixture fixture;
        Settings& settings = fixture.start();
        // The popup queue keeps its store for the whole process: one that lives as long.
        static QTemporaryDir popupFolder;
        // Static objects are destroyed in reverse order of creation, so the store, made after the
        // folder, writes its file and goes before the folder is removed.
        static QSettings popupStore(popupFolder.filePath(QStringLiteral("popups.ini")),
                                    QSettings::IniFormat);
        // Has to come before the first reset that is saved, because that is when the stored popup
        // keys are looked up and removed.
        ui::window::PopupController::instance().setStorage(popupStore);
        // A popup counts as silenced with false, the text "false" or "alternative", so the first
        // three keys must go. showApplyPresetPopup is true and stays; the last three keys stay
        // whatever their value, as none of them is a popup's.
        const std::map<QString, QVariant> stored = {
            {QStringLiteral("showDeleteCpPopup"), false},
            {QStringLiteral("showJpegOrTiff"), QStringLiteral("false")},
            {QStringLiteral("showUnsavedEditsPopup"), QStringLiteral("alternative")},
            {QStringLiteral("showApplyPresetPopup"), true},
            {QStringLiteral("enableGPU"), false},
            // A preference of its own whose name begins like the popups' keys.
            {QStringLiteral("showGrid"), false},
            {QStringLiteral("Quillon3/showDeleteCpPopup"), false}};
        for (const auto& [key, value] : stored) popupStore.setValue(key, value);

        settings.resetAllSettingsToDefault();
        settings.reloadSettings();
        settings.saveSettings();
        // The cancelled reset must leave the whole store as it was, so every key is compared and
        // not only those of the silenced popups.
        for (const auto& [key, value] : stored) QCOMPARE(popupStore.value(key), value);

        settings.resetAllSettingsToDefault();
        // As with the save folder, the reset alone removes nothing; the keys go at the save that
        // follows.
        QVERIFY(popupStore.contains(QStringLiteral("showDeleteCpPopup")));
        settings.saveSettings();
        QStringList left = popupStore.allKeys();
        // The plain sort goes by character code, which puts the capital Q of "Quillon3" before the
        // lower case names. The expected list is written in that order.
        left.sort();
        QCOMPARE(
            left,
            (QStringList{QStringLiteral("Quillon3/showDeleteCpPopup"), QStringLiteral("enableGPU"),
                         QStringLiteral("showApplyPresetPopup"), QStringLiteral("showGrid")}));
        // A silenced popup shows again.
        int confirmed = 0;
        // The key showDeleteCpPopup was removed by the save above. The popup must therefore wait
        // for the user: it is visible and its callback has not run.
        ui::window::PopupController::instance().displayPopup(ui::window::PopupContent(
            ui::window::PopupContent::SHOW_AGAIN_POPUP, QStringLiteral("Delete"), QString(),
            QStringLiteral("?"), QStringLiteral("showDeleteCpPopup"), {QStringLiteral("OK")},
            [&confirmed](const ui::window::PopupInfo&) { ++confirmed; }, QString(), QString(),
            false, false));
        QCOMPARE(confirmed, 0);
        QVERIFY(ui::window::PopupController::instance().isVisible());
        // The popup queue is one object for the whole process, so the popup shown here is cleared
        // before another test runs.
        ui::window::PopupController::instance().reset();
    }

    void sectionStatesPerFilter() {
        SettingsFixture fixture;
        Settings& settings = fixture.start();
        QCOMPARE(settings.getSectionCheckedState("filmGrainSection", true), true);
        // The second argument is returned when nothing is stored. That the answer follows it from
        // true to false shows that reading a state does not store it.
        QCOMPARE(settings.getSectionCheckedState("filmGrainSection", false), false);
        settings.setSectionCheckedState("filmGrainSection", false);
        QCOMPARE(settings.getSectionCheckedState("filmGrainSection", true), false);
        // The state is stored below a group made of the filter's name and its version, here
        // "Quillon Pro 3", which keeps the two filters apart in one store.
        QCOMPARE(fixture.store->value("Quillon Pro 3/filmGrainSection").toBool(), false);
        // Under the other filter the section has its own state.
        ApplicationConfiguration::get().setApplicationType(ApplicationConfiguration::Palvex);
        // The facade was not started again, so the filter has to be looked up at each call and not
        // once at start.
        QCOMPARE(settings.getSectionCheckedState("filmGrainSection", true), true);
        settings.setSectionCheckedState("filmGrainSection", true);
        QCOMPARE(fixture.store->value("Palvex 3/filmGrainSection").toBool(), true);
        QCOMPARE(fixture.store->value("Quillon Pro 3/filmGrainSection").toBool(), false);
        // The type belongs to the process-wide configuration, so it is put back to Quillon for
        // what runs next.
        ApplicationConfiguration::get().setApplicationType(ApplicationConfiguration::Quillon);
    }

    void installerVersion_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("version");
        QTest::newRow("stored")
            << QByteArray(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><configuration><group "
                   "name=\"Installer\">"
                   "<key name=\"Version\" type=\"string\" "
                   "value=\"5.0.4.17\"/></group></configuration>")
            << "5.0.4.17";
        // The key Version exists but in the group Update, so a search by key name alone, without
        // the group, would wrongly return 5.0.4.
        QTest::newRow("no such key")
            << QByteArray(
                   "<?xml version=\"1.0\"?><configuration><group name=\"Update\">"
                   "<key name=\"Version\" type=\"string\" "
                   "value=\"5.0.4\"/></group></configuration>")
            << QString();
        // An empty content stands for no file: installerVersion skips the writing, and the
        // configuration path is left as the fixture made it.
        QTest::newRow("no file") << QByteArray() << QString();
        // The elements are never closed. Reading such a file gives an empty version, the same as
        // when the file or the key is absent.
        QTest::newRow("not XML") << QByteArray("<configuration><group name=\"Installer\">")
                                 << QString();
    }

    void installerVersion() {
        QFETCH(QByteArray, file);
        QFETCH(QString, version);
        SettingsFixture fixture;
        if (!file.isEmpty())
            writeFile(QString::fromStdString(dav::getKavConfigurationPath().string()), file);
        // The file is written before this line, so the version is there both for a facade that
        // reads it at start and for one that reads it when asked.
        QCOMPARE(fixture.start().getInstallerVersion(), version);
    }

    // A random identifier, made once per user store and kept; a stored text that is not an
    // identifier is replaced.
    void usageIdentifier() {
        SettingsFixture fixture;
        const QString first = fixture.start().usageIdentifier();
        // QUuid gives a null identifier for text it cannot parse, which is what the next line
        // rules out.
        const QUuid identifier(first);
        QVERIFY(!identifier.isNull());
        QCOMPARE(identifier.version(), QUuid::Random);
        QCOMPARE(fixture.store->value("usageIdentifier").toString(), first);
        // A second start on the same store must return the same text, so the identifier is read
        // back and not made anew.
        QCOMPARE(fixture.start().usageIdentifier(), first);

        // A second fixture brings a store of its own, which stands for another user.
        SettingsFixture other;
        const QString second = other.start().usageIdentifier();
        QVERIFY(second != first);
        other.store->setValue("usageIdentifier", "my-machine");
        // The stored text was changed after the start, and the same facade notices it, so the
        // identifier is checked when it is asked for. The replacement is a new one and not the
        // value made earlier.
        const QString replaced = other.settings->usageIdentifier();
        QVERIFY(!QUuid(replaced).isNull());
        QVERIFY(replaced != second);
        QCOMPARE(other.store->value("usageIdentifier").toString(), replaced);
    }

    // The previous version's lists: copied once for Quillon, each only while missing, a failure
    // logged and tried again at the next start.
    void legacyMigration_data() {
        QTest::addColumn<ApplicationConfiguration::ApplicationType>("type");
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QByteArray>("newFavourites");
        QTest::addColumn<QByteArray>("newRecents");
        QTest::addColumn<QVariant>("flagAfter");
        QTest::addColumn<int>("failures");
        // Has to be the same text that readFile returns for a file it cannot open.
        const QByteArray missing = "<missing>";
        const QStringList both = {"favourites 2", "recents 2"};
        QTest::newRow("both lists")
            << ApplicationConfiguration::Quillon << QVariant() << both << QByteArray("favourites 2")
            << QByteArray("recents 2") << QVariant(true) << 0;
        QTest::newRow("flag true: nothing done")
            << ApplicationConfiguration::Quillon << QVariant(true) << both << missing << missing
            << QVariant(true) << 0;
        QTest::newRow("flag false")
            << ApplicationConfiguration::Quillon << QVariant(false) << both
            << QByteArray("favourites 2") << QByteArray("recents 2") << QVariant(true) << 0;
        // The version 3 favourites are already there and keep their content, while the recent list
        // is still copied. This is the state left behind by a start whose second copy failed.
        QTest::newRow("half done: favourites copied before")
            << ApplicationConfiguration::Quillon << QVariant()
            << QStringList{"favourites 2", "recents 2", "favourites 3"}
            << QByteArray("favourites 3") << QByteArray("recents 2") << QVariant(true) << 0;
        QTest::newRow("no previous favourites: nothing to move, no failure")
            << ApplicationConfiguration::Quillon << QVariant() << QStringList{"recents 2"}
            << missing << QByteArray("recents 2") << QVariant(true) << 0;
        QTest::newRow("no previous version: nothing to move, no failure")
            << ApplicationConfiguration::Quillon << QVariant() << QStringList() << missing
            << missing << QVariant(true) << 0;
        // Palvex neither copies the lists nor sets the flag, so the flag stays absent even though
        // both version 2 files are there.
        QTest::newRow("Palvex has no lists to move")
            << ApplicationConfiguration::Palvex << QVariant() << both << missing << missing
            << QVariant() << 0;
    }

    // The previous lists and the flag are put in place before start(), which does the migration.
    // The test then checks the two new files, the flag and the number of failures logged.
    void legacyMigration() {
        QFETCH(ApplicationConfiguration::ApplicationType, type);
        QFETCH(QVariant, flag);
        QFETCH(QStringList, present);
        QFETCH(QByteArray, newFavourites);
        QFETCH(QByteArray, newRecents);
        QFETCH(QVariant, flagAfter);
        QFETCH(int, failures);
        SettingsFixture fixture(type);
        const std::map<QString, QString> files = {{"favourites 2", favourites(2)},
                                                  {"recents 2", recents(2)},
                                                  {"favourites 3", favourites(3)}};
        // Each file contains its own name, so the text found in a version 3 list tells which file
        // it came from.
        for (const QString& name : present) writeFile(files.at(name), name.toUtf8());
        // Taking the flag out first makes an invalid value in the row mean an absent key.
        fixture.store->remove(kMigrationFlag);
        if (flag.isValid()) fixture.store->setValue(kMigrationFlag, flag);
        // Created just before the start, so that the messages counted are those of the migration.
        LogCapture log;
        fixture.start();
        QCOMPARE(readFile(favourites(3)), newFavourites);
        QCOMPARE(readFile(recents(3)), newRecents);
        QCOMPARE(fixture.store->value(kMigrationFlag), flagAfter);
        QCOMPARE(log.count(kMigrationFailure), failures);
        // The Palvex row leaves the process-wide configuration on Palvex, so the type is put back
        // to Quillon after each row.
        ApplicationConfiguration::get().setApplicationType(ApplicationConfiguration::Quillon);
    }

    // A list that is there but cannot be copied (a folder in its place) is a failure, logged at
    // error level at every start until the copy succeeds.
    void failedMigrationTriedAgainAtNextStart() {
        SettingsFixture fixture;
        fixture.store->remove(kMigrationFlag);
        writeFile(favourites(2), "favourites 2");
        // A folder at the path of the recent list exists, so it does not count as nothing to move,
        // but it cannot be copied as a file.
        QDir().mkpath(recents(2));
        LogCapture log;
        fixture.start();
        fixture.start();
        // Two starts log two failures, one for the recent list each time. The favourites were
        // copied at the first start and are left alone at the second.
        QCOMPARE(log.count(kMigrationFailure), 2);
        QCOMPARE(readFile(favourites(3)), QByteArray("favourites 2"));
        // The favourites alone do not complete the migration. Were the flag set now, the recent
        // list would never be copied.
        QVERIFY(!fixture.store->value(kMigrationFlag).toBool());
        // The recent list can be copied now: the next start completes the copy and sets the flag.
        QDir().rmdir(recents(2));
        writeFile(recents(2), "recents 2");
        // The previous favourites change after they were copied. The comparison below still
        // expects the first text, since a version 3 list that exists is not overwritten.
        writeFile(favourites(2), "favourites 2, later");
        fixture.start();
        // Still the two failures from before: the third start logged none.
        QCOMPARE(log.count(kMigrationFailure), 2);
        QCOMPARE(readFile(favourites(3)), QByteArray("favourites 2"));
        QCOMPARE(readFile(recents(3)), QByteArray("recents 2"));
        QCOMPARE(fixture.store->value(kMigrationFlag), QVariant(true));
    }

    // QML reaches the facade as "Settings" and the GPU switch as "GPUController".
    void publishedToQml() {
        SettingsFixture fixture;
        Settings& settings = fixture.start();
        QQmlApplicationEngine engine;
        // The names have to be known to the engine before the component is created, as its
        // bindings are evaluated during the creation.
        settings.registerProperties(engine, QStringLiteral("Settings"));
        QSignalSpy folders(&settings, &Settings::lastExportDialogPathChanged);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick 2.15
            QtObject {
                property int language: Settings.languageController.currentIndex
                property bool gpu: GPUController.currentValue
                property bool section: Settings.getSectionCheckedState("presetsSection", true)
                Component.onCompleted: {
                    Settings.lastExportDialogPath = "/exports";
                    Settings.setSectionCheckedState("presetsSection", false);
                    GPUController.currentValue = false;
                    Settings.saveSettings();
                }
            })",
                          QUrl());
        // The creation runs Component.onCompleted before it returns, so the comparisons below see
        // what the QML code has changed. The object belongs to the caller, hence the unique_ptr.
        std::unique_ptr<QObject> object(component.create());
        // A syntax error in the QML text gives a null object, and the message then shows the
        // reason.
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("language").toInt(), 1);
        // The binding calls a function and reads no property that could notify it, so it keeps the
        // value from the creation, true, although the section was set to false afterwards.
        QCOMPARE(object->property("section").toBool(), true);
        // This binding reads a property that announces its changes, so it has followed the switch
        // to false.
        QCOMPARE(object->property("gpu").toBool(), false);
        QCOMPARE(folders.count(), 1);
        QCOMPARE(settings.lastExportDialogPath(), QStringLiteral("/exports"));
        QCOMPARE(settings.getSectionCheckedState("presetsSection", true), false);
        // The switch reaches the store through Settings.saveSettings(), which the QML code calls
        // last.
        QCOMPARE(fixture.store->value("enableGPU").toBool(), false);
    }
};

// Supplies main() with an application object and runs the private slots as tests. The class with
// Q_OBJECT is defined in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
