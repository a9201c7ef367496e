// The user's own and imported presets on real folders: saving, updating, renaming, deleting,
// importing and exporting, each file checked with Python's json module, and the cases where a
// file could be lost, replaced or written outside its folder.

#include <sys/stat.h>

#include <QSignalSpy>
#include <QUrl>
#include <QtTest>
#include <set>

#include "LogCapture.h"
#include "PresetQtTests.h"
#include "PresetTestSupport.h"
#include "window/PopupController.h"

using presettest::fileNames;
using presettest::presetText;
using presettest::PresetWorld;
using presettest::pythonJson;
using presettest::readFile;
using presettest::writeFile;
using presettest::fs::path;
using ui::preset::Preset;
using ui::window::PopupController;

namespace {

// The controller takes URLs for imports and exports, as a file dialog would give them. Building
// them from local paths also encodes characters that have a meaning in a URL.
QUrl urlOf(const path& file) { return QUrl::fromLocalFile(QString::fromStdString(file.string())); }

QStringList namesOfKind(const ui::preset::PresetsController& controller, Preset::Type type) {
    return presettest::presetNamesOfKind(controller.model(), type);
}

// Builds what the filter reports as its current state. Without points neither of the two
// LocalParameters keys is set, so a test that finds LocalParametersActive in a file knows that the
// save added it.
Qel::Dictionary editedState(int value, bool withPoints) {
    Qel::Dictionary state{{"QuillonActive", Qel::Value(true)}, {"contrast", Qel::Value(value)}};
    if (withPoints) {
        Qel::ValueArray points;
        points.Append(Qel::Value(Qel::Dictionary{{"Id", Qel::Value("1")}}));
        state.SetValueForKey("LocalParameters", Qel::Value(points));
        state.SetValueForKey("LocalParametersActive", Qel::Value(true));
    }
    return state;
}

}  // namespace

// Qt Test runs each private slot as one test, except that a slot ending in _data supplies the rows
// for its namesake. Each test builds a PresetWorld of its own, but the popup controller is a
// single instance for the whole run, so tests that look at popups switch them on first and should
// leave none open behind them.
class PresetManagementTest : public QObject {
    Q_OBJECT
private:
    int row(const ui::preset::PresetsController& controller, const QString& name) {
        // The tests read a result of zero or more as found and compare rows before and after a
        // change to see that a preset has not moved.
        return controller.model().getIndexForPresetName(name);
    }

private Q_SLOTS:
    void savingWithAndWithoutControlPoints_data() {
        QTest::addColumn<bool>("withPoints");
        QTest::newRow("with control points") << true;
        QTest::newRow("without control points") << false;
    }

    void savingWithAndWithoutControlPoints() {
        QFETCH(bool, withPoints);
        PresetWorld world;
        // The state has control points in both rows, so the difference in the file can come only
        // from the argument of the save.
        world.filter->current = editedState(30, true);
        const auto controller = world.makeController();
        // The spies have to exist before the save, since a spy records only what is emitted after
        // its creation. Two watch the controller and one the model, and one save must give exactly
        // one signal on each.
        QSignalSpy added(controller.get(), &ui::preset::PresetsController::customPresetAdded);
        QSignalSpy counted(controller.get(),
                           &ui::preset::PresetsController::customPresetCountChanged);
        QSignalSpy announced(&controller->model(), &ui::preset::PresetsModel::presetAdded);

        controller->saveCustomPreset(QStringLiteral("Mine"), withPoints, false);
        const path file = world.userPresets() / "Mine.json";
        QCOMPARE(pythonJson(file, "d['Info']"), std::string(R"({"name": "Mine"})"));
        // Leaving out the points drops the LocalParameters key itself, yet LocalParametersActive
        // stays in the file and is turned to false, although the filter reported true.
        QCOMPARE(pythonJson(file, "'LocalParameters' in d['Corrections']"),
                 std::string(withPoints ? "true" : "false"));
        QCOMPARE(pythonJson(file, "d['Corrections']['LocalParametersActive']"),
                 std::string(withPoints ? "true" : "false"));
        QCOMPARE(pythonJson(file, "d['Corrections']['contrast']"), std::string("30"));
        QCOMPARE(controller->getCustomPresetsCount(), 1u);
        QCOMPARE(added.count(), 1);
        QCOMPARE(counted.count(), 1);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(namesOfKind(*controller, Preset::CUSTOM), QStringList{QStringLiteral("Mine")});
    }

