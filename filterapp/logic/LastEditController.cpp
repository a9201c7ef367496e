/*
 * Writes one dictionary of edit parameters to a JSON file and reads it back. The path has to be
 * set first, as the other methods work on it. A save makes the folder, converts the tree, checks
 * the text against the JSON limits and only then replaces the file; a step that fails is logged
 * and ends the save with false. A load gives no value both for a file that cannot be read and for
 * one that holds something other than a dictionary.
 */
#include "logic/LastEditController.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <string>

#include "filesystem/AtomicFile.h"
#include "filesystem/FSException.h"
#include "filesystem/SmallFile.h"
#include "logic/ValueJson.h"

namespace kav::plugin::logic {

namespace fs = std::filesystem;

void LastEditController::setLastEditFilePath(const std::string& path) { m_filePath = path; }

bool LastEditController::saveLastEdit(const Qel::Dictionary& parameters) {
    const fs::path file(m_filePath);
    const fs::path folder = file.parent_path();
    // A bare file name has no parent folder and needs none made. With an error code these calls
    // report a file system failure by their result instead of throwing.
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
    // An empty path passes the folder step, as it has no parent, and is stopped here.
    if (m_filePath.empty()) {
        spdlog::warn("error writing lastedit to file {}", m_filePath);
        return false;
    }
    // A last edit that could not be read back is not written: the earlier one stays usable.
    if (const std::string problem = kav::jsonLimitProblem(text); !problem.empty()) {
        spdlog::warn("error writing lastedit to file {}", m_filePath);
        spdlog::debug("last edit not written: {}", problem);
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
    // Told from the file's status: opening a FIFO here would wait for a writer.
    std::string problem;
    if (kav::filesystem::isSmallRegularFile(m_filePath, problem)) {
        return true;
    }
    // Without a problem text the answer is simply no, and nothing is logged.
    if (!problem.empty()) {
        spdlog::warn("The last edit {} cannot be used: {}", m_filePath, problem);
    }
    return false;
}

std::optional<Qel::Dictionary> LastEditController::loadLastEdit() {
    std::string problem;
    const std::optional<std::string> text =
        kav::filesystem::readSmallRegularFile(m_filePath, problem);
    if (!text) {
        spdlog::warn("error reading lastedit from file {}", m_filePath);
        spdlog::debug("last edit not read: {}", problem);
        return std::nullopt;
    }
    const Qel::Value value = kav::ValueFromJson(*text, problem);
    // The flag, not the content, decides: an empty dictionary is a valid last edit, while a text
    // such as [1, 2] is refused.
    bool isDictionary = false;
    Qel::Dictionary parameters = value.AsDictionary(&isDictionary);
    if (!isDictionary) {
        spdlog::error("error lastedit file format {}", m_filePath);
        if (!problem.empty()) {
            spdlog::debug("last edit not read: {}", problem);
        }
        return std::nullopt;
    }
    return parameters;
}

}  // namespace kav::plugin::logic
