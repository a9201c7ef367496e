#pragma once

#include "KavExport.h"
#include "filesystem/PathFunctions.h"

namespace kav::filesystem {

// Walks the entries of one folder in the order the system lists them,
// without "." and "..". A copy shares the position with its original:
// advancing one advances both. An iterator and its copies are used from one
// thread at a time.
class KAV_EXPORT DirectoryIterator {
public:
    // The end position.
    DirectoryIterator();
    // Stands on the folder's first entry, or at the end when it has none;
    // throws FSException when the folder cannot be read.
    explicit DirectoryIterator(const Path& folder);
    DirectoryIterator(const DirectoryIterator& other);
    DirectoryIterator& operator=(const DirectoryIterator& other);
    ~DirectoryIterator();

    // Moves to the next entry, or to the end after the last one; throws
    // FSException on a read error. Must not be called at the end.
    DirectoryIterator& operator++();
    // The folder path joined with the entry's name; empty at the end.
    Path path() const;

    // Two end positions are equal; two live iterators are equal when one is
    // a copy of the other.
    bool operator==(const DirectoryIterator& other) const;
    bool operator!=(const DirectoryIterator& other) const { return !(*this == other); }

private:
    struct Position;
    Position* _position;
};

}  // namespace kav::filesystem
