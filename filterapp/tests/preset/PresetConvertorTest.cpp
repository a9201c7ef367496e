// The one-time take-over of the previous version's presets and the preset files it writes, read
// back with Python's json module.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PresetTestSupport.h"
#include "platform/Locations.h"
#include "preset/PresetConvertor.h"

namespace {

namespace convertor = kav::plugin::logic::presetConvertor;
using presettest::fileNames;
using presettest::pythonJson;
using presettest::readFile;
using presettest::writeFile;
using presettest::fs::path;

// The two names choose the folders: the fixture looks up one user and one imported folder for
// each, and convertLegacyPresets takes them in the order current, older.
const std::string kCurrent = "Quillon Pro 3";
const std::string kOlder = "Quillon Pro 2";

// A preset file of the previous version, in the engine stand-in's text form (one line a key).
std::string olderPreset(const std::string& name, std::string engineJson) {
    // The text form holds one key a line, so a line break inside the engine JSON would cut the
    // value short. JSON treats a space between tokens like a line break, so the multi-line
    // literals below keep their meaning.
    std::replace(engineJson.begin(), engineJson.end(), '\n', ' ');
    return "QELSERIAL 1\npluginName=Quillon Pro\nVersion=2.4\nname=" + name +
           "\nEngine=" + engineJson + "\n";
}

class Convertor : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so the test home must stay first:
    // the four locations below are looked up while it is already in place.
    kavtest::TestHome home;
    const path olderUser = dav::getUserPresetsLocation(kOlder);
    const path olderImported = dav::getImportedPresetsLocation(kOlder);
    const path user = dav::getUserPresetsLocation(kCurrent);
    const path imported = dav::getImportedPresetsLocation(kCurrent);
};

TEST_F(Convertor, RunsOnlyWhileNeitherCurrentFolderExists) {
    enum Present { Neither, EmptyUserFolder, ImportedFile };
    // Each round clears both current folders and writes the older files again, so no round depends
    // on what the one before it converted or left behind.
    for (Present present : {EmptyUserFolder, ImportedFile, Neither}) {
        SCOPED_TRACE(present);
        presettest::fs::remove_all(user);
        presettest::fs::remove_all(imported);
        writeFile(olderUser / "mine.kp", olderPreset("Mine", R"({"QuillonActive": true})"));
        writeFile(olderImported / "theirs.kp", olderPreset("Theirs", R"({"QuillonActive": true})"));
        if (present == EmptyUserFolder) presettest::fs::create_directories(user);
        // A regular file at the folder's own path shows that anything existing there stops the
        // take-over, not just a folder.
        if (present == ImportedFile) writeFile(imported, "a file in the folder's place");

        convertor::convertLegacyPresets(kCurrent, kOlder);

        if (present == Neither) {
            EXPECT_EQ(fileNames(user), std::set<std::string>{"Mine.json"});
            EXPECT_EQ(fileNames(imported), std::set<std::string>{"Theirs.json"});
            EXPECT_EQ(pythonJson(user / "Mine.json", "d"),
                      R"({"Corrections": {"QuillonActive": true}, "Info": {"name": "Mine"}})");
        } else {
            // One existing path holds back both conversions. With the empty user folder, the
            // imported folder must not appear either; with the file in place, the file must not be
            // turned into a folder and the missing user folder must list as empty.
            EXPECT_TRUE(fileNames(user).empty());
            EXPECT_FALSE(presettest::fs::is_directory(imported));
        }
    }
}

TEST_F(Convertor, NamesBecomeSafeInTheFileNameAndInTheFile) {
    writeFile(olderUser / "1.kp", olderPreset("v1.5 {warm}", R"({"QuillonActive": true})"));
    // Each dot and slash becomes one underscore, so "../../" gives six of them and the name can no
    // longer climb out of the folder. The slash is handled in addition to the five symbols of
    // replaceProhibitedSymbols, which leaves slashes alone.
    writeFile(olderUser / "2.kp", olderPreset("../../autostart/x", R"({"QuillonActive": true})"));
    convertor::convertPresetForFolder(olderUser, user);
    EXPECT_EQ(fileNames(user),
              (std::set<std::string>{"v1_5 _warm_.json", "______autostart_x.json"}));
    EXPECT_EQ(pythonJson(user / "v1_5 _warm_.json", "d['Info']['name']"), "\"v1_5 _warm_\"");
    EXPECT_EQ(pythonJson(user / "______autostart_x.json", "d['Info']['name']"),
              "\"______autostart_x\"");
    EXPECT_FALSE(std::filesystem::exists(home.path("config") / "Qel" / "autostart"));
}

TEST_F(Convertor, OlderControlPointsTakeTheCurrentLayout) {
    // The older layout puts several centres into one entry. The two centres under Id "1" are
    // expected to come out as two entries with Ids "1" and "2", each with a single centre, and one
    // group that lists both numbers.
    writeFile(olderUser / "points.kp",
              olderPreset("Points", R"({"QuillonActive": true, "LocalParameters": [{"Id": "1",
                  "Geometry": {"PositiveControlPoints": [{"Center": [0.1, 0.1]},
                                                         {"Center": [0.2, 0.2]}]}}]})"));
    // An empty point list must not gain entries, Ids or a UIParams branch, while the unrelated
    // adjustments pass through unchanged.
    writeFile(olderUser / "plain.kp",
              olderPreset("Plain", R"({"QuillonActive": true, "LocalParameters": [],
                                       "QuillonParams": {"GlobalAdjustments": {"contrast": 20}}})"));
    convertor::convertPresetForFolder(olderUser, user);

    const path points = user / "Points.json";
    EXPECT_EQ(pythonJson(points, "[p['Id'] for p in d['Corrections']['LocalParameters']]"),
              R"(["1", "2"])");
    EXPECT_EQ(pythonJson(points,
                         "[p['Geometry']['PositiveControlPoints'][0]['Center'] for p in "
                         "d['Corrections']['LocalParameters']]"),
              "[[0.1, 0.1], [0.2, 0.2]]");
    EXPECT_EQ(pythonJson(points, "d['Corrections']['UIParams']['Groups']"), R"([{"1": [1, 2]}])");
    // Without points the tree stays as converted.
    EXPECT_EQ(pythonJson(user / "Plain.json", "d['Corrections']"),
              R"({"LocalParameters": [], "QuillonActive": true, "QuillonParams": )"
              R"({"GlobalAdjustments": {"contrast": 20}}})");
}

