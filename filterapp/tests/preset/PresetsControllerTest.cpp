// The presets controller on the real history, files and folders: loading the three kinds of
// presets, the translated names and tags, the image proportion of real photographs, applying a
// preset through its popup into the history, and the thumbnails' lookup.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include <set>

#include "LogCapture.h"
#include "PresetQtTests.h"
#include "PresetTestSupport.h"
#include "ProgramRun.h"
#include "history/FilterParameterCommand.h"
#include "history/PresetCommand.h"
#include "preset/Category.h"
#include "preset/PresetName.h"
#include "qelframework/Progress.h"
#include "window/PopupController.h"

using presettest::presetText;
using presettest::PresetWorld;
using presettest::writeFile;
using presettest::fs::path;
using ui::common::ApplicationConfiguration;
using ui::preset::Preset;
using ui::window::PopupController;

namespace {

// Keeps the model's own order, so callers can compare sequence as well as content. The cast result
// is dereferenced without a check, so each object in getCategories() has to be a Category.
QStringList categoryNames(const ui::preset::PresetsModel& model) {
    QStringList names;
    for (QObject* object : model.getCategories())
        names.append(qobject_cast<ui::preset::category::Category*>(object)->name());
    return names;
}

// Names and ranges of every parameter of a correction model, and the switch and choice keys it
// names.
void collectParameters(const QJsonValue& node, std::map<QString, std::pair<double, double>>& ranges,
                       std::set<QString>& switches) {
    // An array has no parameters of its own. Its elements are searched with the same two
    // collections, so results from all levels of the model pile up together.
    if (node.isArray()) {
        for (const QJsonValue& element : node.toArray())
            collectParameters(element, ranges, switches);
        return;
    }
    // Strings, numbers, booleans and nulls end the recursion here.
    if (!node.isObject()) return;
    const QJsonObject object = node.toObject();
    // An object counts as a parameter when it has both a name and a lower bound. If the same name
    // turns up again, the later range replaces the earlier one.
    if (object.contains(QStringLiteral("name")) && object.contains(QStringLiteral("minValue")))
        ranges[object.value(QStringLiteral("name")).toString()] = {
            object.value(QStringLiteral("minValue")).toDouble(),
            object.value(QStringLiteral("maxValue")).toDouble()};
    // The string stored under this key is itself the name of a switch, so the value is collected
    // and not the key.
    if (object.contains(QStringLiteral("EnablePallete")))
        switches.insert(object.value(QStringLiteral("EnablePallete")).toString());
    // Without a "presetModel" this is an empty object, whose "modelType" reads as an empty string,
    // so the comparison below fails and nothing is added.
    const QJsonObject presetModel = object.value(QStringLiteral("presetModel")).toObject();
    if (presetModel.value(QStringLiteral("modelType")).toString() == QLatin1String("string"))
        switches.insert(presetModel.value(QStringLiteral("modelName")).toString());
    // Iterating a QJsonObject yields its values. Descending into each of them, even below an
    // object already taken as a parameter, finds groups at any depth.
    for (const QJsonValue& child : object) collectParameters(child, ranges, switches);
}

}  // namespace

// Each test builds its own PresetWorld, which supplies the folders, filter, history and settings,
// and then asks it for a controller. Preset files must be written before makeController(), because
// the presets are loaded by the time it returns. The tests then drive the controller and read the
// outcome from three places: the model's rows, the trees the filter received, and the last command
// in the history.
class PresetsControllerTest : public QObject {
    Q_OBJECT
private:
    // The file may include a subfolder, as "group/deep.json" does. The name shown by the model
    // comes from the text inside the file, so file and name can differ freely.
    void addCustom(PresetWorld& world, const std::string& file, const std::string& name,
                   const char* corrections = presettest::kQuillonCorrections) {
        writeFile(world.userPresets() / file, presetText(name, corrections));
    }

    // Gives -1 for an unknown name. Rows move when a preset before them is deleted, so tests ask
    // again after a deletion instead of keeping an old number.
    int row(const ui::preset::PresetsController& controller, const char* name) {
        return controller.model().getIndexForPresetName(QString::fromUtf8(name));
    }

