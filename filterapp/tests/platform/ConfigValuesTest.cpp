// Single values of the configuration file through boost's property-tree reader.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>

#include "TempDir.h"
#include "platform/ConfigValues.h"

namespace {

// Built for the lookup rules: a key without a value attribute, a named element that is not a
// group, and two groups of the same name that share key a, while only the second has key b.
const char* const kFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<configuration>
    <group name="Checkforupdate">
        <key name="IsEnabled" type="bool" value="1"/>
        <key name="NoValue" type="string"/>
    </group>
    <other name="Instrumentation">
        <key name="MixpanelSandbox" type="bool" value="0"/>
    </other>
    <group name="Dup">
        <key name="a" type="string" value="first-a"/>
    </group>
    <group name="Dup">
        <key name="a" type="string" value="second-a"/>
        <key name="b" type="string" value="second-b"/>
    </group>
</configuration>
)";

TEST(ConfigValuesTest, ReadTable) {
    TempDir folder;
    const auto file = folder.path / "KavCollection.cfg";
    writeFileDirectly(file, kFile);
    struct Case {
        const char* group;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Checkforupdate", "IsEnabled", "1"},
        {"Checkforupdate", "NoValue", ""},
        {"Checkforupdate", "Missing", ""},
        {"Instrumentation", "MixpanelSandbox", "0"},  // any element with a matching name counts
        {"Dup", "a", "first-a"},
        {"Dup", "b", "second-b"},
        {"checkforupdate", "IsEnabled", ""},  // names compare byte for byte
    };
    // The first match in file order wins, so Dup/a gives first-a. A group lacking the key does not
    // end the search, so Dup/b is found in the second Dup. A missing key, a missing value and a
    // missing file all read as the same empty text, so callers cannot tell them apart.
    for (const Case& c : cases)
        EXPECT_EQ(dav::getKavConfigParameterValue(file, c.group, c.key), c.expected)
            << c.group << "/" << c.key;
    EXPECT_EQ(
        dav::getKavConfigParameterValue(folder.path / "missing.cfg", "Checkforupdate", "IsEnabled"),
        "");
}

TEST(ConfigValuesTest, BrokenFileReadsEmpty) {
    TempDir folder;
    const auto file = folder.path / "broken.cfg";
    // Neither element is closed, so the XML parser refuses the file. The write must refuse it too
    // and leave its bytes alone instead of starting a new document.
    writeFileDirectly(file, "<configuration><group name=\"G\">");
    EXPECT_EQ(dav::getKavConfigParameterValue(file, "G", "k"), "");
    EXPECT_FALSE(dav::setKavConfigParameterValue(file, "G", "k", "v"));
    EXPECT_EQ(readFile(file), "<configuration><group name=\"G\">");
}

// What is not a regular file of bounded size reads as a missing file, at once: a FIFO without a
// writer, the endless devices, a folder, a file larger than 4 MB. None of them is written.
TEST(ConfigValuesTest, OtherKindsOfFilesReadEmptyAndAreNotWritten) {
    TempDir folder;
    const auto at = [&folder](const char* name) { return folder.path / name; };
    // Opening a FIFO for reading blocks until a writer appears, so code that opened it like a
    // normal file would hang this test.
    ASSERT_EQ(::mkfifo(at("fifo.cfg").c_str(), 0600), 0);
    // The links make the check look at what the name leads to: a device that never reaches an end
    // of file.
    boost::filesystem::create_symlink("/dev/zero", at("zero.cfg"));
    boost::filesystem::create_symlink("/dev/urandom", at("random.cfg"));
    boost::filesystem::create_directory(at("folder.cfg"));
    writeFileDirectly(at("huge.cfg"), kFile);
    // The file starts with valid XML and is extended to 4194305 bytes, one beyond 4 MB, so the
    // size alone must cause the refusal.
    boost::filesystem::resize_file(at("huge.cfg"), (std::uintmax_t{4} << 20) + 1);
    for (const char* name : {"fifo.cfg", "zero.cfg", "random.cfg", "folder.cfg", "huge.cfg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dav::getKavConfigParameterValue(at(name), "Checkforupdate", "IsEnabled"), "");
        EXPECT_FALSE(dav::setKavConfigParameterValue(at(name), "Checkforupdate", "IsEnabled", "0"));
    }
    // A write that replaced the name by renaming a new file over it would have turned the FIFO
    // into a regular file.
    EXPECT_EQ(boost::filesystem::status(at("fifo.cfg")).type(), boost::filesystem::fifo_file);
    EXPECT_EQ(boost::filesystem::file_size(at("huge.cfg")), (std::uintmax_t{4} << 20) + 1);
}

TEST(ConfigValuesTest, WriteReplacesOnlyExistingKeys) {
    TempDir folder;
    const auto file = folder.path / "KavCollection.cfg";
    writeFileDirectly(file, kFile);
    EXPECT_TRUE(dav::setKavConfigParameterValue(file, "Checkforupdate", "IsEnabled", "0"));
    EXPECT_EQ(dav::getKavConfigParameterValue(file, "Checkforupdate", "IsEnabled"), "0");
    // Setting one value rewrites a file that holds others, so keys in other groups are read again
    // to show that they survived.
    EXPECT_EQ(dav::getKavConfigParameterValue(file, "Dup", "b"), "second-b");
    EXPECT_EQ(dav::getKavConfigParameterValue(file, "Instrumentation", "MixpanelSandbox"), "0");

    const std::string before = readFile(file);
    // Neither a missing key nor a missing group is created. The call returns false and the file
    // stays the same byte for byte.
    EXPECT_FALSE(dav::setKavConfigParameterValue(file, "Checkforupdate", "New", "x"));
    EXPECT_FALSE(dav::setKavConfigParameterValue(file, "NewGroup", "IsEnabled", "x"));
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(dav::setKavConfigParameterValue(folder.path / "missing.cfg", "G", "k", "v"));
    EXPECT_FALSE(boost::filesystem::exists(folder.path / "missing.cfg"));
    // Only the file itself is in the folder: no temporary file is left behind.
    EXPECT_EQ(std::distance(boost::filesystem::directory_iterator(folder.path), {}), 1);
}

}  // namespace
