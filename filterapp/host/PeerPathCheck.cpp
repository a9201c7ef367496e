/*
 * Decides whether a path handed over by the plug-in may be used, from the file system's view of it
 * at that moment. The checks share `statOf`, which settles existence and ownership and fills the
 * caller's `stat`; the caller then tests the file type and, where it matters, the size or content.
 * The first failed step ends a check, and its message is what the caller receives. Nothing is kept
 * open or remembered between checks.
 */
#include "host/PeerPathCheck.h"

#include <lcms2.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace qel::kav4::rpc {

namespace {

// Gives each refusal the same code; only a missing file can get another, through `missing` in
// `statOf`.
grpc::Status refused(const std::string& reason) {
    return {grpc::StatusCode::FAILED_PRECONDITION, reason};
}

// What `lstat` finds at `path`, as a noun for messages.
const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISREG(mode)) return "a regular file";
    return "of an unknown kind";
}

// The status of what `path` names, without following a link, when it belongs to the user; or
// the reason it cannot be used (`missing` as the code when nothing is there).
grpc::Status statOf(const std::string& what, const std::string& path, struct stat& status,
                    grpc::StatusCode missing = grpc::StatusCode::FAILED_PRECONDITION) {
    if (path.empty()) return refused("no " + what + " was named");
    // `lstat` describes a link itself, so a link to a valid file is later turned down by the type
    // tests.
    if (::lstat(path.c_str(), &status) != 0) {
        // Saved first, since building the message below may change `errno`.
        const int error = errno;
        // Only ENOENT yields `missing`; a folder that may not be searched, for example, stays
        // FAILED_PRECONDITION.
        return {error == ENOENT ? missing : grpc::StatusCode::FAILED_PRECONDITION,
                "the " + what + " " + path +
                    " cannot be used: " + std::generic_category().message(error)};
    }
    // Compared with the effective user, so a file owned by root is refused too unless the program
    // runs as root.
    if (status.st_uid != ::geteuid())
        return refused("the " + what + " " + path + " belongs to another user (" +
                       std::to_string(status.st_uid) + ")");
    return grpc::Status::OK;
}

grpc::Status checkOwnedRegularFile(const std::string& what, const std::string& path,
                                   struct stat& status) {
    if (grpc::Status found = statOf(what, path, status); !found.ok()) return found;
    if (!S_ISREG(status.st_mode))
        return refused("the " + what + " " + path + " is " + kindOf(status.st_mode) +
                       ", not a regular file");
    return grpc::Status::OK;
}

}  // namespace

grpc::Status checkPluginSocket(const std::string& path) {
    // One byte is kept for the terminating null: a `sun_path` of 104 bytes leaves 103. The length
    // counts bytes, so an accented letter in UTF-8 takes more than one.
    constexpr std::size_t longest = sizeof(sockaddr_un::sun_path) - 1;
    if (path.size() > longest)
        return refused("the plug-in's socket path " + path + " is " + std::to_string(path.size()) +
                       " bytes long; a Unix socket address holds " + std::to_string(longest) +
                       " (is the home folder's path too long?)");
    struct stat status {};
    if (grpc::Status found =
            statOf("plug-in's socket", path, status, grpc::StatusCode::UNAVAILABLE);
        !found.ok())
        return found;
    if (!S_ISSOCK(status.st_mode))
        return refused("the plug-in's socket " + path + " is " + kindOf(status.st_mode) +
                       ", not a socket");
    return grpc::Status::OK;
}

grpc::Status checkRawPixelFile(const PhotoshopImageInfo& info) {
    const int depth = info.depth();
    // Must come before the size computation: a negative width or height would turn into a huge
    // number in the unsigned casts there.
    if (info.width() <= 0 || info.height() <= 0 || (depth != 8 && depth != 16))
        return refused("the plug-in's image of " + std::to_string(info.width()) + " x " +
                       std::to_string(info.height()) + " pixels at " + std::to_string(depth) +
                       " bits a sample cannot be read");
    struct stat status {};
    if (grpc::Status file = checkOwnedRegularFile("raw pixel file", info.filepath(), status);
        !file.ok())
        return file;
    // Widened before multiplying, as large images exceed 32 bits: 40000 x 30000 at 16 bits is
    // 40000 * 30000 * 3 * 16 / 8 = 7,200,000,000 bytes.
    const std::uint64_t expected = static_cast<std::uint64_t>(info.width()) *
                                   static_cast<std::uint64_t>(info.height()) * 3U *
                                   static_cast<std::uint64_t>(depth) / 8U;
    // Longer files are refused as well as shorter ones, so there is no room for a header or row
    // padding.
    if (static_cast<std::uint64_t>(status.st_size) != expected)
        return refused("the raw pixel file " + info.filepath() + " holds " +
                       std::to_string(status.st_size) + " bytes where " +
                       std::to_string(info.width()) + " x " + std::to_string(info.height()) +
                       " pixels at " + std::to_string(depth) + " bits a sample take " +
                       std::to_string(expected));
    return grpc::Status::OK;
}

grpc::Status checkColorProfileFile(const std::string& path) {
    // Has to precede the file check, which refuses an empty path.
    if (path.empty()) return grpc::Status::OK;
    struct stat status {};
    if (grpc::Status file = checkOwnedRegularFile("colour profile", path, status); !file.ok())
        return file;
    // Opened only to see whether Little CMS accepts it; the handle is closed again and the caller
    // gets just the verdict.
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.c_str(), "r");
    if (profile == nullptr) return refused("the colour profile " + path + " is not an ICC profile");
    cmsCloseProfile(profile);
    return grpc::Status::OK;
}

}  // namespace qel::kav4::rpc
