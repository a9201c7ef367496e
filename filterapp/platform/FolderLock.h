#pragma once

#include <boost/filesystem/path.hpp>

#include "filesystem/FileDescriptor.h"

namespace dav::file {

// An exclusive lock on a folder, held for as long as the object lives: runs of the program that
// read a file of that folder, change it and write it back take turns, so that none writes over
// what another wrote in between. The lock is taken on the folder itself (flock), which leaves no
// lock file behind; the folder is made when missing. A folder that cannot be made or opened is
// not locked (a debug line says why), and the caller goes on as without other runs.
class FolderLock {
public:
    // Waits until no other holder of the folder's lock is left.
    explicit FolderLock(const boost::filesystem::path& folder);

private:
    kav::filesystem::FileDescriptor folderDescriptor;
};

}  // namespace dav::file
