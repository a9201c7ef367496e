#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kav::plugin::logic {

// The ICC profile of the X11 display named by DISPLAY (the "_ICC_PROFILE"
// property of the default screen's root window). Nothing when there is no X
// server to reach or the property is absent or empty; `why` then says which.
std::optional<std::vector<unsigned char>> readScreenProfile(std::string& why);

// Writes the bytes to a new, uniquely named "-CurrentScreenProfile.icc" file in
// the temporary folder, atomically (a sibling file renamed into place). The
// path, or nothing when the file could not be written.
std::optional<std::string> writeScreenProfileFile(const std::vector<unsigned char>& profile);

}  // namespace kav::plugin::logic
