#pragma once

#include <boost/filesystem/path.hpp>
#include <string>

// Folders and files that the program keeps outside its own installation.
//
// On Linux the folders follow the XDG base-directory rules, each one overridable through the
// environment so that nothing is fixed to the real home folder:
//   home                      $HOME, else (unset or empty) the password database's home folder
//   user preferences          $XDG_CONFIG_HOME (default ~/.config)
//   user application data     $XDG_DATA_HOME   (default ~/.local/share)
//   machine-wide preferences  first entry of $XDG_CONFIG_DIRS (default /etc/xdg)
//   machine-wide data         first entry of $XDG_DATA_DIRS   (default /usr/local/share)
//   program folder            $KAV_BUNDLE_DIR, else the folder of the running executable
// The functions hold no state and check nothing for existence unless they say so.
namespace dav {

std::string getHomeDir();
// Sets HOME to getHomeDir() when it is unset or empty, so that Qt's own folders (its settings,
// its caches) lie in the same home as the program's instead of below "/". Changes the
// environment: called at start, before other threads run.
void exportHomeDir();
// Removes TMPDIR from the environment when it names no folder the program can make files in (an
// absolute, existing, writable folder, as the imaging library requires of it), so that Qt takes
// "/tmp" as its temporary folder instead of the root folder, where it would otherwise make its
// run-time folder ("runtime-<user>") when XDG_RUNTIME_DIR is not set. Changes the environment:
// called at start, before other threads run.
void dropUnusableTemporaryFolder();
bool isSandboxed();

// The folder of the running program, and the folder of its own resources: "../share/Kav
// Collection" next to the program folder when that exists, otherwise the program folder.
boost::filesystem::path getBundlePath();
boost::filesystem::path getBundleResourceDir();

// Machine-wide data folder / "Qel" / "Frameworks".
boost::filesystem::path getQelFrameworksPath();

// User application-data folder (logs live below it).
boost::filesystem::path getAppDataLocation();
// User preferences folder; both names lead to the same folder.
boost::filesystem::path getProgramDataLocation();
boost::filesystem::path getAppDataLocalLocation();

// User preferences / "Qel" / "Kav Collection" / "KavCollection.cfg". When the user has no such
// file and a machine-wide copy exists (machine-wide preferences / "Qel" / "Kav Collection"), the
// copy is taken over into the user's folder first, so that it can be read and updated.
boost::filesystem::path getKavConfigurationPath();

boost::filesystem::path getKavPluginDataLocation(const std::string& filterFolderName);
boost::filesystem::path getUserPresetsLocation(const std::string& filterFolderName);
boost::filesystem::path getImportedPresetsLocation(const std::string& filterFolderName);
boost::filesystem::path getConfigPresetsLocation(const std::string& filterFolderName);

boost::filesystem::path getCommonFavoritesConfigDir(const boost::filesystem::path& subFolder);
boost::filesystem::path getFavoriteConfigFilePath(const std::string& productName, int version);
boost::filesystem::path getRecentConfigFilePath(const std::string& productName, int version);

std::string getKavCollectionDirectoryName();
std::string getPlatformString();

// Copies the favourites and recently used lists of version - 1 to version, each one only when
// version does not have it yet and version - 1 has it. Throws boost::filesystem::filesystem_error
// when the folder cannot be made or a list that is there cannot be copied (after trying the other
// list).
void updateConfigFilesFromLegacy(const std::string& productName, int version);

}  // namespace dav
