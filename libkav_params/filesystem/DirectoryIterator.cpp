/*
 * Walks a folder through a Boost directory_iterator held in a heap-allocated Position, with a null
 * pointer standing for the end. The constructor and a successful operator++ both turn Boost's end
 * iterator into null, so path() and operator== can tell the end from the pointer alone. Boost's
 * error codes become FSException here.
 */
#include "filesystem/DirectoryIterator.h"

#include <boost/filesystem.hpp>
#include <string>

#include "Assert.h"
#include "filesystem/FSException.h"
#include "filesystem/TextCopy.h"

namespace kav::filesystem {

struct DirectoryIterator::Position {
    boost::filesystem::directory_iterator entry;
    Path folder;
};

DirectoryIterator::DirectoryIterator() : _position(nullptr) {}

DirectoryIterator::DirectoryIterator(const Path& folder) : _position(nullptr) {
    boost::system::error_code error;
    boost::filesystem::directory_iterator entry(std::string(folder.data(), folder.length()), error);
    if (error) {
        throw FSException(copyText(error.message()));
    }
    // An empty folder yields Boost's end iterator at once; no Position is made, so the object
    // equals a default-constructed one.
    if (entry != boost::filesystem::directory_iterator()) {
        _position = new Position{entry, folder};
    }
}

// Each object owns its Position, but the copied Boost iterator inside still refers to the same
// open directory stream.
DirectoryIterator::DirectoryIterator(const DirectoryIterator& other)
    : _position(other._position ? new Position(*other._position) : nullptr) {}

DirectoryIterator& DirectoryIterator::operator=(const DirectoryIterator& other) {
    if (this != &other) {
        // Copied before the old position is deleted, so a throwing allocation leaves this object
        // unchanged.
        Position* copy = other._position ? new Position(*other._position) : nullptr;
        delete _position;
        _position = copy;
    }
    return *this;
}

DirectoryIterator::~DirectoryIterator() { delete _position; }

DirectoryIterator& DirectoryIterator::operator++() {
    if (!_position) {
        KAV_ASSERT(_position);
        return *this;
    }
    boost::system::error_code error;
    _position->entry.increment(error);
    if (error) {
        throw FSException(copyText(error.message()));
    }
    if (_position->entry == boost::filesystem::directory_iterator()) {
        delete _position;
        _position = nullptr;
    }
    return *this;
}

Path DirectoryIterator::path() const {
    if (!_position) {
        return Path();
    }
    // Only the name comes from Boost; the folder keeps the caller's spelling, so "a/" and "b.txt"
    // give "a/b.txt".
    return pathJoin(_position->folder, copyText(_position->entry->path().filename().string()));
}

bool DirectoryIterator::operator==(const DirectoryIterator& other) const {
    if (!_position || !other._position) {
        return _position == other._position;
    }
    return _position->entry == other._position->entry;
}

}  // namespace kav::filesystem