TEST_F(Convertor, UnreadableFilesAreSkippedAndTheOthersConverted) {
    writeFile(olderUser / "a-empty.kp", "");
    writeFile(olderUser / "b-garbled.kp", "QELSERIAL 1\nno equals sign\n");
    writeFile(olderUser / "c-not-json-engine.kp", olderPreset("Broken", "{broken"));
    // The engine part is the same as in the good file, so the empty name alone is what keeps this
    // preset out.
    writeFile(olderUser / "d-no-name.kp", olderPreset("", R"({"QuillonActive": true})"));
    writeFile(olderUser / "e-good.kp", olderPreset("Good", R"({"QuillonActive": true})"));
    presettest::fs::create_directories(olderUser / "f-folder");
    convertor::convertPresetForFolder(olderUser, user);
    EXPECT_EQ(fileNames(user), std::set<std::string>{"Good.json"});
}

TEST_F(Convertor, NamesThatCollideAfterReplacementAreBothKept) {
    // The dot and the percent sign both turn into an underscore, so both presets want
    // Soft_Light.json. The file already at Soft_Light(1).json must survive, which pushes the
    // second preset on to the number 2.
    writeFile(olderUser / "1.kp", olderPreset("Soft.Light", R"({"QuillonActive": true, "n": 1})"));
    writeFile(olderUser / "2.kp", olderPreset("Soft%Light", R"({"QuillonActive": true, "n": 2})"));
    writeFile(user / "Soft_Light(1).json", "not ours");
    convertor::convertPresetForFolder(olderUser, user);
    EXPECT_EQ(fileNames(user), (std::set<std::string>{"Soft_Light.json", "Soft_Light(1).json",
                                                      "Soft_Light(2).json"}));
    EXPECT_EQ(readFile(user / "Soft_Light(1).json"), "not ours");
    // Folder iteration has no fixed order, so either preset may get the plain name. Comparing sets
    // accepts both outcomes and still fails if one preset was written twice, because equal numbers
    // would collapse into one element.
    const std::set<std::string> numbers{
        pythonJson(user / "Soft_Light.json", "d['Corrections']['n']"),
        pythonJson(user / "Soft_Light(2).json", "d['Corrections']['n']")};
    EXPECT_EQ(numbers, (std::set<std::string>{"1", "2"}));
    EXPECT_EQ(pythonJson(user / "Soft_Light(2).json", "d['Info']['name']"), "\"Soft_Light(2)\"");
}

TEST_F(Convertor, CreatePresetWritesOnlyNewFilesOfValidPresets) {
    const Qel::Dictionary corrections{{"QuillonActive", Qel::Value(true)}};
    EXPECT_FALSE(convertor::createPreset(Qel::Dictionary(), "Empty", user));
    EXPECT_FALSE(convertor::createPreset(corrections, "", user));
    // The byte 0xff cannot occur in UTF-8. Unlike the folder conversion, which replaces symbols,
    // createPreset refuses a bad name outright, as the path in the next call shows too.
    EXPECT_FALSE(convertor::createPreset(corrections, "bad \xff", user));
    EXPECT_FALSE(convertor::createPreset(corrections, "../escape", user));
    EXPECT_TRUE(fileNames(user).empty());

    ASSERT_TRUE(convertor::createPreset(corrections, "Café", user));
    // The whole text is compared, which fixes the two-space indent, the missing line break at the
    // end and the accented letter written as itself instead of as an escape.
    EXPECT_EQ(readFile(user / "Café.json"),
              "{\n  \"Corrections\": {\n    \"QuillonActive\": true\n  },\n  \"Info\": {\n"
              "    \"name\": \"Café\"\n  }\n}");
    // The second call differs in content, so the check after it would notice if the first file had
    // been overwritten despite the false result.
    EXPECT_FALSE(convertor::createPreset(Qel::Dictionary{{"other", Qel::Value(1)}}, "Café", user));
    EXPECT_EQ(pythonJson(user / "Café.json", "d['Corrections']"), R"({"QuillonActive": true})");
}

// This needs no fixture, because the function works on a string and touches no folder. The symbols
// are percent, caret, both braces and dot.
TEST(ReplaceProhibitedSymbols, OnlyTheFiveSymbolsChange) {
    const std::pair<std::string, std::string> cases[] = {
        {"%^{}.", "_____"},
        {"a.b%c^d{e}f", "a_b_c_d_e_f"},
        {"Letters 123 /\\:*?\"<>|-_~", "Letters 123 /\\:*?\"<>|-_~"},
        {"Ünïcödé 東京.", "Ünïcödé 東京_"},
    };
    for (const auto& [given, expected] : cases) {
        // The function changes its argument in place, so each round works on a copy of the
        // constant table entry.
        std::string name = given;
        convertor::replaceProhibitedSymbols(name);
        EXPECT_EQ(name, expected);
    }
}

}  // namespace