    void savePopupRemembersTheControlPointChoice() {
        PresetWorld world;
        world.filter->current = editedState(5, true);
        PopupController& popups = PopupController::instance();
        popups.enablePopup(true);
        const auto controller = world.makeController();

        // The call only opens the popup. The name and the box must be set before close, because
        // closing with the OK button is what runs the save with the values then held.
        controller->showSavePopup();
        QCOMPARE(popups.getContent().type, ui::window::PopupContent::INPUT_TEXT_POPUP);
        QCOMPARE(popups.getContent().info.checkBoxText, QStringLiteral("Save with Control Points"));
        QVERIFY(popups.getContent().info.checkBoxState);
        popups.setInfoText(QStringLiteral("Typed"));
        popups.setCheckboxState(false);
        popups.close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(
            pythonJson(world.userPresets() / "Typed.json", "'LocalParameters' in d['Corrections']"),
            std::string("false"));
        // The unticked box is stored under this key, and the next popup must start from it: ticked
        // the first time, unticked the second.
        QCOMPARE(world.settings->value(QStringLiteral("ExportPresetWithCP")).toBool(), false);

        controller->showSavePopup();
        QVERIFY(!popups.getContent().info.checkBoxState);
        // Cancelling must not save, so the count stays at the one preset typed above.
        popups.close(false, PopupController::CANCEL_BUTTON);
        QCOMPARE(controller->getCustomPresetsCount(), 1u);
    }

    void savingNeverReplacesAFile() {
        PresetWorld world;
        world.filter->current = editedState(1, false);
        // A damaged file the model never loaded holds the name.
        writeFile(world.userPresets() / "Street.json", "damaged");
        const auto controller = world.makeController();
        // The model has no preset called Street, so a check of known names alone would let this
        // through. The file on disk has to be noticed as well, and the save moves on to Street(1).
        controller->saveCustomPreset(QStringLiteral("Street"), false, false);
        QCOMPARE(readFile(world.userPresets() / "Street.json"), std::string("damaged"));
        QCOMPARE(namesOfKind(*controller, Preset::CUSTOM),
                 QStringList{QStringLiteral("Street(1)")});
        QCOMPARE(pythonJson(world.userPresets() / "Street(1).json", "d['Info']['name']"),
                 std::string("\"Street(1)\""));

        // Names of other presets are refused in any letter case, and names are made safe.
        controller->saveCustomPreset(QStringLiteral("street(1)"), false, false);
        // The six characters of "../../" and the later slash each become an underscore, which
        // gives ______autostart_x as one plain file name inside the folder.
        controller->saveCustomPreset(QStringLiteral("../../autostart/x"), false, false);
        QCOMPARE(
            fileNames(world.userPresets()),
            (std::set<std::string>{"Street.json", "Street(1).json", "______autostart_x.json"}));
        QVERIFY(!std::filesystem::exists(world.home.path("config") / "autostart"));
        // A name of just two dots is refused, not turned into two underscores, and so is an empty
        // one. The count of 2 stands for Street(1) and ______autostart_x.
        controller->saveCustomPreset(QStringLiteral(".."), false, false);
        controller->saveCustomPreset(QString(), false, false);
        QCOMPARE(controller->getCustomPresetsCount(), 2u);
    }

