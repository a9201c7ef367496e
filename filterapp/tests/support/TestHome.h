#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kavtest {

// A fresh folder under the temporary folder that stands in for the user's home: HOME, the XDG
// folders and the runtime folder point into it while the object lives (also for the programs a
// test starts), so that nothing touches the real home. Removed with everything in it.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::filesystem::path& root() const { return folder; }
    std::filesystem::path path(const std::string& name) const { return folder / name; }
    // The user settings file of the programs ("Qel/Kav Collection.conf" in the configuration
    // folder).
    std::filesystem::path settingsFile() const;
    // The programs' log folder.
    std::filesystem::path logFolder() const;

private:
    std::filesystem::path folder;
    std::map<std::string, std::optional<std::string>> previous;
};

}  // namespace kavtest
