// The files the programs keep in their own folders (settings, configuration, last edit, the
// favourites and recently used lists) as the paste run meets them: each of them something other
// than a file, and the lists as they were before the run and after it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ProgramTestSupport.h"

namespace {

namespace fs = std::filesystem;
using apptest::samplePath;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Where Quillon's program keeps its files in a test home.
struct QuillonFiles {
    explicit QuillonFiles(const apptest::ProgramHome& home)
        : settings(home.settingsFile()),
          settingsLock(settings.string() + ".lock"),
          configuration(home.path("config") / "Qel" / "Kav Collection" / "KavCollection.cfg"),
          lastEdit(home.path("config") / "Qel" / "Quillon Pro 3" / "LastEdit"),
          favorites(home.path("config") / "Qel" / "Quillon Pro 3" / "Favorites" /
                    "Favorites_Styles.xml"),
          recent(favorites.parent_path() / "RecentlyUsed_Styles.xml"),
          userPresets(home.path("config") / "Qel" / "Quillon Pro 3" / "UserPresets") {}

    fs::path settings;
    fs::path settingsLock;
    fs::path configuration;
    fs::path lastEdit;
    fs::path favorites;
    fs::path recent;
    fs::path userPresets;
};

// The paste run of Quillon's typical edit on the sample, bounded by a timeout of its own: a run
// that waits for ever ends killed (status 137) instead of holding up the suite.
kavtest::ProgramResult boundedPaste(const std::string& output) {
    const apptest::Program& program = apptest::quillonProgram();
    return kavtest::runProgram(
        "/usr/bin/timeout",
        {"-s", "KILL", "600", program.path, "--showUI", "0", "--paste", "--input",
         samplePath("coffee.jpg"), "--params", samplePath(program.editSample), "--output", output});
}

int linesWith(const std::string& output, const std::string& text) {
    int count = 0;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        if (output.substr(start, end - start).find(text) != std::string::npos) ++count;
        start = end + 1;
    }
    return count;
}

// Each file the run reads from the program's folders, as a FIFO without a writer (which a
// blocking open would wait on for ever) or as a link to an endless device: the run leaves it out
// with one warning naming it, pastes, and leaves it in place.
TEST(ProgramFiles, WhatIsNoFileIsLeftOutWithOneWarningAndThePasteGoesOn) {
    const struct {
        const char* name;
        fs::path QuillonFiles::*file;
        const char* warning;  // the warning's start, before the file's name
    } files[] = {
        {"LastEdit", &QuillonFiles::lastEdit, "The last edit "},
        {"Kav Collection.conf", &QuillonFiles::settings, "The settings file "},
        {"Kav Collection.conf.lock", &QuillonFiles::settingsLock, "The settings file "},
        {"Favorites_Styles.xml", &QuillonFiles::favorites, "The preset list "},
        {"RecentlyUsed_Styles.xml", &QuillonFiles::recent, "The preset list "},
        {"KavCollection.cfg", &QuillonFiles::configuration, "The settings file "},
    };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool (*isKept)(const fs::path&);
    } kinds[] = {
        {"FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         [](const fs::path& file) { return fs::is_fifo(fs::symlink_status(file)); }},
        {"link to /dev/urandom",
         [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); },
         [](const fs::path& file) { return fs::is_symlink(fs::symlink_status(file)); }},
    };
    for (const auto& kind : kinds) {
        for (const auto& f : files) {
            SCOPED_TRACE(std::string(f.name) + " as a " + kind.name);
            apptest::ProgramHome home;
            const QuillonFiles where(home);
            const fs::path file = where.*f.file;
            fs::create_directories(file.parent_path());
            fs::remove(file);
            kind.make(file);
            const std::string output = home.path("out.jpg").string();
            const kavtest::ProgramResult result = boundedPaste(output);
            ASSERT_EQ(result.status, 0) << result.output;
            EXPECT_EQ(linesWith(result.output,
                                f.warning + file.string() + " cannot be used: not a regular file"),
                      1)
                << result.output;
            EXPECT_EQ(linesWith(result.output, file.string()), 1) << result.output;
            EXPECT_NE(result.output.find("pasted to " + output), std::string::npos);
            EXPECT_EQ(kavtest::runTool("identify -quiet -format '%m %w %h' '" + output + "'"),
                      "JPEG 600 400");
            EXPECT_TRUE(kind.isKept(file));
        }
    }
}

// A paste run writes neither stored list: the lists keep their bytes and their files (a write
// would replace the file), also when the user's presets folder is away while the run reads them
// and the run finds only some of their presets.
TEST(ProgramFiles, APasteRunLeavesTheStoredListsAsTheyAre) {
    for (const bool presetsAway : {false, true}) {
        SCOPED_TRACE(presetsAway ? "the user's presets away" : "every preset there");
        apptest::ProgramHome home;
        const QuillonFiles where(home);
        const auto entry = [](const char* group, const char* name) {
            return std::string("\t<group name=\"") + group + "\">\n\t\t<key name=\"name\" " +
                   "type=\"string\" value=\"" + name + "\" />\n\t\t<key name=\"ui_name\" " +
                   "type=\"string\" value=\"" + name + "\" />\n\t</group>\n";
        };
        const std::string favorites = "<configuration>\n" + entry("DefaultFavoriteMask", "Mine") +
                                      entry("DefaultFavoriteMask", "Concrete") +
                                      "</configuration>\n";
        const std::string recent = "<configuration>\n" + entry("CustomRecentMask", "Mine") +
                                   entry("DefaultRecentMask", "Concrete") + "</configuration>\n";
        fs::create_directories(where.favorites.parent_path());
        std::ofstream(where.favorites, std::ios::binary) << favorites;
        std::ofstream(where.recent, std::ios::binary) << recent;
        fs::create_directories(where.userPresets);
        fs::create_directories(where.userPresets.parent_path() / "ImportedPresets");
        if (presetsAway) {
            fs::remove(where.userPresets);
        } else {
            std::ofstream(where.userPresets / "Mine.json")
                << R"({"Info": {"name": "Mine"}, "Corrections": {"QuillonActive": true}})";
        }
        struct stat before {};
        ASSERT_EQ(::stat(where.favorites.c_str(), &before), 0);
        struct stat recentBefore {};
        ASSERT_EQ(::stat(where.recent.c_str(), &recentBefore), 0);

        const kavtest::ProgramResult result = boundedPaste(home.path("out.jpg").string());
        ASSERT_EQ(result.status, 0) << result.output;

        EXPECT_EQ(readFile(where.favorites), favorites);
        EXPECT_EQ(readFile(where.recent), recent);
        struct stat after {};
        ASSERT_EQ(::stat(where.favorites.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        ASSERT_EQ(::stat(where.recent.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, recentBefore.st_ino);
        EXPECT_EQ(apptest::namesIn(where.favorites.parent_path()),
                  (std::set<std::string>{"Favorites_Styles.xml", "RecentlyUsed_Styles.xml"}));
    }
}

}  // namespace