    void updateKeepsRowAndCountAndWritesTheLoadedFile() {
        PresetWorld world;
        // The preset's name comes from inside the file, so here neither the folder nor the file
        // name can be derived from "Odd". The update further down has to use the path the preset
        // was loaded from.
        writeFile(world.userPresets() / "sub" / "odd file.json",
                  presetText("Odd", presettest::kQuillonCorrections));
        world.filter->current = editedState(1, false);
        const auto controller = world.makeController();
        controller->saveCustomPreset(QStringLiteral("Mine"), false, false);
        const int rowOfMine = row(*controller, QStringLiteral("Mine"));
        const int rows = controller->model().rowCount();
        QSignalSpy updated(&controller->model(), &ui::preset::PresetsModel::presetUpdated);

        world.filter->current = editedState(77, false);
        // The last argument turns the save into an update. With false, a name that is already
        // taken would be refused; with true, the same row and file take the new state, here a
        // contrast of 77 instead of 1.
        controller->saveCustomPreset(QStringLiteral("Mine"), false, true);
        QCOMPARE(row(*controller, QStringLiteral("Mine")), rowOfMine);
        QCOMPARE(controller->model().rowCount(), rows);
        QCOMPARE(controller->getCustomPresetsCount(), 2u);
        QCOMPARE(pythonJson(world.userPresets() / "Mine.json", "d['Corrections']['contrast']"),
                 std::string("77"));
        // The parameters held in memory must follow the file, or choosing the preset after an
        // update would bring back the old state.
        QCOMPARE(controller->getPresetParameters(QStringLiteral("Mine")),
                 world.filter->getCorrections(false));
        QCOMPARE(updated.count(), 1);

        // A preset from a subfolder and a file named otherwise is updated where it is.
        controller->saveCustomPreset(QStringLiteral("Odd"), false, true);
        // An update replaces the corrections as a whole and does not merge them: the QuillonParams
        // branch from the loaded file is gone. LocalParametersActive appears as false although
        // editedState(77, false) does not set it.
        QCOMPARE(pythonJson(world.userPresets() / "sub" / "odd file.json", "d"),
                 std::string(R"({"Corrections": {"LocalParametersActive": false, "QuillonActive": )"
                             R"(true, "contrast": 77}, "Info": {"name": "Odd"}})"));
        QVERIFY(!presettest::fs::exists(world.userPresets() / "Odd.json"));

        // The update popup: unticked box, the choice reaches the file.
        PopupController& popups = PopupController::instance();
        popups.enablePopup(true);
        // The new state has control points, so their absence from the file shows that the popup's
        // unticked box was obeyed. The value 9 shows that the file was in fact written again.
        world.filter->current = editedState(9, true);
        controller->updateCustomPreset(QStringLiteral("Mine"));
        QCOMPARE(popups.getContent().showAgainKey, QStringLiteral("showUpdatePresetPopup"));
        QVERIFY(!popups.getContent().info.checkBoxState);
        popups.close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(
            pythonJson(world.userPresets() / "Mine.json", "'LocalParameters' in d['Corrections']"),
            std::string("false"));
        QCOMPARE(pythonJson(world.userPresets() / "Mine.json", "d['Corrections']['contrast']"),
                 std::string("9"));
    }

    void renameRewritesTheNameInsideTheFile() {
        PresetWorld world;
        // The tags give the file something beside the name in its Info part, so the test can tell
        // a rename that edits the name from one that builds the Info part anew.
        writeFile(world.userPresets() / "Mine.json",
                  presetText("Mine", presettest::kQuillonCorrections, {"All", "Classic"}));
        writeFile(world.userPresets() / "deep" / "x.json",
                  presetText("Deep", presettest::kQuillonCorrections));
        writeFile(world.userPresets() / "Other.json",
                  presetText("Other", presettest::kQuillonCorrections));
        const auto controller = world.makeController();
        const int rowOfMine = row(*controller, QStringLiteral("Mine"));
        QSignalSpy updated(&controller->model(), &ui::preset::PresetsModel::presetUpdated);

        controller->renamePreset(QStringLiteral("Mine"), QStringLiteral("Yours"), Preset::CUSTOM);
        // The listing holds direct entries, so the subfolder shows up by its own name and the file
        // inside it does not. Mine.json must be gone, not left beside the new file.
        QCOMPARE(fileNames(world.userPresets()),
                 (std::set<std::string>{"Yours.json", "Other.json", "deep"}));
        QCOMPARE(pythonJson(world.userPresets() / "Yours.json", "d['Info']"),
                 std::string(R"({"name": "Yours", "tags": ["All", "Classic"]})"));
        QCOMPARE(pythonJson(world.userPresets() / "Yours.json", "d['Corrections']"),
                 std::string(R"({"QuillonActive": true, "QuillonParams": {"n": 1}})"));
        // The row must stay the same, since a rename is an update of the entry and not a removal
        // followed by an insertion. The second argument of the signal carries the old name, by
        // which a listener can find what it knew.
        QCOMPARE(row(*controller, QStringLiteral("Yours")), rowOfMine);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated[0][1].toString(), QStringLiteral("Mine"));

