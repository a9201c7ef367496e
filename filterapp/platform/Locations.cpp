#include "platform/Locations.h"

#include <pwd.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "filesystem/SmallFile.h"
#include "platform/FileUtils.h"

namespace fs = boost::filesystem;

namespace dav {
namespace {

const char* const kMaker = "Qel";
const char* const kCollection = "Kav Collection";
const char* const kConfigFileName = "KavCollection.cfg";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// An XDG variable that names one folder, with its default below the home folder.
fs::path userFolder(const char* variable, const char* homeRelativeDefault) {
    const std::string value = environment(variable);
    if (!value.empty()) return fs::path(value);
    return fs::path(getHomeDir()) / homeRelativeDefault;
}

// The first entry of an XDG list variable, or its default.
fs::path firstOfList(const char* variable, const char* fallback) {
    const std::string value = environment(variable);
    const std::string first = value.substr(0, value.find(':'));
    return fs::path(first.empty() ? std::string(fallback) : first);
}

// The home folder the password database gives the user running the program, empty without one.
std::string passwordDatabaseHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return found != nullptr && found->pw_dir != nullptr ? std::string(found->pw_dir)
                                                        : std::string();
}

fs::path executableFolder() {
    boost::system::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : exe.parent_path();
}

fs::path favoritesFolderName(const std::string& productName, int version) {
    return fs::path(productName + " " + std::to_string(version));
}

}  // namespace

std::string getHomeDir() {
    const std::string home = environment("HOME");
    if (!home.empty()) return home;
    // A service, "env -i" or a container may start the program without HOME; the password
    // database then names the user's home folder, as it does for a login.
    return passwordDatabaseHome();
}

void exportHomeDir() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return;
    const std::string found = passwordDatabaseHome();
    if (!found.empty()) ::setenv("HOME", found.c_str(), 1);
}

void dropUnusableTemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    if (folder == nullptr) return;
    struct stat status {};
    if (folder[0] == '/' && ::stat(folder, &status) == 0 && S_ISDIR(status.st_mode) &&
        ::access(folder, W_OK | X_OK) == 0)
        return;
    ::unsetenv("TMPDIR");
}

bool isSandboxed() { return false; }

fs::path getBundlePath() {
    const std::string overridden = environment("KAV_BUNDLE_DIR");
    return overridden.empty() ? executableFolder() : fs::path(overridden);
}

fs::path getBundleResourceDir() {
    const fs::path shared = getBundlePath().parent_path() / "share" / kCollection;
    boost::system::error_code error;
    return fs::is_directory(shared, error) ? shared : getBundlePath();
}

fs::path getQelFrameworksPath() {
    return firstOfList("XDG_DATA_DIRS", "/usr/local/share") / kMaker / "Frameworks";
}

fs::path getAppDataLocation() { return userFolder("XDG_DATA_HOME", ".local/share"); }

fs::path getProgramDataLocation() { return userFolder("XDG_CONFIG_HOME", ".config"); }

fs::path getAppDataLocalLocation() { return getProgramDataLocation(); }

fs::path getKavConfigurationPath() {
    const fs::path userFile = getProgramDataLocation() / kMaker / kCollection / kConfigFileName;
    boost::system::error_code error;
    if (fs::exists(userFile, error)) return userFile;
    const fs::path machineFolder =
        firstOfList("XDG_CONFIG_DIRS", "/etc/xdg") / kMaker / kCollection;
    if (fs::is_regular_file(machineFolder / kConfigFileName, error)) {
        // A failed take-over is reported by the copy; the settings then start from defaults.
        fs::create_directories(userFile.parent_path(), error);
        dav::file::copyFileTo(kConfigFileName, machineFolder, userFile.parent_path());
    }
    return userFile;
}

fs::path getKavPluginDataLocation(const std::string& filterFolderName) {
    return getProgramDataLocation() / kMaker / filterFolderName;
}

fs::path getUserPresetsLocation(const std::string& filterFolderName) {
    return getKavPluginDataLocation(filterFolderName) / "UserPresets";
}

fs::path getImportedPresetsLocation(const std::string& filterFolderName) {
    return getKavPluginDataLocation(filterFolderName) / "ImportedPresets";
}

fs::path getConfigPresetsLocation(const std::string& filterFolderName) {
    return getProgramDataLocation() / kMaker / kCollection / filterFolderName / "UserPresets";
}

fs::path getCommonFavoritesConfigDir(const fs::path& subFolder) {
    return getAppDataLocalLocation() / kMaker / subFolder / "Favorites";
}

fs::path getFavoriteConfigFilePath(const std::string& productName, int version) {
    return getCommonFavoritesConfigDir(favoritesFolderName(productName, version)) /
           "Favorites_Styles.xml";
}

fs::path getRecentConfigFilePath(const std::string& productName, int version) {
    return getCommonFavoritesConfigDir(favoritesFolderName(productName, version)) /
           "RecentlyUsed_Styles.xml";
}

std::string getKavCollectionDirectoryName() { return kCollection; }

std::string getPlatformString() { return "LINUX"; }

void updateConfigFilesFromLegacy(const std::string& productName, int version) {
    fs::create_directories(getFavoriteConfigFilePath(productName, version).parent_path());
    // Each list is copied on its own and only while the new version lacks it: a list copied at an
    // earlier start is kept (never overwritten, never a reason to fail), and a list the previous
    // version does not have (or no previous version at all) leaves nothing to move. The first
    // failure to copy a list that is there is thrown once both were tried, so that the caller
    // tries again at the next start.
    std::optional<fs::filesystem_error> failure;
    const std::pair<fs::path, fs::path> lists[] = {
        {getFavoriteConfigFilePath(productName, version - 1),
         getFavoriteConfigFilePath(productName, version)},
        {getRecentConfigFilePath(productName, version - 1),
         getRecentConfigFilePath(productName, version)}};
    for (const auto& [source, target] : lists) {
        try {
            if (fs::exists(target)) continue;
            // Only a small regular file is copied: a FIFO there would block the copy, and so
            // every start, a device would be read without end. Anything else there is a list
            // that cannot be copied yet.
            std::string problem;
            if (!kav::filesystem::isSmallRegularFile(source.string(), problem)) {
                if (problem.empty()) {
                    spdlog::debug("No {} of the previous version to move", source.string());
                    continue;
                }
                throw fs::filesystem_error(
                    problem, source,
                    boost::system::errc::make_error_code(boost::system::errc::invalid_argument));
            }
            fs::copy_file(source, target, fs::copy_options::none);
        } catch (const fs::filesystem_error& error) {
            if (!failure) failure = error;
        }
    }
    if (failure) throw *failure;
}

}  // namespace dav
