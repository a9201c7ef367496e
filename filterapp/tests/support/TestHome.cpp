/*
 * Redirects the home and XDG variables of the whole process into a new temporary folder and puts
 * them back on destruction. The constructor saves each old value before it replaces it, and the
 * destructor works from that saved map.
 */
#include "TestHome.h"

#include <cstdlib>
#include <random>

namespace kavtest {

namespace {

std::filesystem::path freshFolder() {
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        const std::filesystem::path candidate = base / ("kav-home-" + std::to_string(random()));
        // False means that the name is already taken, so another number is drawn; other errors
        // throw, which keeps the loop from running forever.
        if (std::filesystem::create_directory(candidate)) return candidate;
    }
}

}  // namespace

TestHome::TestHome() : folder(freshFolder()) {
    const std::map<std::string, std::filesystem::path> variables = {
        {"HOME", folder / "home"},           {"XDG_CONFIG_HOME", folder / "config"},
        {"XDG_DATA_HOME", folder / "data"},  {"XDG_CONFIG_DIRS", folder / "etc"},
        {"XDG_DATA_DIRS", folder / "share"}, {"XDG_RUNTIME_DIR", folder / "runtime"},
    };
    for (const auto& [name, value] : variables) {
        std::filesystem::create_directories(value);
        const char* old = std::getenv(name.c_str());
        // An unset variable is kept apart from an empty one, so that the destructor unsets the
        // first and restores the second.
        previous[name] = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // The XDG rules want the runtime folder open to its owner alone.
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
}

TestHome::~TestHome() {
    for (const auto& [name, value] : previous) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    // With an error code the removal reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path TestHome::settingsFile() const {
    return folder / "config" / "Qel" / "Kav Collection.conf";
}

std::filesystem::path TestHome::logFolder() const {
    return folder / "data" / "Qel" / "Kav Collection" / "logs";
}

}  // namespace kavtest
