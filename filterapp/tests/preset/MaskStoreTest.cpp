// The favourites and recently used list files: their exact bytes, a reading by xmllint, and what
// the reader makes of unusual files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "PresetTestSupport.h"
#include "ProgramRun.h"
#include "filesystem/SmallFile.h"
#include "preset/MaskPresetManager.h"
#include "preset/MaskSerialization.h"

namespace {

using kav::preset::mask::MaskPresetManager;
using kav::preset::mask::PresetMaskData;
using kav::preset::mask::PresetMaskGroups;
using kav::preset::mask::PresetNames;
using Text = kav::text::FastString<char>;
using presettest::readFile;
using presettest::writeFile;

const presettest::fs::path kFixtures = KAV_PRESET_FIXTURES;

// Takes the length from the text itself and does not search for a terminator.
std::string str(const Text& text) { return std::string(text.data(), text.length()); }

// Turns a group into plain string pairs of name and ui name, which the tests can compare in one
// expression. A group that does not exist gives the same empty list as one without entries.
std::vector<std::pair<std::string, std::string>> namesOf(const PresetMaskGroups& groups,
                                                         const char* group) {
    std::vector<std::pair<std::string, std::string>> names;
    const auto found = groups.find(Text(group));
    if (found == groups.end()) return names;
    for (const PresetNames& entry : found->second)
        names.emplace_back(str(entry.name), str(entry.uiName));
    return names;
}

class MaskStore : public ::testing::Test {
protected:
    kavtest::TestHome home;
    // Built from home, so it has to be declared after it: members are initialised in the order of
    // their declaration. Only the path is formed here; each test decides whether anything exists
    // there.
    presettest::fs::path file = presettest::fs::path(home.path("lists").string()) / "Lists.xml";
    MaskPresetManager store;
};

// Compares bytes with the fixture, so a change in white space or in the XML declaration fails as
// well. Reading back then shows that this form is valid input and not taken for a damaged file.
TEST_F(MaskStore, EmptyListsAreOneSelfClosingElementAndReadBackEmpty) {
    ASSERT_TRUE(store.savePresetMasks(file, {}));
    EXPECT_EQ(readFile(file), readFile(kFixtures / "empty-lists.xml"));
    EXPECT_TRUE(store.getPresetMasks(file).empty());
}

TEST_F(MaskStore, EntriesAreWrittenOneNodeALineWithEscapedAttributes) {
    const std::vector<PresetMaskData> entries{
        {Text("CustomRecentMask"), Text("Street"), Text("Street")},
        {Text("CustomRecentMask"), Text("Salt & <Pepper> \"2\""), Text("Salz")},
        {Text("DefaultRecentMask"), Text("Harbor - Dusk"), Text("Hafen - Abend")}};
    // In spite of their names, deserializeData turns entries into XML text and serializeData turns
    // such text back into entries. The same fixture serves both directions, which ties the writer
    // and the reader to one format.
    EXPECT_EQ(str(kav::preset::mask::deserializeData(entries)),
              readFile(kFixtures / "two-groups.xml"));

    const std::vector<PresetMaskData> read =
        kav::preset::mask::serializeData(Text(readFile(kFixtures / "two-groups.xml").c_str()));
    // Stops here on a wrong number, because the loop indexes entries, which holds three, with the
    // positions of read.
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(str(read[i].groupName), str(entries[i].groupName));
        EXPECT_EQ(str(read[i].name), str(entries[i].name));
        EXPECT_EQ(str(read[i].uiName), str(entries[i].uiName));
    }
}

// Has a separate parser read what the store wrote. A mistake in escaping that writer and reader
// share would cancel out in a round trip through the store alone.
TEST_F(MaskStore, XmllintReadsTheNamesBack) {
    const std::vector<std::string> names{"Fish & Chips", "<b>bold</b>", "say \"cheese\"", "Café"};
    PresetMaskGroups groups;
    for (const std::string& name : names)
        groups[Text("DefaultFavoriteMask")].push_back(PresetNames{Text(name.c_str()), Text("ui")});
    ASSERT_TRUE(store.savePresetMasks(file, groups));

    int status = -1;
    // With --noout xmllint only parses, and status 0 means that the file is well formed. The start
    // value of -1 cannot pass for that.
    kavtest::runTool("xmllint --noout '" + file.string() + "'", &status);
    EXPECT_EQ(status, 0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // All names go into one group of the map, but each entry is written as a group element of
        // its own. XPath counts from 1, so names[0] is looked up in group[1] and names[3] in
        // group[4].
        const std::string query = "string(/configuration/group[" + std::to_string(i + 1) +
                                  "]/key[@name=\"name\"]/@value)";
        EXPECT_EQ(kavtest::runTool("xmllint --xpath '" + query + "' '" + file.string() + "'"),
                  names[i] + "\n");
    }
    // The order within a group survives the file, so the list is compared as a whole.
    EXPECT_EQ(namesOf(store.getPresetMasks(file), "DefaultFavoriteMask"),
              (std::vector<std::pair<std::string, std::string>>{
                  {names[0], "ui"}, {names[1], "ui"}, {names[2], "ui"}, {names[3], "ui"}}));
}

