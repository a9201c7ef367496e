/*
 * Reads, writes, renames, copies, removes and lists files, turning errors of the file system into
 * a result and, in most cases, a log line. Wide names pass through toUtf8 before they are joined
 * to a folder, so the paths are built from UTF-8 bytes. Reading and writing rest on the
 * kav::filesystem helpers, the other operations on Boost. The copy functions use Boost's throwing
 * calls inside one try block, while the others use error codes. No state is kept between calls.
 */
#include "platform/FileUtils.h"

#include <spdlog/spdlog.h>

#include <cstring>
#include <optional>
#include <string>

#include "filesystem/AtomicFile.h"
#include "filesystem/FSException.h"
#include "filesystem/SmallFile.h"

namespace fs = boost::filesystem;

namespace dav::file {
namespace {

// Picks the sequence length by the size of the code point and puts six bits into each continuation
// byte. For example U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give
// E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form. Replacing them first means the
    // branches below see encodable values only.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Uses the throwing forms of exists and is_directory, so it has to be called inside the try block
// of a copy function.
bool checkFolders(const fs::path& source, const fs::path& destination) {
    if (!fs::exists(source) || !fs::is_directory(source)) {
        spdlog::error("Source directory does not exist or is not a directory.");
        return false;
    }
    if (!fs::exists(destination) || !fs::is_directory(destination)) {
        spdlog::error("Destination directory does not exist or is not a directory.");
        return false;
    }
    return true;
}

}  // namespace

std::string toUtf8(const std::wstring& text) {
    std::string out;
    // One byte per character is the least the result can need; text beyond ASCII makes the string
    // grow further.
    out.reserve(text.size());
    // Each wchar_t is taken as a whole code point, as it is 32 bits wide on Linux. Surrogate pairs
    // are not joined: each half becomes its own U+FFFD.
    for (wchar_t c : text) appendUtf8(out, static_cast<char32_t>(c));
    return out;
}

std::optional<kav::text::FastString<char>> getFileContents(const fs::path& file) {
    std::string problem;
    const std::optional<std::string> content =
        kav::filesystem::readSmallRegularFile(file.string(), problem);
    if (!content) return std::nullopt;
    // The constructor copies up to the first zero byte.
    return kav::text::FastString<char>(content->c_str());
}

bool writeFile(const std::wstring& name, const fs::path& folder, const char* text) {
    boost::system::error_code error;
    if (!fs::exists(folder, error)) {
        fs::create_directories(folder, error);
        // The result of create_directories is not looked at, because this check decides: it also
        // accepts a folder that something else made in the meantime.
        if (!fs::is_directory(folder, error)) {
            spdlog::error("{} doesn't exists!", folder.string());
            return false;
        }
    }
    const fs::path target = folder / toUtf8(name);
    try {
        kav::filesystem::replaceFileContent(target.string(),
                                            std::string_view(text, std::strlen(text)));
    } catch (const kav::filesystem::FSException& error) {
        spdlog::error("Failed to write {}: {}", target.string(), error.what());
        return false;
    }
    return true;
}

bool renameFile(const std::wstring& oldName, const std::wstring& newName, const fs::path& folder) {
    boost::system::error_code error;
    if (!fs::exists(folder, error)) {
        spdlog::error("{} doesn't exists!", folder.string());
        return false;
    }
    const fs::path target = folder / toUtf8(newName);
    // On POSIX a rename replaces an existing target file, so a file already called newName is
    // lost.
    fs::rename(folder / toUtf8(oldName), target, error);
    if (error) return false;
    return fs::exists(target, error);
}

bool copyDirectoryFilesTo(const fs::path& source, const fs::path& destination,
                          fs::copy_options option) {
    try {
        if (!checkFolders(source, destination)) return false;
        // The first entry that fails throws and ends the loop; entries copied before it stay in
        // the destination.
        for (const fs::directory_entry& entry : fs::directory_iterator(source))
            fs::copy_file(entry.path(), destination / entry.path().filename(), option);
        return true;
    } catch (const fs::filesystem_error& e) {
        spdlog::error("{}", e.what());
        return false;
    }
}

bool copyFileTo(const std::string& name, const fs::path& source, const fs::path& destination,
                fs::copy_options option) {
    try {
        if (!checkFolders(source, destination)) return false;
        fs::copy_file(source / name, destination / name, option);
        return true;
    } catch (const fs::filesystem_error& e) {
        spdlog::error("{}", e.what());
        return false;
    }
}

bool copyFileTo(const std::wstring& name, const fs::path& source, const fs::path& destination) {
    // The converted name selects the std::string overload, whose default option makes an existing
    // target an error.
    return copyFileTo(toUtf8(name), source, destination);
}

bool removeFile(const std::wstring& name, const fs::path& folder) {
    const fs::path target = folder / toUtf8(name);
    boost::system::error_code error;
    if (!fs::exists(target, error)) {
        spdlog::error("{} doesn't exists!", target.string());
        return false;
    }
    // A folder is removed too when it is empty; a folder with content sets the error.
    fs::remove(target, error);
    if (error) {
        spdlog::error("{}", error.message());
        return false;
    }
    return true;
}

std::vector<std::string> getFilesInFolderUsingBoost(const fs::path& folder,
                                                    const std::string& extension) {
    std::vector<std::string> files;
    boost::system::error_code error;
    // A missing folder gives an empty list without a log line, unlike a failure during the
    // listing.
    if (!fs::is_directory(folder, error)) return files;
    fs::recursive_directory_iterator it(folder, error);
    const fs::recursive_directory_iterator end;
    while (!error && it != end) {
        const fs::path& path = it->path();
        // The extension includes its dot and the comparison is case-sensitive: ".xml" finds
        // "a.xml" but not "a.XML", and "xml" finds nothing.
        if (fs::is_regular_file(path, error) &&
            (extension.empty() || path.extension().string() == extension))
            files.push_back(path.string());
        // The increment resets the error or sets its own, so a failed type check above skips just
        // that entry, while a failed step ends the loop with the paths found so far.
        it.increment(error);
    }
    if (error) spdlog::error("Failed to list {}: {}", folder.string(), error.message());
    return files;
}

}  // namespace dav::file
