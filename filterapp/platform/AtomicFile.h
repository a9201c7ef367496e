#pragma once

#include <boost/filesystem/path.hpp>
#include <string>
#include <string_view>

namespace dav::file {

// Writes `bytes` to `target` so that the target is either left as it was or holds exactly the
// new content: the bytes go to a new temporary file in the same folder, are flushed to disk and
// checked, and only then renamed over the target. On failure the temporary file is removed,
// `error` describes what went wrong and false is returned.
bool writeFileAtomically(const boost::filesystem::path& target, std::string_view bytes,
                         std::string& error);

}  // namespace dav::file
