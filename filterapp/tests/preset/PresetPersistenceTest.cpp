// The favourite and recently used lists across runs: written when the controller goes, read when
// the next one is built, with the real list files.

#include <sys/stat.h>

#include <QProcess>
#include <QtTest>

#include "LogCapture.h"
#include "PresetQtTests.h"
#include "PresetTestSupport.h"
#include "ProgramRun.h"

using presettest::presetText;
using presettest::PresetWorld;
using presettest::readFile;
using presettest::writeFile;
using presettest::fs::path;
using ui::preset::Preset;

namespace {

QStringList favorites(const ui::preset::PresetsController& controller) {
    QStringList names;
    for (const Preset& preset : controller.model().getCurrentPresetData())
        if (preset.masks.test(ui::preset::FavoriteAppliedMask)) names.append(preset.name);
    return names;
}

QStringList recent(const ui::preset::PresetsController& controller, Preset::Type section) {
    QStringList names;
    const auto& rows = controller.model().getCurrentPresetData();
    for (int row : controller.model().getRecentlyUsedGroups().at(section))
        names.append(rows[static_cast<size_t>(row)].name);
    return names;
}

std::string list(const std::string& groups) {
    return "<configuration>" + groups + "</configuration>";
}

std::string entry(const std::string& group, const std::string& name) {
    return "<group name=\"" + group + "\"><key name=\"name\" type=\"string\" value=\"" + name +
           "\" /><key name=\"ui_name\" type=\"string\" value=\"" + name + "\" /></group>";
}

}  // namespace

class PresetPersistenceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsSurviveARestart() {
        PresetWorld world;
        writeFile(world.userPresets() / "mine.json",
                  presetText("Mine", presettest::kQuillonCorrections));
        writeFile(world.userPresets() / "yours.json",
                  presetText("Yours", presettest::kQuillonCorrections));
        writeFile(world.importedPresets() / "theirs.json",
                  presetText("Theirs", presettest::kQuillonCorrections));
        QStringList favoriteNames;
        QStringList recentDefault;
        {
            const auto controller = world.makeController();
            for (const char* name : {"Harbor - Dusk", "Yours", "Theirs"})
                controller->makeFavorite(QString::fromUtf8(name));
            for (const char* name : {"Concrete", "Harbor - Dusk", "Mine", "Theirs", "Yours",
                                     "Sepia Letters", "Concrete"})
                controller->applyPreset(QString::fromUtf8(name));
            favoriteNames = favorites(*controller);
            recentDefault = recent(*controller, Preset::DEFAULT);
        }
        QCOMPARE(recentDefault,
                 (QStringList{QStringLiteral("Harbor - Dusk"), QStringLiteral("Sepia Letters"),
                              QStringLiteral("Concrete")}));
        // Stored under the preset's name, not its file name (Harbor_Dusk.json).
        QCOMPARE(
            kavtest::runTool("xmllint --xpath 'string(//group[@name=\"DefaultFavoriteMask\"][1]"
                             "/key[@name=\"name\"]/@value)' '" +
                             world.favoritesFile().string() + "'"),
            std::string("Harbor - Dusk\n"));
        int status = -1;
        kavtest::runTool("xmllint --noout '" + world.recentFile().string() + "'", &status);
        QCOMPARE(status, 0);

