// Folder locations follow the environment, never the real home folder.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "TempDir.h"
#include "platform/Locations.h"

namespace fs = boost::filesystem;

namespace {

class LocationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("HOME", (home.path / "home").c_str(), 1);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS",
                                 "XDG_DATA_DIRS", "KAV_BUNDLE_DIR"})
            unsetenv(name);
    }
    TempDir home;
};

TEST_F(LocationsTest, DefaultsLieBelowHome) {
    const fs::path h = home.path / "home";
    EXPECT_EQ(dav::getHomeDir(), h.string());
    EXPECT_EQ(dav::getProgramDataLocation(), h / ".config");
    EXPECT_EQ(dav::getAppDataLocalLocation(), h / ".config");
    EXPECT_EQ(dav::getAppDataLocation(), h / ".local/share");
    EXPECT_EQ(dav::getKavConfigurationPath(), h / ".config/Qel/Kav Collection/KavCollection.cfg");
    EXPECT_EQ(dav::getQelFrameworksPath(), fs::path("/usr/local/share/Qel/Frameworks"));
    EXPECT_FALSE(dav::isSandboxed());
}

// Started without HOME (a service, "env -i", a container) or with it empty, the program takes the
// home folder from the password database, for its own folders and, once exported, for Qt's.
TEST_F(LocationsTest, WithoutHomeThePasswordDatabaseNamesIt) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const fs::path database(user->pw_dir);
    ASSERT_TRUE(database.is_absolute()) << database;
    for (const bool unset : {true, false}) {
        SCOPED_TRACE(unset ? "unset" : "empty");
        if (unset)
            unsetenv("HOME");
        else
            setenv("HOME", "", 1);
        EXPECT_EQ(dav::getHomeDir(), database.string());
        EXPECT_EQ(dav::getProgramDataLocation(), database / ".config");
        EXPECT_EQ(dav::getAppDataLocation(), database / ".local/share");
        dav::exportHomeDir();
        ASSERT_NE(std::getenv("HOME"), nullptr);
        EXPECT_EQ(std::string(std::getenv("HOME")), database.string());
    }
    // A HOME that is set is kept.
    setenv("HOME", (home.path / "home").c_str(), 1);
    dav::exportHomeDir();
    EXPECT_EQ(std::string(std::getenv("HOME")), (home.path / "home").string());
}

