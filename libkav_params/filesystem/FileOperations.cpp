/*
 * Carries out file operations through Boost.Filesystem, and through the functions ending in Mac
 * where a platform call is needed. Most Boost calls take an error_code, so that a failure can be
 * rethrown as FSException with the path in its text; move and copyFile name both paths. exists is
 * the exception: it catches Boost's own exception, logs it and answers false.
 */
#include "filesystem/FileOperations.h"

#include <boost/filesystem.hpp>
#include <string>

#include "debug/Log.h"
#include "filesystem/TextCopy.h"

namespace kav::filesystem {

namespace fs = boost::filesystem;

namespace {

fs::path toPath(const Path& path) { return fs::path(std::string(path.data(), path.length())); }

std::string quoted(const Path& path) {
    return "\"" + std::string(path.data(), path.length()) + "\"";
}

[[noreturn]] void throwFor(const Path& path, const boost::system::error_code& error) {
    throw FSException(copyText(quoted(path) + " " + error.message()));
}

std::string srcDst(const Path& src, const Path& dst) {
    return "src " + quoted(src) + " dst " + quoted(dst);
}

}  // namespace

void move(const Path& src, const Path& dst) {
    boost::system::error_code error;
    // This is a plain rename: on POSIX an existing dst file is replaced, and a dst on another file
    // system is an error because nothing is copied.
    fs::rename(toPath(src), toPath(dst), error);
    if (error) {
        throw FSException(copyText(srcDst(src, dst) + " " + error.message()));
    }
}

bool copyFile(const Path& src, const Path& dst) {
    // The platform layer reports only true or false, so the message has no system reason to quote.
    if (!copyFileMac(src, dst)) {
        throw FSException(copyText(srcDst(src, dst) + " Couldn't copy file"));
    }
    return true;
}

void remove(const Path& path) {
    boost::system::error_code error;
    // Boost reports no error for a missing path, and it removes a symbolic link itself, not what
    // the link leads to.
    fs::remove_all(toPath(path), error);
    if (error) {
        throwFor(path, error);
    }
}

void createDirectory(const Path& path) {
    boost::system::error_code error;
    // The result is ignored because false without an error only means that the folder was there
    // already.
    fs::create_directories(toPath(path), error);
    if (error) {
        throwFor(path, error);
    }
}

void createDirectories(const Path& path) { createDirectory(path); }

kav::time::Timestamp lastWriteTime(const Path& path) {
    boost::system::error_code error;
    // Boost hands back a time_t, so the result has whole seconds only.
    const std::time_t seconds = fs::last_write_time(toPath(path), error);
    if (error) {
        throwFor(path, error);
    }
    return kav::time::Timestamp::fromTime_t(seconds);
}

kav::time::Timestamp creationTime(const Path& path) {
    kav::time::Timestamp creation;
    if (!creationTimeMac(path, creation)) {
        throw FSException(copyText(quoted(path) + " couldn't retrieve creation time"));
    }
    return creation;
}

bool exists(const Path& path) {
    try {
        // status follows symbolic links, so a link that leads nowhere counts as not existing.
        const fs::file_type type = fs::status(toPath(path)).type();
        return type != fs::status_error && type != fs::file_not_found;
    } catch (const fs::filesystem_error& error) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Warning,
                         "File possibly not there: %*") %
            error.code().message().c_str();
        return false;
    }
}

bool isDirectory(const Path& path) {
    boost::system::error_code error;
    const fs::file_status status = fs::status(toPath(path), error);
    // This test must come before the error check: Boost sets the error for a missing path too,
    // which would then throw instead of giving false.
    if (status.type() == fs::file_not_found) {
        return false;
    }
    if (error) {
        throwFor(path, error);
    }
    return status.type() == fs::directory_file;
}

bool isDirectoryEmpty(const Path& path) {
    boost::system::error_code error;
    const bool empty = fs::is_empty(toPath(path), error);
    if (error) {
        throwFor(path, error);
    }
    return empty;
}

bool isReadOnly(const Path& path) { return isReadOnlyMac(path); }

bool isHidden(const Path& path) {
    const Path last = leaf(path);
    // The leaf is empty when the path ends with a separator; the length test guards the first-byte
    // read, and the platform check then decides alone.
    if (last.length() > 0 && last.data()[0] == '.') {
        return true;
    }
    return isHiddenMac(path);
}

bool canAccessRW(const Path& path) { return canAccessRWMac(path); }

bool canAccessR(const Path& path) { return canAccessRMac(path); }

uint64_t size(const Path& path) {
    boost::system::error_code error;
    // Boost reports an error for a folder, so asking for a folder's size throws.
    const uintmax_t length = fs::file_size(toPath(path), error);
    if (error) {
        throwFor(path, error);
    }
    return length;
}

}  // namespace kav::filesystem
