#include "logic/LastEditController.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include "logic/ValueJson.h"

namespace kav::plugin::logic {

namespace fs = std::filesystem;

namespace {

// Writes all bytes to a fresh temporary file in `folder`, flushed to disk, and
// renames it to `target`. The temporary file is removed on any failure.
bool replaceFileAtomically(const fs::path& folder, const fs::path& target,
                           const std::string& bytes) {
    std::string pattern = (folder / (target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return false;
    }
    bool written = true;
    for (size_t done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        written = count > 0;
        done += written ? static_cast<size_t>(count) : 0;
    }
    written = written && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    if (written && ::rename(pattern.c_str(), target.c_str()) == 0) {
        return true;
    }
    ::unlink(pattern.c_str());
    return false;
}

}  // namespace

void LastEditController::setLastEditFilePath(const std::string& path) { m_filePath = path; }

bool LastEditController::saveLastEdit(const Qel::Dictionary& parameters) {
    const fs::path file(m_filePath);
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        if (!fs::exists(folder, error)) {
            if (!fs::create_directories(folder, error)) {
                spdlog::warn("error creating folder for lastedit file {}", m_filePath);
                return false;
            }
        }
    }
    // Convert before touching the file: a tree that cannot be written leaves the
    // earlier last edit as it was.
    std::string text;
    try {
        text = kav::ValueToJson(parameters);
    } catch (const nlohmann::json::exception& error) {
        spdlog::warn("error writing lastedit to file {}", m_filePath);
        spdlog::debug("last edit not converted: {}", error.what());
        return false;
    }
    if (m_filePath.empty() ||
        !replaceFileAtomically(folder.empty() ? fs::path(".") : folder, file, text)) {
        spdlog::warn("error writing lastedit to file {}", m_filePath);
        return false;
    }
    return true;
}

bool LastEditController::hasLastEditFile() {
    std::error_code error;
    if (m_filePath.empty() || fs::is_directory(m_filePath, error)) {
        return false;
    }
    return std::ifstream(m_filePath, std::ios::binary).is_open();
}

std::optional<Qel::Dictionary> LastEditController::loadLastEdit() {
    std::ifstream in(m_filePath, std::ios::binary);
    std::error_code error;
    const auto size = in.is_open() ? fs::file_size(m_filePath, error) : 0;
    if (!in.is_open() || error) {
        spdlog::warn("error reading lastedit from file {}", m_filePath);
        return std::nullopt;
    }
    std::string text(size, '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<size_t>(in.gcount()));

    const Qel::Value value = kav::ValueFromJson(text);
    bool isDictionary = false;
    Qel::Dictionary parameters = value.AsDictionary(&isDictionary);
    if (!isDictionary) {
        spdlog::error("error lastedit file format {}", m_filePath);
        return std::nullopt;
    }
    return parameters;
}

}  // namespace kav::plugin::logic
