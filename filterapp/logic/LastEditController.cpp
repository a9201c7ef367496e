#include "logic/LastEditController.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>

#include "filesystem/AtomicFile.h"
#include "filesystem/FSException.h"
#include "logic/ValueJson.h"

namespace kav::plugin::logic {

namespace fs = std::filesystem;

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
    if (m_filePath.empty()) {
        spdlog::warn("error writing lastedit to file {}", m_filePath);
        return false;
    }
    try {
        kav::filesystem::replaceFileContent(m_filePath, text);
    } catch (const kav::filesystem::FSException& error) {
        spdlog::warn("error writing lastedit to file {}", m_filePath);
        spdlog::debug("last edit not written: {}", error.what());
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