// A TMPDIR that names no folder files can be made in is removed from the environment; one that
// does is kept.
TEST_F(LocationsTest, AnUnusableTemporaryFolderIsDropped) {
    const char* given = std::getenv("TMPDIR");
    const std::optional<std::string> original =
        given ? std::optional<std::string>(given) : std::nullopt;
    fs::create_directories(home.path / "tmp");
    writeFileDirectly(home.path / "file", "not a folder");
    const struct {
        std::string value;
        bool kept;
    } cases[] = {
        {(home.path / "tmp").string(), true},
        {(home.path / "none").string(), false},
        {(home.path / "file").string(), false},
        {"tmp", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        setenv("TMPDIR", c.value.c_str(), 1);
        dav::dropUnusableTemporaryFolder();
        const char* after = std::getenv("TMPDIR");
        EXPECT_EQ(after != nullptr, c.kept);
        if (after != nullptr) {
            EXPECT_EQ(std::string(after), c.value);
        }
    }
    unsetenv("TMPDIR");
    dav::dropUnusableTemporaryFolder();
    EXPECT_EQ(std::getenv("TMPDIR"), nullptr);
    if (original) setenv("TMPDIR", original->c_str(), 1);
}

TEST_F(LocationsTest, EnvironmentOverridesEveryFolder) {
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("XDG_DATA_DIRS", "/machine/share:/other", 1);
    setenv("KAV_BUNDLE_DIR", (home.path / "bundle").c_str(), 1);
    struct Case {
        fs::path actual;
        fs::path expected;
    } cases[] = {
        {dav::getAppDataLocation(), "/data"},
        {dav::getKavPluginDataLocation("Quillon Pro 3"), "/cfg/Qel/Quillon Pro 3"},
        {dav::getUserPresetsLocation("Quillon Pro 3"), "/cfg/Qel/Quillon Pro 3/UserPresets"},
        {dav::getImportedPresetsLocation("Palvex 3"), "/cfg/Qel/Palvex 3/ImportedPresets"},
        {dav::getConfigPresetsLocation("Palvex 3"), "/cfg/Qel/Kav Collection/Palvex 3/UserPresets"},
        {dav::getFavoriteConfigFilePath("Quillon Pro", 3),
         "/cfg/Qel/Quillon Pro 3/Favorites/Favorites_Styles.xml"},
        {dav::getRecentConfigFilePath("Quillon Pro", 2),
         "/cfg/Qel/Quillon Pro 2/Favorites/RecentlyUsed_Styles.xml"},
        {dav::getQelFrameworksPath(), "/machine/share/Qel/Frameworks"},
        {dav::getBundlePath(), home.path / "bundle"},
        {dav::getBundleResourceDir(), home.path / "bundle"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
    // Resources installed under ../share take precedence over the program folder.
    fs::create_directories(home.path / "share" / "Kav Collection");
    EXPECT_EQ(dav::getBundleResourceDir(), home.path / "share" / "Kav Collection");
}

TEST_F(LocationsTest, BundleDefaultsToTheProgramFolder) {
    EXPECT_TRUE(fs::exists(dav::getBundlePath() / "platform_files_test"));
}

TEST_F(LocationsTest, MachineWideConfigurationIsTakenOverOnce) {
    const fs::path machine = home.path / "etc";
    setenv("XDG_CONFIG_DIRS", (machine.string() + ":/nowhere").c_str(), 1);
    writeFileDirectly(machine / "Qel/Kav Collection/KavCollection.cfg", "<configuration/>");
    const fs::path user = dav::getKavConfigurationPath();
    EXPECT_EQ(user, home.path / "home/.config/Qel/Kav Collection/KavCollection.cfg");
    EXPECT_EQ(readFile(user), "<configuration/>");
    // The user's own file is never replaced.
    writeFileDirectly(user, "<configuration><group name=\"Mine\"/></configuration>");
    EXPECT_EQ(readFile(dav::getKavConfigurationPath()),
              "<configuration><group name=\"Mine\"/></configuration>");
}

TEST_F(LocationsTest, LegacyListsAreCopiedOnce) {
    writeFileDirectly(dav::getFavoriteConfigFilePath("Quillon Pro", 2), "favourites");
    writeFileDirectly(dav::getRecentConfigFilePath("Quillon Pro", 2), "recent");
    dav::updateConfigFilesFromLegacy("Quillon Pro", 3);
    EXPECT_EQ(readFile(dav::getFavoriteConfigFilePath("Quillon Pro", 3)), "favourites");
    EXPECT_EQ(readFile(dav::getRecentConfigFilePath("Quillon Pro", 3)), "recent");
    // A second run finds both lists and leaves them as the new version has them.
    writeFileDirectly(dav::getFavoriteConfigFilePath("Quillon Pro", 3), "edited favourites");
    writeFileDirectly(dav::getRecentConfigFilePath("Quillon Pro", 2), "newer recent");
    EXPECT_NO_THROW(dav::updateConfigFilesFromLegacy("Quillon Pro", 3));
    EXPECT_EQ(readFile(dav::getFavoriteConfigFilePath("Quillon Pro", 3)), "edited favourites");
    EXPECT_EQ(readFile(dav::getRecentConfigFilePath("Quillon Pro", 3)), "recent");
}

// Lists the previous version does not have leave nothing to move: no failure, and what it has
// arrives.
TEST_F(LocationsTest, NothingToMoveWithoutThePreviousVersion) {
    EXPECT_NO_THROW(dav::updateConfigFilesFromLegacy("Palvex", 3));
    EXPECT_FALSE(fs::exists(dav::getFavoriteConfigFilePath("Palvex", 3)));
    EXPECT_FALSE(fs::exists(dav::getRecentConfigFilePath("Palvex", 3)));
    writeFileDirectly(dav::getRecentConfigFilePath("Palvex", 2), "recent");
    EXPECT_NO_THROW(dav::updateConfigFilesFromLegacy("Palvex", 3));
    EXPECT_FALSE(fs::exists(dav::getFavoriteConfigFilePath("Palvex", 3)));
    EXPECT_EQ(readFile(dav::getRecentConfigFilePath("Palvex", 3)), "recent");
}

// A list that is there but cannot be copied (here a folder in its place) fails the move, after
// the other list arrived; the next run completes it once the list can be copied.
TEST_F(LocationsTest, AListThatCannotBeCopiedFailsTheMove) {
    writeFileDirectly(dav::getFavoriteConfigFilePath("Palvex", 2), "favourites");
    fs::create_directories(dav::getRecentConfigFilePath("Palvex", 2));
    EXPECT_THROW(dav::updateConfigFilesFromLegacy("Palvex", 3), fs::filesystem_error);
    EXPECT_EQ(readFile(dav::getFavoriteConfigFilePath("Palvex", 3)), "favourites");
    EXPECT_FALSE(fs::exists(dav::getRecentConfigFilePath("Palvex", 3)));
    fs::remove(dav::getRecentConfigFilePath("Palvex", 2));
    writeFileDirectly(dav::getRecentConfigFilePath("Palvex", 2), "recent");
    EXPECT_NO_THROW(dav::updateConfigFilesFromLegacy("Palvex", 3));
    EXPECT_EQ(readFile(dav::getRecentConfigFilePath("Palvex", 3)), "recent");
}

// A FIFO in a list's place is not opened (the copy would wait for a writer at every start): it is
// a list that cannot be copied yet.
TEST_F(LocationsTest, AFifoInAListsPlaceFailsTheMoveWithoutWaiting) {
    writeFileDirectly(dav::getFavoriteConfigFilePath("Palvex", 2), "favourites");
    const fs::path fifo = dav::getRecentConfigFilePath("Palvex", 2);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(dav::updateConfigFilesFromLegacy("Palvex", 3), fs::filesystem_error);
    EXPECT_EQ(readFile(dav::getFavoriteConfigFilePath("Palvex", 3)), "favourites");
    EXPECT_FALSE(fs::exists(dav::getRecentConfigFilePath("Palvex", 3)));
}

}  // namespace
