#pragma once

#include <QString>
#include <boost/filesystem/path.hpp>
#include <optional>
#include <string>

#include "qelframework/Dictionary.h"

// One preset file: a JSON object with "Info" (holding "name" and, for built-in presets, "tags")
// and "Corrections" (the parameter tree).
namespace ui::preset {

// The whole tree of a file that the program writes: {"Corrections": ..., "Info": {"name": ...}}.
Qel::Dictionary presetFileTree(const Qel::Dictionary& corrections, const std::string& name);

// The JSON text of a tree (two-blank indentation, keys in ascending order); nothing, with an
// error line, when a text of the tree is not valid UTF-8.
std::optional<std::string> presetFileText(const Qel::Dictionary& tree);

// The whole file as a tree, read through Qt's JSON reader so that integral numbers (2.0) enter
// the tree as integers. An empty tree when the file cannot be read or is no JSON; `problem` then
// says why.
Qel::Dictionary readPresetFileTree(const QString& path, QString& problem);

// Whether anything (a file, a folder, a link, even a broken one) has that path.
bool isFileSystemEntry(const boost::filesystem::path& path);

// Writes a file that does not exist yet (its folder is created when missing); false, with an
// error line, when the file exists or cannot be written.
bool writeNewPresetFile(const boost::filesystem::path& file, const std::string& text);

// Replaces the content of a file in one step; false, with an error line, when it fails.
bool replacePresetFile(const boost::filesystem::path& file, const std::string& text);

// Gives a preset file a new name: writes `newFile` (which must not exist) with the old file's
// content and "Info" / "name" set to `newName`, then removes the old file. On any failure both
// files are as they were before, and the result is false (with an error line).
bool renamePresetFile(const boost::filesystem::path& file, const boost::filesystem::path& newFile,
                      const QString& newName);

}  // namespace ui::preset
