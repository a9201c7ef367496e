#pragma once

#include <QString>

// Qt's settings class reads its file whole with a blocking open when the store is made: a FIFO
// under that name would wait for a writer for ever, a device would be read without end. The
// stores of the program check their files first.
namespace dav::file {

// Whether a settings store may open `path`: nothing is there (the store starts empty and makes
// the file when it writes), or a regular file of at most kav::filesystem::kMaximumSmallFileBytes
// that this process may read, and nothing but a regular file under its lock file's name
// ("<path>.lock"). Otherwise one warning names the file and says why.
bool isUsableSettingsFile(const QString& path);

// A name under which no file can ever be: a store opened on it starts from its defaults, keeps
// its changes for the run only and touches no file, not even a lock file beside it.
QString unusedSettingsPath();

// `path` when isUsableSettingsFile says so, otherwise unusedSettingsPath().
QString settingsStorePath(const QString& path);

}  // namespace dav::file