    // Null when the newest command is of another kind or there is none, which is how tests check
    // that nothing was applied. The command belongs to the history; callers just look at it.
    const ui::history::PresetCommand* lastPresetCommand(const PresetWorld& world) {
        return dynamic_cast<const ui::history::PresetCommand*>(world.history->getLastCommand());
    }

private Q_SLOTS:
    // The type travels as an int and is cast back in the test, so the enum needs no metatype of
    // its own. The folder is the subfolder of the preset resources for that filter.
    void builtInPresetsOfBothFilters_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Palvex") << int(ApplicationConfiguration::Palvex)
                                << QStringLiteral("palvex");
        QTest::newRow("Quillon") << int(ApplicationConfiguration::Quillon)
                                 << QStringLiteral("quillon");
    }

    // Names and counts are read from the resource files themselves, so adding a preset needs no
    // change here. The list of category names is fixed, so a new tag does need one.
    void builtInPresetsOfBothFilters() {
        QFETCH(int, type);
        QFETCH(QString, folder);
        PresetWorld world(static_cast<ApplicationConfiguration::ApplicationType>(type));
        // Has to exist before the controller is made, since the messages about refused files are
        // logged during loading.
        LogCapture log;
        const auto controller = world.makeController();
        // Matches any message containing "format", which covers both refusal texts that
        // userAndImportedFolders() counts.
        QCOMPARE(log.count("format"), 0);

        // Every file passes the format check, in file-name order ignoring case.
        QDir resources(QStringLiteral(":/res/presets/") + folder);
        // The names are compared as an ordered list further down, so this sorting has to agree
        // with the order in which the controller loads the files.
        const QStringList files = resources.entryList({QStringLiteral("*.json")}, QDir::Files,
                                                      QDir::Name | QDir::IgnoreCase);
        // Guards against an empty resource folder, where zero files would equal zero presets and
        // the comparisons below would prove nothing.
        QVERIFY(files.size() >= 10);
        QCOMPARE(controller->getDefaultPresetsCount(), uint(files.size()));
        QStringList expectedNames;
        for (const QString& file : files) {
            const QJsonObject info =
                ApplicationConfiguration::readJsonDocument(resources.filePath(file))
                    .object()
                    .value(QStringLiteral("Info"))
                    .toObject();
            expectedNames.append(info.value(QStringLiteral("name")).toString());
        }
        // Compares the names stored under "Info", in loading order, with the built-in rows of the
        // model.
        QCOMPARE(presettest::presetNamesOfKind(controller->model(), Preset::DEFAULT),
                 expectedNames);
        for (const QString& name : expectedNames)
            QVERIFY2(ui::preset::isPresetNameCharacterRuleMet(name), qPrintable(name));

        // "All" first, then each group tag, every one on at least two presets.
        QCOMPARE(categoryNames(controller->model()),
                 (QStringList{QStringLiteral("All"), QStringLiteral("25th Anniversary"),
                              QStringLiteral("Classic"), QStringLiteral("En Vogue"),
                              QStringLiteral("Modern"), QStringLiteral("Vintage")}));
        const QList<QObject*> categories = controller->model().getCategories();
        // The first category is "All", and its count equals the number of files, so a built-in
        // file shipped without that tag would break this.
        QCOMPARE(qobject_cast<ui::preset::category::Category*>(categories[0])->count(),
                 files.size());
        for (QObject* object : categories)
            QVERIFY(qobject_cast<ui::preset::category::Category*>(object)->count() >= 2);

        // At least one file is named unlike the preset it holds.
        int renamed = 0;
        // Both lists run in parallel, one entry per file. The name "Runway Noir" would be expected
        // in "Runway_Noir.json"; any other file name counts as renamed. The name is copied first
        // because replace() changes the string it is called on.
        for (int i = 0; i < files.size(); ++i)
            if (files[i] != QString(expectedNames[i]).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                QStringLiteral(".json"))
                ++renamed;
        // Keeps such a case among the shipped data. Without it, a loader that took names from file
        // names could still pass the name comparison above.
        QVERIFY(renamed >= 1);
    }

    void builtInValuesLieInTheCorrectionModel_data() { builtInPresetsOfBothFilters_data(); }

    // First gathers what the correction model allows, then walks the corrections of each shipped
    // file and checks each leaf: a number against its parameter's range, anything else against the
    // known switch keys.
    void builtInValuesLieInTheCorrectionModel() {
        QFETCH(int, type);
        QFETCH(QString, folder);
        // The configuration on the next line is read without naming a filter, so the world has to
        // be built first with the type under test.
        PresetWorld world(static_cast<ApplicationConfiguration::ApplicationType>(type));
        const QJsonObject model = ApplicationConfiguration::get().getGlobalFilterConfig().object();
        std::map<QString, std::pair<double, double>> ranges;
        std::set<QString> switches;
        collectParameters(model.value(QStringLiteral("Corrections")), ranges, switches);
        // The activation keys are listed apart from the corrections, so collectParameters() does
        // not meet them and they are added here.
        for (const QJsonValue& key : model.value(QStringLiteral("activateKey")).toArray())
            switches.insert(key.toString());

        QDir resources(QStringLiteral(":/res/presets/") + folder);
        for (const QString& file : resources.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            const QJsonObject corrections =
                ApplicationConfiguration::readJsonDocument(resources.filePath(file))
                    .object()
                    .value(QStringLiteral("Corrections"))
                    .toObject();
            // A stack of objects still to visit takes the place of recursion. The order of visits
            // does not matter, because each entry is checked by itself.
            std::vector<QJsonObject> pending{corrections};
            while (!pending.empty()) {
                // Copied before pop_back(), since a reference into the vector would dangle once
                // the element is removed.
                const QJsonObject level = pending.back();
                pending.pop_back();
                for (auto entry = level.begin(); entry != level.end(); ++entry) {
                    // Shown when a check fails, as file and key, because one test run covers many
                    // files.
                    const QString where = file + QLatin1Char(':') + entry.key();
                    if (entry.value().isObject()) {
                        pending.push_back(entry.value().toObject());
                    } else if (entry.value().isDouble()) {
                        // Must come before the lookup on the next line: operator[] on a map would
                        // insert an unknown key with the range 0 to 0 and hide that it is missing.
                        QVERIFY2(ranges.count(entry.key()), qPrintable(where));
                        const auto [low, high] = ranges[entry.key()];
                        // Both bounds are inclusive, so a value exactly at the minimum or maximum
                        // passes.
                        QVERIFY2(
                            entry.value().toDouble() >= low && entry.value().toDouble() <= high,
                            qPrintable(where));
                    } else {
                        // Booleans, strings and other kinds need just a known key; their values
                        // are not checked.
                        QVERIFY2(switches.count(entry.key()), qPrintable(where));
                    }
                }
            }
        }
    }

    // Of the eight files in the user folder two come through, "Mine" and "Deep". Subfolders are
    // therefore searched, while CAPS.JSON, whose corrections are the same as Mine's, is passed
    // over for its upper-case extension.
    void userAndImportedFolders() {
        PresetWorld world;
        addCustom(world, "mine.json", "Mine");
        addCustom(world, "group/deep.json", "Deep");
        addCustom(world, "CAPS.JSON", "Caps");
        // The next three files are well-formed but do not switch on the Quillon filter: one
        // carries the other filter's key, one has the right key set to false, and one has no
        // corrections at all.
        addCustom(world, "other.json", "Other", R"({"PalvexActive": true})");
        addCustom(world, "off.json", "Off", R"({"QuillonActive": false})");
        addCustom(world, "empty.json", "Empty", "{}");
        // Complete except for its name, so the empty name alone keeps it out.
        addCustom(world, "nameless.json", "", presettest::kQuillonCorrections);
        // Stops right after the colon, so the reader runs out of text where a value should follow.
        // Kept in a variable so the file can be compared with it after loading.
        const std::string broken = "{\"Info\": {\"name\": \"Broken\"}, \"Corrections\": ";
        writeFile(world.userPresets() / "broken.json", broken);
        // The two numbers are chosen for the kind check below: 2.0 has no fraction, 2.5 has one.
        writeFile(world.importedPresets() / "two.json",
                  presetText("Two", R"({"QuillonActive": true, "vigShape": 2.0, "x": 2.5})",
                             {"All", "Classic"}));

        LogCapture log;
        const auto controller = world.makeController();
        QStringList custom = presettest::presetNamesOfKind(controller->model(), Preset::CUSTOM);
        // Sorted because this test is about which presets are loaded, not in what order.
        custom.sort();
        QCOMPARE(custom, (QStringList{QStringLiteral("Deep"), QStringLiteral("Mine")}));
        QCOMPARE(controller->getCustomPresetsCount(), 2u);
        QCOMPARE(controller->getImportedPresetsCount(), 1u);
        QCOMPARE(log.count("Selected preset has incorrect file format for Quillon Pro plugin!"), 2);
        QCOMPARE(log.count("Incorrect file format, failed to load povided preset!"), 2);
        // The damaged file is named with the reader's complaint, and left as it was.
        QCOMPARE(log.count("broken.json was not loaded: "), 1);
        QCOMPARE(log.count("at offset"), 1);
        QCOMPARE(presettest::readFile(world.userPresets() / "broken.json"), broken);

        const Qel::Dictionary two = controller->getPresetParameters(QStringLiteral("Two"));
        // The whole number 2.0 from the file arrives as an unsigned integer, while 2.5 stays a
        // double. Code reading parameters must be ready for either kind.
        QCOMPARE(two.GetValueForKey("vigShape").GetKind(), Qel::Value::Kind::UnsignedInt);
        QCOMPARE(two.GetValueForKey("vigShape").AsInt(), 2);
        QCOMPARE(two.GetValueForKey("x").AsDouble(), 2.5);
        // Imported files keep their tags, shown but not counted among the built-in categories.
        QCOMPARE(controller->model()
                     .getItem(row(*controller, "Two"))
                     .value(QStringLiteral("preset_tags"))
                     .toStringList(),
                 (QStringList{QStringLiteral("All"), QStringLiteral("Classic")}));
    }

    void namesAndTagsFollowTheTranslation() {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KAV_PRESET_TEST_TRANSLATION)));
        // Installed before the controller is made, because names and tags are translated while the
        // presets are loaded.
        QCoreApplication::installTranslator(&translator);
        PresetWorld world;
        writeFile(world.userPresets() / "mine.json",
                  presetText("Mine", presettest::kQuillonCorrections, {"All", "Classic"}));
        const auto controller = world.makeController();
        // Removed before anything is checked. The translated texts below still come back, so they
        // are stored at loading and not looked up on each read.
        QCoreApplication::removeTranslator(&translator);

        // The lookup uses the untranslated name. Translation changes the shown name, while the
        // name that identifies the preset stays the same.
        const QVariantMap harbor = controller->model().getItem(row(*controller, "Harbor - Dusk"));
        QCOMPARE(harbor.value(QStringLiteral("preset_ui_name")).toString(),
                 QStringLiteral("Hafen - Abend"));
        QCOMPARE(harbor.value(QStringLiteral("preset_tags")).toStringList(),
                 (QStringList{QStringLiteral("Alle"), QStringLiteral("Klassisch")}));
        QCOMPARE(categoryNames(controller->model()).first(), QStringLiteral("Alle"));
        // The tags are "Alle" and "Klassisch", and the second is returned: the general tag gives
        // way to a more specific one, and the result is the translated text.
        QCOMPARE(controller->getPresetCategoryForMixpanel(row(*controller, "Harbor - Dusk")),
                 QStringLiteral("Klassisch"));
        // The user's own name stays as typed; its tags are translated.
        const QVariantMap mine = controller->model().getItem(row(*controller, "Mine"));
        QCOMPARE(mine.value(QStringLiteral("preset_ui_name")).toString(), QStringLiteral("Mine"));
        QCOMPARE(mine.value(QStringLiteral("preset_tags")).toStringList(),
                 (QStringList{QStringLiteral("Alle"), QStringLiteral("Klassisch")}));
    }

    // The proportion is width divided by height, kept between 0.5 and 2.4, and portrait goes with
    // the values below 1. The orientation is the Exif number, with 0 meaning that no tag is
    // written.
    void imageProportion_data() {
        QTest::addColumn<QString>("geometry");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<float>("proportion");
        QTest::addColumn<bool>("portrait");
        // With no image loaded the controller falls back to 1.5 in landscape, the same as a
        // 6000x4000 photograph.
        QTest::newRow("no image") << QString() << 0 << 1.5f << false;
        QTest::newRow("6000x4000") << QStringLiteral("6000x4000") << 0 << 1.5f << false;
        QTest::newRow("3000x4000") << QStringLiteral("3000x4000") << 0 << 0.75f << true;
        // 8000 / 2000 is 4, which is cut to the upper limit 2.4.
        QTest::newRow("8000x2000") << QStringLiteral("8000x2000") << 0 << 2.4f << false;
        // 1000 / 3000 is about 0.33, which is raised to the lower limit 0.5.
        QTest::newRow("1000x3000") << QStringLiteral("1000x3000") << 0 << 0.5f << true;
        // Exif orientation 6 means a quarter turn, so width and height change places: 3000 / 4000
        // is 0.75, although the stored pixels are landscape.
        QTest::newRow("4000x3000 turned") << QStringLiteral("4000x3000") << 6 << 0.75f << true;
    }

    void imageProportion() {
        QFETCH(QString, geometry);
        QFETCH(int, orientation);
        QFETCH(float, proportion);
        QFETCH(bool, portrait);
        PresetWorld world;
        // An empty geometry stands for the row without an image, so nothing is created or loaded.
        if (!geometry.isEmpty()) {
            const std::string file = world.scratch("photo.jpg").string();
            // The folder has to be there before the tool writes into it.
            presettest::fs::create_directories(world.scratch(""));
            // Starts at a failing value, so the check for 0 passes only if runTool() has written a
            // result.
            int status = -1;
            const QStringList size = geometry.split(QLatin1Char('x'));
            // A black picture is enough, as just its size matters here. The bracketed part is a
            // save option that vips reads from the file name.
            kavtest::runTool("vips black '" + file + "[Q=50]' " + size[0].toStdString() + " " +
                                 size[1].toStdString() + " --bands 3",
                             &status);
            QCOMPARE(status, 0);
            if (orientation) {
                // With -n the orientation is taken as a plain number, and -overwrite_original
                // keeps exiftool from leaving a backup copy beside the photo.
                kavtest::runTool("exiftool -q -overwrite_original -n -Orientation=" +
                                     std::to_string(orientation) + " '" + file + "'",
                                 &status);
                QCOMPARE(status, 0);
            }
            Qel::Progress progress;
            // Loaded before the controller is made, so the proportion is checked for an image
            // already present, not for one that changes later.
            world.plugin->getImageContainer()->loadImage(file, "Quillon", progress);
        }
        const auto controller = world.makeController();
        QCOMPARE(controller->getImageProportion(), proportion);
        QCOMPARE(controller->property("imageProportion").toFloat(), proportion);
        QCOMPARE(controller->property("portraitMode").toBool(), portrait);
    }

    // Applies one preset of each kind in turn and checks that the filter, the history, the current
    // row and the recently used lists all agree on it.
    void applyingRecordsThePresetInTheHistory() {
        PresetWorld world;
        addCustom(world, "mine.json", "Mine");
        writeFile(world.importedPresets() / "theirs.json",
                  presetText("Theirs", presettest::kQuillonCorrections));
        // A recognisable state that no preset contains, so the first command's before-state cannot
        // be mistaken for a preset's tree.
        world.filter->current = Qel::Dictionary{{"before", Qel::Value(1)}};
        const auto controller = world.makeController();

        // A built-in preset is recorded under its own tag; presets of the other two kinds get the
        // fixed words "Custom" and "Imported".
        const struct {
            const char* name;
            const char* category;
        } presets[] = {{"Runway Noir", "En Vogue"}, {"Mine", "Custom"}, {"Theirs", "Imported"}};
        for (const auto& preset : presets) {
            const QString name = QString::fromUtf8(preset.name);
            // A copy taken before applying, since the filter's current state is replaced by the
            // call.
            const Qel::Dictionary before = world.filter->current;
            // Emptied in each round, so front() below is the first tree sent for this preset and
            // not one left from the round before.
            world.filter->applied.clear();
            controller->applyPreset(name);
            const Qel::Dictionary tree = controller->getPresetParameters(name);
            QVERIFY(!world.filter->applied.empty());
            QCOMPARE(world.filter->applied.front(), tree);
            const ui::history::PresetCommand* command = lastPresetCommand(world);
            QVERIFY(command);
            QCOMPARE(command->name(), name);
            QCOMPARE(command->getPresetCategory(), QString::fromUtf8(preset.category));
            // These two states are what undo and redo rely on: the full state before the preset,
            // and the preset's tree after it.
            QCOMPARE(command->beforeState(), before);
            QCOMPARE(command->afterState(), tree);
            QCOMPARE(controller->getCurrentPresetIndex(), row(*controller, preset.name));
        }
        const auto& recent = controller->model().getRecentlyUsedGroups();
        // Each kind has its own list of rows with the newest at the back, so applying "Mine" and
        // "Theirs" later does not disturb the built-in list.
        QCOMPARE(int(recent.at(Preset::DEFAULT).back()), row(*controller, "Runway Noir"));
        QCOMPARE(int(recent.at(Preset::CUSTOM).back()), row(*controller, "Mine"));
        QCOMPARE(int(recent.at(Preset::IMPORTED).back()), row(*controller, "Theirs"));

        // Undoing "Theirs" brings back the parameters of "Mine", yet no preset is marked as
        // current: the index becomes -1 and does not return to the row of "Mine".
        world.history->undo();
        QCOMPARE(controller->getCurrentPresetIndex(), -1);
        QCOMPARE(world.filter->current, controller->getPresetParameters(QStringLiteral("Mine")));

        LogCapture log;
        // An unknown name is reported in the log and goes no further.
        controller->applyPreset(QStringLiteral("No Such Preset"));
        QCOMPARE(log.count("Provided preset does not exist!"), 1);
    }

    void builtInPresetTaggedOnlyAllRecordsAll() {
        // This world lends its scratch folder. The second world is given that folder as its source
        // of built-in presets, so both files must be written before its controller is made.
        PresetWorld probe;
        const path builtIn = probe.scratch("builtin");
        writeFile(builtIn / "only.json",
                  presetText("Only", presettest::kQuillonCorrections, {"All"}));
        writeFile(builtIn / "none.json", presetText("Untagged", presettest::kQuillonCorrections));
        PresetWorld world(ApplicationConfiguration::Quillon, builtIn.string());
        const auto controller = world.makeController();
        QCOMPARE(controller->getDefaultPresetsCount(), 2u);
        controller->applyPreset(QStringLiteral("Only"));
        // "All" is recorded when there is no more specific tag to prefer; a preset without tags is
        // recorded with an empty category.
        QCOMPARE(lastPresetCommand(world)->getPresetCategory(), QStringLiteral("All"));
        controller->applyPreset(QStringLiteral("Untagged"));
        QCOMPARE(lastPresetCommand(world)->getPresetCategory(), QString());
    }

    // While popups are enabled, applyPreset() just queues a question, and the preset reaches the
    // filter and the history when close() is called with the OK button.
    void popupAsksBeforeApplying() {
        PresetWorld world;
        // The queue and the enabled state live in one shared instance, not in the controller under
        // test.
        PopupController& popups = PopupController::instance();
        popups.enablePopup(true);
        const auto controller = world.makeController();

        controller->applyPreset(QStringLiteral("Concrete"));
        QVERIFY(world.filter->applied.empty());
        QVERIFY(!popups.isQueueEmpty());
        QCOMPARE(popups.getContent().title, QStringLiteral("Warning"));
        // The same key is used as a setting further down, where a false value silences this
        // question.
        QCOMPARE(popups.getContent().showAgainKey, QStringLiteral("showApplyPresetPopup"));
        QCOMPARE(popups.getContent().buttons,
                 (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        popups.close(false, PopupController::CANCEL_BUTTON);
        QVERIFY(world.filter->applied.empty());
        QVERIFY(!lastPresetCommand(world));

        // Cancelling left no trace, so the same preset is asked about again and not treated as
        // already applied.
        controller->applyPreset(QStringLiteral("Concrete"));
        // The preset is applied inside this call; the checks follow at once without waiting for
        // events.
        popups.close(false, PopupController::DEFAULT_OK_BUTTON);
        QVERIFY(!world.filter->applied.empty());
        QVERIFY(lastPresetCommand(world));

        // The same preset again asks nothing, until the history changes.
        LogCapture log;
        world.filter->applied.clear();
        controller->applyPreset(QStringLiteral("Concrete"));
        QVERIFY(popups.isQueueEmpty());
        QCOMPARE(log.count("Preset Concrete already applied!"), 1);
        // A slider change counts as a history change, after which the state is no longer purely
        // the preset's. The new command is handed to the history and is not deleted here.
        world.history->addHistoryCommand(new ui::history::FilterParameterCommand(
            QStringLiteral("GlobalAdj"), Qel::Dictionary{{"slider", Qel::Value(3)}},
            world.filter->current, 0, world.filter, *world.history));
        QCOMPARE(controller->getCurrentPresetIndex(), -1);
        controller->applyPreset(QStringLiteral("Concrete"));
        QVERIFY(!popups.isQueueEmpty());
        // Drops the waiting question, so the empty queue checked below speaks for the next apply
        // alone.
        popups.reset();

        // Silenced: applied at once.
        world.settings->setValue(QStringLiteral("showApplyPresetPopup"), false);
        // Popups are on, so an empty queue after the call can come only from the setting.
        popups.enablePopup(true);
        controller->applyPreset(QStringLiteral("Crisp Lines"));
        QVERIFY(popups.isQueueEmpty());
        QCOMPARE(lastPresetCommand(world)->name(), QStringLiteral("Crisp Lines"));
    }

    // Two questions wait while one of their presets is deleted. The queued action therefore has to
    // find its preset by name when it is answered, not by a row remembered from when it was asked.
    void queuedApplyLooksThePresetUpAgain() {
        PresetWorld world;
        addCustom(world, "a.json", "A");
        addCustom(world, "b.json", "B");
        PopupController& popups = PopupController::instance();
        const auto controller = world.makeController();
        popups.enablePopup(true);

        controller->applyPreset(QStringLiteral("A"));
        controller->applyPreset(QStringLiteral("B"));
        // The two questions already queued stay in place, as the close() calls below show, and the
        // deletion in between takes effect at once.
        popups.enablePopup(false);
        const int rowOfA = row(*controller, "A");
        controller->deletePreset(QStringLiteral("A"), Preset::CUSTOM);

        LogCapture log;
        // Answers the older question, the one for "A". The preset is gone by now, so the OK is
        // logged and changes nothing.
        popups.close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(log.count("Preset A no longer exists; nothing was applied"), 1);
        QVERIFY(world.filter->applied.empty());
        QVERIFY(!lastPresetCommand(world));

        // B moved up into A's row; the apply names the row B has now.
        popups.close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(lastPresetCommand(world)->name(), QStringLiteral("B"));
        QCOMPARE(row(*controller, "B"), rowOfA);
        QCOMPARE(controller->getCurrentPresetIndex(), rowOfA);
    }

    // The current index is a row number, so it has to shift when an earlier preset is deleted and
    // be cleared when the current one is.
    void currentPresetFollowsRemovals() {
        PresetWorld world;
        addCustom(world, "a.json", "A");
        addCustom(world, "b.json", "B");
        addCustom(world, "c.json", "C");
        const auto controller = world.makeController();
        controller->applyPreset(QStringLiteral("C"));
        const int rowOfC = row(*controller, "C");
        // The loading order of the three files is not assumed; the earlier of A and B is picked as
        // the one to delete.
        const int rowOfFirst = row(*controller, "A") < row(*controller, "B")
                                   ? row(*controller, "A")
                                   : row(*controller, "B");
        const QString first =
            controller->model().getItem(rowOfFirst).value(QStringLiteral("preset_name")).toString();
        // With A, B and C on rows n, n+1 and n+2, deleting A moves C to n+1, and the index has to
        // move along. If C came before both, nothing would shift and the step is skipped.
        if (rowOfFirst < rowOfC) {
            controller->deletePreset(first, Preset::CUSTOM);
            QCOMPARE(controller->getCurrentPresetIndex(), row(*controller, "C"));
        }
        controller->deletePreset(QStringLiteral("C"), Preset::CUSTOM);
        // The index must not stay on the old row, which another preset may have taken over.
        QCOMPARE(controller->getCurrentPresetIndex(), -1);
    }

    void thumbnailLookupNeverThrows() {
        PresetWorld world;
        const auto controller = world.makeController();
        // Called through the interface, as a user of it would, and not through the controller's
        // own type.
        const ui::preset::IPresetParametersSource& source = *controller;
        // A known name comes first, so the zero counts below are due to the names and not to
        // presets that failed to load.
        QVERIFY(source.getPresetParameters(QStringLiteral("Concrete")).Count() > 0);
        QCOMPARE(source.getPresetParameters(QStringLiteral("Unknown")).Count(), size_t(0));
        QCOMPARE(source.getPresetParameters(QString()).Count(), size_t(0));
    }
};

// Returns the result of qExec(), which is 0 when all tests pass. qExec() creates no application
// object, so the caller must have one, which the translator test needs.
int runPresetsControllerTest(int argc, char** argv) {
    PresetsControllerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PresetsControllerTest.moc"