        // Another letter case of its own name is accepted; a name of another preset is not.
        controller->renamePreset(QStringLiteral("Yours"), QStringLiteral("yours"), Preset::CUSTOM);
        // Name checks ignore letter case, so "yours" matches the preset itself and must be
        // excused. "OTHER" matches the preset Other and is refused, leaving both the row and the
        // file as they were.
        QVERIFY(presettest::fs::exists(world.userPresets() / "yours.json"));
        controller->renamePreset(QStringLiteral("yours"), QStringLiteral("OTHER"), Preset::CUSTOM);
        QCOMPARE(row(*controller, QStringLiteral("yours")), rowOfMine);
        QVERIFY(presettest::fs::exists(world.userPresets() / "yours.json"));

        // A preset of a subfolder keeps its folder.
        controller->renamePreset(QStringLiteral("Deep"), QStringLiteral("Deeper"), Preset::CUSTOM);
        QCOMPARE(fileNames(world.userPresets() / "deep"), std::set<std::string>{"Deeper.json"});

        // Names are made safe.
        controller->renamePreset(QStringLiteral("Deeper"), QStringLiteral("../../up"),
                                 Preset::CUSTOM);
        // The replacement applies to renames too: "../../up" gives six underscores and "up", in
        // the file name and in the file, and the preset does not leave its subfolder.
        QCOMPARE(fileNames(world.userPresets() / "deep"), std::set<std::string>{"______up.json"});
        QCOMPARE(pythonJson(world.userPresets() / "deep" / "______up.json", "d['Info']['name']"),
                 std::string("\"______up\""));
    }

    void failedRenameLeavesFileAndRow() {
        PresetWorld world;
        writeFile(world.userPresets() / "Mine.json",
                  presetText("Mine", presettest::kQuillonCorrections));
        // A file the model does not know holds the new name.
        writeFile(world.userPresets() / "Taken.json", "not a preset");
        // The model reads the folder here, after both files are written. Taken.json is no preset
        // and gets no row, so the clash shows only when the new file is about to be created.
        const auto controller = world.makeController();
        PopupController::instance().enablePopup(true);
        controller->renamePreset(QStringLiteral("Mine"), QStringLiteral("Taken"), Preset::CUSTOM);
        QCOMPARE(readFile(world.userPresets() / "Taken.json"), std::string("not a preset"));
        // The old file must still carry the old name. Changing it before the new place is secured
        // would leave a preset whose file and row disagree.
        QCOMPARE(pythonJson(world.userPresets() / "Mine.json", "d['Info']['name']"),
                 std::string("\"Mine\""));
        QVERIFY(row(*controller, QStringLiteral("Mine")) >= 0);
        QVERIFY(!PopupController::instance().isQueueEmpty());
        QVERIFY(
            PopupController::instance().getContent().text.contains(QStringLiteral("Taken.json")));
        // Clears the popup of the failed rename, as the queue is shared and would otherwise reach
        // into the next steps and tests.
        PopupController::instance().reset();

        // The file went away outside the program: nothing is written and the row stays.
        presettest::fs::remove(world.userPresets() / "Mine.json");
        PopupController::instance().enablePopup(false);
        // The renamed file is made from the one on disk, so with that gone the rename must fail
        // instead of writing a file from memory.
        controller->renamePreset(QStringLiteral("Mine"), QStringLiteral("Fresh"), Preset::CUSTOM);
        QVERIFY(!presettest::fs::exists(world.userPresets() / "Fresh.json"));
        QVERIFY(row(*controller, QStringLiteral("Mine")) >= 0);
    }

    void deleteRemovesThePresetsOwnFile() {
        PresetWorld world;
        // Preset "b" lives in x.json; b.json belongs to preset "c".
        writeFile(world.userPresets() / "x.json", presetText("b", presettest::kQuillonCorrections));
        // The crossed names are the point of the test. Deriving the file from the preset name
        // would remove b.json, and with it preset "c", when "b" is deleted.
        writeFile(world.userPresets() / "b.json", presetText("c", presettest::kQuillonCorrections));
        writeFile(world.importedPresets() / "i.json",
                  presetText("i", presettest::kQuillonCorrections));
        const auto controller = world.makeController();
        QSignalSpy customCount(controller.get(),
                               &ui::preset::PresetsController::customPresetCountChanged);
        QSignalSpy importedCount(controller.get(),
                                 &ui::preset::PresetsController::importedPresetCountChanged);

        // Only x.json may go. The count falls from 2 to 1 and is announced once.
        controller->deletePreset(QStringLiteral("b"), Preset::CUSTOM);
        QCOMPARE(fileNames(world.userPresets()), std::set<std::string>{"b.json"});
        QCOMPARE(namesOfKind(*controller, Preset::CUSTOM), QStringList{QStringLiteral("c")});
        QCOMPARE(controller->getCustomPresetsCount(), 1u);
        QCOMPARE(customCount.count(), 1);

        // The kind must match; built-in presets are never deleted.
        controller->deletePreset(QStringLiteral("c"), Preset::IMPORTED);
        // Neither call may change anything: "c" is a custom preset, so asking for it as an
        // imported one finds no match, and Concrete is built in.
        controller->deletePreset(QStringLiteral("Concrete"), Preset::DEFAULT);
        QCOMPARE(controller->getCustomPresetsCount(), 1u);
        QVERIFY(row(*controller, QStringLiteral("Concrete")) >= 0);

        // The delete popup, then the imported count.
        PopupController& popups = PopupController::instance();
        popups.enablePopup(true);
        // The popup holds the name and kind until it is answered; the file, the row and the
        // imported count change only when it is closed with OK.
        controller->showDeletePopup(QStringLiteral("i"), Preset::IMPORTED);
        QCOMPARE(popups.getContent().showAgainKey, QStringLiteral("showDeletePresetPopup"));
        popups.close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(controller->getImportedPresetsCount(), 0u);
        QCOMPARE(importedCount.count(), 1);
        QVERIFY(fileNames(world.importedPresets()).empty());
    }

    void importsTakeTheFirstFreeName() {
        PresetWorld world;
        // This preset is one of the user's own. It still blocks the name for imports, because
        // names are unique across the kinds.
        writeFile(world.userPresets() / "Street.json",
                  presetText("Street", presettest::kQuillonCorrections));
        const path source = world.scratch("source");
        writeFile(source / "street.json",
                  presetText("Street", presettest::kQuillonCorrections, {"All", "Modern"}));
        writeFile(source / "lower.json", presetText("street", presettest::kQuillonCorrections));
        writeFile(source / "road.json", presetText("Road", presettest::kQuillonCorrections));
        // A damaged file the model never loaded holds "Road".
        writeFile(world.importedPresets() / "Road.json", "damaged");
        const auto controller = world.makeController();
        QSignalSpy added(controller.get(), &ui::preset::PresetsController::importedPresetAdded);

        controller->importPresets({urlOf(source / "street.json")});
        // Traced through: the first call took Street(1), so the same file now becomes Street(2).
        // "street" clashes with these regardless of letter case and takes 3, keeping its own
        // spelling. Road has no preset of that name, but its file name is occupied on disk, so it
        // becomes Road(1).
        controller->importPresets({urlOf(source / "street.json"), urlOf(source / "lower.json"),
                                   urlOf(source / "road.json")});
        QCOMPARE(namesOfKind(*controller, Preset::IMPORTED),
                 (QStringList{QStringLiteral("Street(1)"), QStringLiteral("Street(2)"),
                              QStringLiteral("street(3)"), QStringLiteral("Road(1)")}));
        // One signal is sent for each imported preset, not one for each call: one from the first
        // call and three from the second.
        QCOMPARE(added.count(), 4);
        QCOMPARE(controller->getImportedPresetsCount(), 4u);
        QCOMPARE(readFile(world.importedPresets() / "Road.json"), std::string("damaged"));
        // Tags of the file are not taken over.
        QCOMPARE(pythonJson(world.importedPresets() / "Street(1).json", "d['Info']"),
                 std::string(R"x({"name": "Street(1)"})x"));
        // Renaming on import must leave the corrections as they were in the source file.
        QCOMPARE(pythonJson(world.importedPresets() / "street(3).json", "d['Corrections']"),
                 std::string(R"({"QuillonActive": true, "QuillonParams": {"n": 1}})"));
    }

    void lowerCaseNameOfAnExistingPreset() {
        PresetWorld world;
        writeFile(world.userPresets() / "Street.json",
                  presetText("Street", presettest::kQuillonCorrections));
        // On a file system that tells letter case apart, street.json would be free, and the
        // folders differ anyway. The number must therefore come from comparing preset names, not
        // files.
        writeFile(world.scratch("street.json"),
                  presetText("street", presettest::kQuillonCorrections));
        const auto controller = world.makeController();
        controller->importPresets({urlOf(world.scratch("street.json"))});
        QCOMPARE(namesOfKind(*controller, Preset::IMPORTED),
                 QStringList{QStringLiteral("street(1)")});
        QVERIFY(presettest::fs::exists(world.importedPresets() / "street(1).json"));
    }

    void importedNamesStayInsideTheirFolder() {
        PresetWorld world;
        writeFile(world.scratch("evil.json"),
                  presetText("../../autostart/x", presettest::kQuillonCorrections));
        // An import also accepts the older text form. Its name has a dot and a slash, so
        // Old.Look/2 becomes Old_Look_2, and the file is written as JSON.
        writeFile(world.scratch("older.kp"),
                  "QELSERIAL 1\npluginName=Quillon Pro\nVersion=2.4\nname=Old.Look/2\n"
                  "Engine={\"QuillonActive\": true, \"contrast\": 4}\n");
        const auto controller = world.makeController();
        controller->importPresets(
            {urlOf(world.scratch("evil.json")), urlOf(world.scratch("older.kp"))});
        QCOMPARE(fileNames(world.importedPresets()),
                 (std::set<std::string>{"______autostart_x.json", "Old_Look_2.json"}));
        QVERIFY(!std::filesystem::exists(world.home.path("config") / "Qel" / "autostart"));
        QCOMPARE(
            pythonJson(world.importedPresets() / "______autostart_x.json", "d['Info']['name']"),
            std::string("\"______autostart_x\""));
        // Shows that the engine part of the older file was converted along with the name, not just
        // an empty preset created.
        QCOMPARE(
            pythonJson(world.importedPresets() / "Old_Look_2.json", "d['Corrections']['contrast']"),
            std::string("4"));
    }

    void refusedImportsAreListedInOnePopup() {
        PresetWorld world;
        const path source = world.scratch("source");
        // The file name itself contains markup. The popup must show it escaped, as &lt;i&gt; and
        // &amp;, or it would be taken as formatting.
        writeFile(source / "<i>text&.json", "plain text, no preset");
        // The text is a well-formed preset, but its active key belongs to another filter. This
        // must give a different message from a file that cannot be read as a preset.
        writeFile(source / "palvex.json", presetText("Warm", R"({"PalvexActive": true})"));
        writeFile(source / "nameless.json", presetText("", presettest::kQuillonCorrections));
        writeFile(source / "good.json", presetText("Good", presettest::kQuillonCorrections));
        // Neither blocks the import nor is read without end.
        QCOMPARE(::mkfifo((source / "pipe.json").c_str(), 0600), 0);
        presettest::fs::create_symlink("/dev/zero", source / "zero.json");
        PopupController& popups = PopupController::instance();
        popups.enablePopup(true);
        const auto controller = world.makeController();
        LogCapture log;
        // The one good file comes last, so it is imported only if none of the five refusals before
        // it ends the loop.
        controller->importPresets({urlOf(source / "<i>text&.json"), urlOf(source / "palvex.json"),
                                   urlOf(source / "nameless.json"), urlOf(source / "pipe.json"),
                                   urlOf(source / "zero.json"), urlOf(source / "good.json")});
        QCOMPARE(namesOfKind(*controller, Preset::IMPORTED), QStringList{QStringLiteral("Good")});
        // Five files are refused, yet this line may be logged only once.
        QCOMPARE(log.count("Selected preset has incorrect file format for Quillon Pro plugin!"), 1);

        QVERIFY(!popups.isQueueEmpty());
        const QString text = popups.getContent().text;
        QVERIFY2(text.contains(QStringLiteral("&lt;i&gt;text&amp;.json: not a preset file")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("<i>")));
        QVERIFY2(text.contains(QStringLiteral("palvex.json: the preset was made for another filter "
                                              "than Quillon Pro")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("nameless.json: the preset has no name")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("pipe.json: not a preset file (not a regular file)")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("zero.json: not a preset file (not a regular file)")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("good.json")));
        // A single close must empty the queue, which proves that the five messages were gathered
        // in one popup and not queued one by one.
        popups.close(false, PopupController::DEFAULT_OK_BUTTON);
        QVERIFY(popups.isQueueEmpty());
    }

    void exportingOnePreset() {
        PresetWorld world;
        // The preset name, the file name and the folder all differ, so the export below shows
        // which of them it uses.
        writeFile(world.userPresets() / "deep" / "odd.json",
                  presetText("Odd", presettest::kQuillonCorrections));
        const auto controller = world.makeController();
        const path target = world.scratch("export");
        presettest::fs::create_directories(target);
        PopupController& popups = PopupController::instance();
        popups.enablePopup(true);

        // Naming a preset exports it alone. The copy has the same bytes and the file name
        // odd.json, without the subfolder and without taking the preset's name "Odd".
        controller->exportPresets(urlOf(target), Preset::CUSTOM, QStringLiteral("Odd"));
        QCOMPARE(readFile(target / "odd.json"),
                 readFile(world.userPresets() / "deep" / "odd.json"));
        QVERIFY(popups.isQueueEmpty());

        // The export of a single preset does not offer to replace a file: it fails, logs once and
        // names the file in a popup, and the existing content stays.
        writeFile(target / "odd.json", "kept");
        LogCapture log;
        controller->exportPresets(urlOf(target), Preset::CUSTOM, QStringLiteral("Odd"));
        QCOMPARE(readFile(target / "odd.json"), std::string("kept"));
        QCOMPARE(log.count("Export preset(s) failed!"), 1);
        QVERIFY(!popups.isQueueEmpty());
        QVERIFY(popups.getContent().text.contains(QStringLiteral("odd.json already exists")));
    }

    void exportingAllAsksOnceBeforeReplacing() {
        PresetWorld world;
        writeFile(world.importedPresets() / "a.json",
                  presetText("A", presettest::kQuillonCorrections));
        writeFile(world.importedPresets() / "b.json",
                  presetText("B", presettest::kQuillonCorrections));
        // A custom preset beside the two imported ones, so that an export of the imported kind
        // would be caught if it took c.json along.
        writeFile(world.userPresets() / "c.json", presetText("C", presettest::kQuillonCorrections));
        const auto controller = world.makeController();
        PopupController& popups = PopupController::instance();
        popups.enablePopup(true);

        const path fresh = world.scratch("fresh");
        presettest::fs::create_directories(fresh);
        // Without a name, all presets of the kind are exported. With no file in the way there is
        // nothing to ask, so the copies are there when the call returns.
        controller->exportPresets(urlOf(fresh), Preset::IMPORTED);
        QVERIFY(popups.isQueueEmpty());
        QCOMPARE(fileNames(fresh), (std::set<std::string>{"a.json", "b.json"}));

        const path busy = world.scratch("busy");
        writeFile(busy / "b.json", "older export");
        // One clash holds back the whole export: a.json has no counterpart in the folder, yet it
        // must not be written before the question is answered. Otherwise cancelling would leave
        // half an export behind.
        controller->exportPresets(urlOf(busy), Preset::IMPORTED);
        QCOMPARE(fileNames(busy), std::set<std::string>{"b.json"});
        QVERIFY(!popups.isQueueEmpty());
        QVERIFY(popups.getContent().text.contains(QStringLiteral("b.json")));
        popups.close(false, PopupController::CANCEL_BUTTON);
        QCOMPARE(fileNames(busy), std::set<std::string>{"b.json"});
        QCOMPARE(readFile(busy / "b.json"), std::string("older export"));

        // Cancelling dropped the request, so it is made again. Confirming then writes both files,
        // the new a.json and the replaced b.json.
        controller->exportPresets(urlOf(busy), Preset::IMPORTED);
        popups.close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(fileNames(busy), (std::set<std::string>{"a.json", "b.json"}));
        QCOMPARE(readFile(busy / "b.json"), readFile(world.importedPresets() / "b.json"));
    }
};

int runPresetManagementTest(int argc, char** argv) {
    PresetManagementTest test;
    // qExec runs the slots and returns zero when no test failed, so the caller can use the result
    // as an exit status. The moc include below is needed because the class with Q_OBJECT is
    // defined in a source file and not in a header.
    return QTest::qExec(&test, argc, argv);
}

#include "PresetManagementTest.moc"