        const auto again = world.makeController();
        QCOMPARE(favorites(*again), favoriteNames);
        QCOMPARE(recent(*again, Preset::DEFAULT), recentDefault);
        QCOMPARE(recent(*again, Preset::CUSTOM),
                 (QStringList{QStringLiteral("Mine"), QStringLiteral("Yours")}));
        QCOMPARE(recent(*again, Preset::IMPORTED), QStringList{QStringLiteral("Theirs")});
        QVERIFY(again->model()
                    .getItem(again->model().getIndexForPresetName(QStringLiteral("Yours")))
                    .value(QStringLiteral("is_favorite"))
                    .toBool());
    }

    void storedNamesAreMatchedAsTheyWereWritten() {
        PresetWorld world;
        writeFile(world.userPresets() / "v1_5 Look.json",
                  presetText("v1_5 Look", presettest::kQuillonCorrections));
        writeFile(
            world.favoritesFile(),
            list(entry("AnyGroup", "Concrete") + entry("DefaultFavoriteMask", "concrete") +
                 entry("DefaultFavoriteMask", "v1.5 Look") + entry("DefaultFavoriteMask", "Gone")));
        writeFile(world.recentFile(), list(entry("SomethingElse", "Crisp Lines") +
                                           entry("ImportRecentMask", "Runway Noir") +
                                           entry("CustomRecentMask", "crisp lines")));
        const auto controller = world.makeController();
        // Any group of the favourites counts; letter case must match; names of the previous
        // version have their symbols replaced as its converted presets had.
        QCOMPARE(favorites(*controller),
                 (QStringList{QStringLiteral("Concrete"), QStringLiteral("v1_5 Look")}));
        // An unknown group goes to the built-in section.
        QCOMPARE(recent(*controller, Preset::DEFAULT), QStringList{QStringLiteral("Crisp Lines")});
        QCOMPARE(recent(*controller, Preset::IMPORTED), QStringList{QStringLiteral("Runway Noir")});
        QVERIFY(recent(*controller, Preset::CUSTOM).isEmpty());
    }

    void deletedPresetsLeaveTheLists() {
        PresetWorld world;
        for (const char* name : {"A", "B", "C"})
            writeFile(world.userPresets() / (std::string(name) + ".json"),
                      presetText(name, presettest::kQuillonCorrections));
        {
            const auto controller = world.makeController();
            controller->makeFavorite(QStringLiteral("A"));
            controller->makeFavorite(QStringLiteral("C"));
            for (const char* name : {"C", "A", "B"})
                controller->applyPreset(QString::fromUtf8(name));
            controller->deletePreset(QStringLiteral("A"), Preset::CUSTOM);
        }
        const std::string stored = readFile(world.favoritesFile());
        QVERIFY(stored.find("value=\"A\"") == std::string::npos);
        QVERIFY(stored.find("value=\"C\"") != std::string::npos);
        const auto again = world.makeController();
        QCOMPARE(favorites(*again), QStringList{QStringLiteral("C")});
        QCOMPARE(recent(*again, Preset::CUSTOM),
                 (QStringList{QStringLiteral("C"), QStringLiteral("B")}));
    }

    void damagedListsAreMovedAside() {
        PresetWorld world;
        writeFile(world.favoritesFile(), "<configuration><group name=\"x\">");
        writeFile(world.recentFile(), "");
        {
            LogCapture log;
            const auto controller = world.makeController();
            QCOMPARE(log.count(world.favoritesFile().string() + " is damaged"), 1);
            QCOMPARE(log.count(world.recentFile().string() + " is damaged"), 1);
            QVERIFY(favorites(*controller).isEmpty());
            controller->makeFavorite(QStringLiteral("Concrete"));
        }
        QCOMPARE(readFile(world.favoritesFile().string() + ".damaged"),
                 std::string("<configuration><group name=\"x\">"));
        QVERIFY(presettest::fs::exists(world.recentFile().string() + ".damaged"));
        const auto again = world.makeController();
        QCOMPARE(favorites(*again), QStringList{QStringLiteral("Concrete")});
    }

    // A run that changes neither list leaves both files as they are, byte for byte, also when it
    // finds none of their presets (the user's presets folder away for a moment): the paste run
    // of a photograph is such a run.
    void unchangedListsAreNotWritten() {
        PresetWorld world;
        const std::string favoritesText =
            list(entry("DefaultFavoriteMask", "Mine") + entry("DefaultFavoriteMask", "Concrete"));
        const std::string recentText =
            list(entry("CustomRecentMask", "Mine") + entry("DefaultRecentMask", "Concrete"));
        writeFile(world.favoritesFile(), favoritesText);
        writeFile(world.recentFile(), recentText);
        {
            const auto controller = world.makeController();
            QCOMPARE(favorites(*controller), QStringList{QStringLiteral("Concrete")});
            QVERIFY(recent(*controller, Preset::CUSTOM).isEmpty());
        }
        QCOMPARE(readFile(world.favoritesFile()), favoritesText);
        QCOMPARE(readFile(world.recentFile()), recentText);
    }

    // A run that changes the lists while a preset of theirs is out of reach keeps that preset's
    // entries; once the preset is back, the next run finds it in both lists again.
    void entriesOfPresetsOutOfReachAreKept() {
        PresetWorld world;
        writeFile(world.favoritesFile(), list(entry("DefaultFavoriteMask", "Mine")));
        writeFile(world.recentFile(),
                  list(entry("CustomRecentMask", "Mine") + entry("DefaultRecentMask", "Concrete")));
        {
            const auto controller = world.makeController();
            controller->makeFavorite(QStringLiteral("Sepia Letters"));
            controller->applyPreset(QStringLiteral("Crisp Lines"));
        }
        writeFile(world.userPresets() / "mine.json",
                  presetText("Mine", presettest::kQuillonCorrections));
        const auto again = world.makeController();
        QCOMPARE(favorites(*again),
                 (QStringList{QStringLiteral("Sepia Letters"), QStringLiteral("Mine")}));
        QCOMPARE(recent(*again, Preset::DEFAULT),
                 (QStringList{QStringLiteral("Concrete"), QStringLiteral("Crisp Lines")}));
        QCOMPARE(recent(*again, Preset::CUSTOM), QStringList{QStringLiteral("Mine")});
    }

    // Two runs at once (two windows): each writes its own changes into the lists as the other
    // left them, and neither undoes the other's.
    void twoRunsAtOnceKeepEachOthersChanges() {
        PresetWorld world;
        {
            const auto first = world.makeController();
            {
                const auto second = world.makeController();
                second->makeFavorite(QStringLiteral("Concrete"));
                second->applyPreset(QStringLiteral("Concrete"));
            }
            first->makeFavorite(QStringLiteral("Harbor - Dusk"));
            first->applyPreset(QStringLiteral("Crisp Lines"));
        }
        const auto again = world.makeController();
        QStringList both = favorites(*again);
        both.sort();
        QCOMPARE(both, (QStringList{QStringLiteral("Concrete"), QStringLiteral("Harbor - Dusk")}));
        QCOMPARE(recent(*again, Preset::DEFAULT),
                 (QStringList{QStringLiteral("Concrete"), QStringLiteral("Crisp Lines")}));
    }

    // Two windows closed at once: the run that ends while the other writes the lists waits for it
    // and merges its own changes into what the other wrote. The other run is the `flock` tool
    // holding the lists' folder, which writes its list only once /proc/locks shows this run
    // waiting for the folder (or after 30 s, when nothing waits).
    void aRunEndingWhileAnotherWritesWaitsForIt() {
        PresetWorld world;
        const path folder = world.favoritesFile().parent_path();
        presettest::fs::create_directories(folder);
        auto controller = world.makeController();
        controller->makeFavorite(QStringLiteral("Concrete"));
        struct stat info {};
        QCOMPARE(::stat(folder.c_str(), &info), 0);
        const QString script =
            QStringLiteral(
                "echo locked; for i in $(seq 600); do grep -q -- '-> FLOCK.*:%1 ' /proc/locks "
                "&& break; sleep 0.05; done; printf '%s' \"$1\" > \"$2\"")
                .arg(static_cast<qulonglong>(info.st_ino));
        QProcess other;
        other.start(QStringLiteral("flock"),
                    {QString::fromStdString(folder.string()), QStringLiteral("sh"),
                     QStringLiteral("-c"), script, QStringLiteral("sh"),
                     QString::fromStdString(list(entry("DefaultFavoriteMask", "Crisp Lines"))),
                     QString::fromStdString(world.favoritesFile().string())});
        QVERIFY(other.waitForReadyRead(30000));
        controller.reset();
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitCode(), 0);

        const auto again = world.makeController();
        QStringList both = favorites(*again);
        both.sort();
        QCOMPARE(both, (QStringList{QStringLiteral("Concrete"), QStringLiteral("Crisp Lines")}));
        // The lock leaves no file of its own.
        QStringList left;
        for (const auto& file : presettest::fs::directory_iterator(folder))
            left.append(QString::fromStdString(file.path().filename().string()));
        QCOMPARE(left, QStringList{QStringLiteral("Favorites_Styles.xml")});
    }

    // Lists that are no list files at all (a FIFO without a writer, a device) are left out with
    // one warning each, at once, and left in place: a run that changes a list does not write it.
    void whatIsNoListFileIsLeftAsItIs() {
        PresetWorld world;
        presettest::fs::create_directories(world.favoritesFile().parent_path());
        QCOMPARE(::mkfifo(world.favoritesFile().c_str(), 0600), 0);
        presettest::fs::create_symlink("/dev/zero", world.recentFile());
        {
            LogCapture log;
            const auto controller = world.makeController();
            for (const path& file : {world.favoritesFile(), world.recentFile()})
                QCOMPARE(log.count("The preset list " + file.string() +
                                       " cannot be used: not a regular file",
                                   spdlog::level::warn),
                         1);
            QVERIFY(favorites(*controller).isEmpty());
            controller->makeFavorite(QStringLiteral("Concrete"));
            controller->applyPreset(QStringLiteral("Concrete"));
        }
        QCOMPARE(presettest::fs::status(world.favoritesFile()).type(), presettest::fs::fifo_file);
        QCOMPARE(presettest::fs::read_symlink(world.recentFile()).string(),
                 std::string("/dev/zero"));
    }
};

int runPresetPersistenceTest(int argc, char** argv) {
    PresetPersistenceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PresetPersistenceTest.moc"
