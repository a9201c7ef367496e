#pragma once

#include <boost/filesystem/path.hpp>
#include <string>
#include <vector>

namespace ui::common {

// Full UTF-8 paths of the regular files directly inside `folder` whose names end in `extension`
// (such as ".json"), sorted by name ignoring case. The folder may lie in the compiled-in resources
// (":/..."). A missing folder gives an empty list.
std::vector<std::string> getFilesInFolderUsingQDir(const boost::filesystem::path& folder,
                                                   const std::string& extension);

}  // namespace ui::common
