#pragma once

#include <boost/filesystem/path.hpp>
#include <string>

#include "qelframework/Dictionary.h"

// Preset files of the current format, and the one-time take-over of the presets the previous
// major version kept in its own folders.
namespace kav::plugin::logic::presetConvertor {

// Converts the previous version's user and imported presets into the current folders, unless
// either current folder already exists (the conversion then ran before, or the user already has
// presets of this version).
void convertLegacyPresets(const std::string& currentTitle, const std::string& olderTitle);

// Converts every file directly in `source` into a preset file in `target`. A name that is
// already taken in `target` gets a suffix "(1)", "(2)", ...; nothing is replaced.
void convertPresetForFolder(const boost::filesystem::path& source,
                            const boost::filesystem::path& target);

// Reads one older preset file. Leaves both out values empty when the file is empty or not in the
// older format; the name has its prohibited symbols replaced; older control points come out in
// the current layout.
void extractLegacyPreset(const std::wstring& file, Qel::Dictionary& corrections, std::string& name);

// Writes the new file "<name>.json" in `folder` (created when missing) holding "Info" / "name"
// and "Corrections". False, with an error line, for empty corrections or name, a name that is
// not valid UTF-8, an existing file (never replaced) or a failed write.
bool createPreset(const Qel::Dictionary& corrections, const std::string& name,
                  const boost::filesystem::path& folder);

// Replaces each of "%^{}." by "_".
void replaceProhibitedSymbols(std::string& name);

}  // namespace kav::plugin::logic::presetConvertor
