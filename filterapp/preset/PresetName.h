#pragma once

#include <QString>
#include <boost/filesystem/path.hpp>
#include <functional>
#include <optional>
#include <string>

// Preset names double as file names, so every name is made safe before a file is named after
// it: whatever its origin (typed, imported, converted from an older version), it holds only the
// characters the interface lets the user type and never leads outside its folder.
namespace ui::preset {

constexpr int kMaxPresetNameLength = 100;

enum class PresetNameProblem { None, Empty, DotName, InvalidText };

// The characters the interface accepts in a name: word characters (letters, digits, marks and
// "_" in the Unicode sense) and ~ ! @ # $ & + ; ' , blank ( ) [ ] -.
bool isPresetNameCharacterRuleMet(const QString& name);

// The name with every character outside the rule replaced by "_", cut to the length limit.
QString presetNameWithSafeCharacters(const QString& name);

// The safe form of a name, or nothing (and the problem) for an empty name, "." or "..", and for
// text that is not valid Unicode. `utf8Name` must be valid UTF-8 to be accepted.
std::optional<QString> safePresetName(const QString& name, PresetNameProblem& problem);
std::optional<QString> safePresetName(const std::string& utf8Name, PresetNameProblem& problem);

// The name, or the name followed by "(1)", "(2)", ... for the first one not taken; the name is
// shortened where the suffix would pass the length limit.
QString uniquePresetName(const QString& name, const std::function<bool(const QString&)>& taken);

// The file "<name>.json" directly in `folder`; nothing when the name would lead elsewhere.
std::optional<boost::filesystem::path> presetFileIn(const boost::filesystem::path& folder,
                                                    const QString& name);

}  // namespace ui::preset