// In the third group element, "three" and "Three" are taken although their elements are not called
// key, "size" is ignored, and "four" then replaces "three". The result is one entry {"four",
// "Three"}, not two.
TEST_F(MaskStore, ReadingFollowsGroupsAndKeysNotElementNames) {
    writeFile(
        file,
        "<?xml version=\"1.0\"?>\n<configuration>\n"
        "  <group name=\"A\"><key name=\"name\" value=\"one\"/>"
        "<key name=\"ui_name\" value=\"One\"/></group>\n"
        "  <group name=\"B\"><key name=\"name\" value=\"two\"/></group>\n"
        "  <group name=\"A\"><entry name=\"name\" value=\"three\"/>"
        "<other name=\"ui_name\" value=\"Three\"/><key name=\"size\" value=\"9\"/>"
        "<key name=\"name\" value=\"four\"/></group>\n"
        "  <group name=\"A\"/>\n"
        "  <group><key name=\"name\"/></group>\n"
        "  <nested><group name=\"A\"><key name=\"name\" value=\"ignored\"/></group></nested>\n"
        "</configuration>\n");
    const PresetMaskGroups groups = store.getPresetMasks(file);
    // The groups are "A", "B" and the empty name, which stands for the element without a name
    // attribute. The nested "A" adds no entry.
    EXPECT_EQ(groups.size(), 3u);
    // Same-name groups merge in document order; a later key of one kind replaces an earlier one;
    // a group without keys gives empty names; only groups directly under the root count.
    EXPECT_EQ(namesOf(groups, "A"), (std::vector<std::pair<std::string, std::string>>{
                                        {"one", "One"}, {"four", "Three"}, {"", ""}}));
    // A missing ui_name stays empty; the name is not used in its place.
    EXPECT_EQ(namesOf(groups, "B"),
              (std::vector<std::pair<std::string, std::string>>{{"two", ""}}));
    EXPECT_EQ(namesOf(groups, ""), (std::vector<std::pair<std::string, std::string>>{{"", ""}}));
}

// Absence is a normal state, as before the first save, while a file that exists must parse. An
// empty file therefore raises, unlike one that is missing.
TEST_F(MaskStore, MissingFileReadsEmptyAndDamagedFilesRaise) {
    EXPECT_TRUE(store.getPresetMasks(file).empty());
    for (const char* damaged :
         {"", "<configuration><group name=\"A\">", "not xml at all", "<!-- only a comment -->"}) {
        writeFile(file, damaged);
        try {
            store.getPresetMasks(file);
            // Reached only if nothing was thrown. It records the failure and lets the other inputs
            // run; an exception of a type other than runtime_error would end the test.
            ADD_FAILURE() << "no error for: " << damaged;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Could not load scheme data.") << damaged;
        }
    }
}

// What is no list file at all is told from its status, at once and without opening it: a FIFO
// without a writer, the endless devices, a folder, a file larger than any list; a link that
// leads nowhere is no file.
TEST_F(MaskStore, WhatIsNoListFileRaisesItsReason) {
    presettest::fs::create_directories(file.parent_path());
    const auto at = [this](const char* name) { return file.parent_path() / name; };
    ASSERT_EQ(::mkfifo(at("fifo.xml").c_str(), 0600), 0);
    presettest::fs::create_symlink("/dev/zero", at("zero.xml"));
    presettest::fs::create_symlink("/dev/urandom", at("random.xml"));
    presettest::fs::create_directory(at("folder.xml"));
    writeFile(at("huge.xml"), "<configuration />");
    // One byte above the limit. The file begins with a valid document, so its size is what the
    // expected reason refers to.
    presettest::fs::resize_file(at("huge.xml"), kav::filesystem::kMaximumSmallFileBytes + 1);
    // A link to itself can never be resolved, so the status query fails with an error of its own;
    // the dangling link below just ends at a name that does not exist.
    presettest::fs::create_symlink(at("loop.xml"), at("loop.xml"));
    presettest::fs::create_symlink(at("none.xml"), at("dangling.xml"));
    const struct {
        const char* name;
        const char* reason;  // empty: read as a missing file
    } cases[] = {
        {"fifo.xml", "not a regular file"},
        {"zero.xml", "not a regular file"},
        {"random.xml", "not a regular file"},
        {"folder.xml", "not a regular file"},
        {"huge.xml", "larger than 4 MB"},
        {"loop.xml", "Too many levels of symbolic links"},
        {"dangling.xml", ""},
    };
    // Either way out is checked against the reason. A call that returns must give an empty list
    // and have no reason expected, so "fifo.xml" read as empty fails on the second comparison. A
    // call that throws must carry exactly the expected text, so an exception for "dangling.xml"
    // fails too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_TRUE(store.getPresetMasks(at(c.name)).empty());
            EXPECT_STREQ(c.reason, "");
        } catch (const kav::preset::mask::UnusableListFile& error) {
            EXPECT_STREQ(error.what(), c.reason);
        }
    }
}

// The failure arrives as a false result and not as an exception, so a caller that ignores the
// result loses the list without notice.
TEST_F(MaskStore, FailedWriteIsReportedAndLeavesNoFile) {
    // A regular file where the folder should be: the folder cannot be created.
    writeFile(file.parent_path(), "in the way");
    EXPECT_FALSE(store.savePresetMasks(file, {}));
    // With a regular file as its parent the path cannot exist, and exists() answers false for that
    // instead of throwing.
    EXPECT_FALSE(presettest::fs::exists(file));
}

}  // namespace
