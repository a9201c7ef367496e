/*
 * Turns preset trees into JSON text and files and back. Writing goes from a tree to text and then
 * to disk, with a separate existence check for files that must be new. Renaming chains these
 * helpers: it reads the old file, changes the name in the tree, writes a second file and deletes
 * the old one last, so one complete file exists at each point.
 */
#include "preset/PresetFile.h"

#include <spdlog/spdlog.h>

#include <QJsonDocument>
#include <boost/filesystem/operations.hpp>
#include <nlohmann/json.hpp>

#include "common/ApplicationConfiguration.h"
#include "logic/ValueJson.h"
#include "platform/FileUtils.h"

namespace ui::preset {

Qel::Dictionary presetFileTree(const Qel::Dictionary& corrections, const std::string& name) {
    return Qel::Dictionary{{"Info", Qel::Value(Qel::Dictionary{{"name", Qel::Value(name)}})},
                           {"Corrections", Qel::Value(corrections)}};
}

std::optional<std::string> presetFileText(const Qel::Dictionary& tree) {
    try {
        return kav::ValueToJson(tree);
    } catch (const nlohmann::json::exception& error) {
        spdlog::error("Preset can not be written as JSON: {}", error.what());
        return std::nullopt;
    }
}

Qel::Dictionary readPresetFileTree(const QString& path, QString& problem) {
    const QJsonDocument document =
        ui::common::ApplicationConfiguration::readJsonDocument(path, problem);
    // A null document leaves here with a reason in `problem`, even when the reader gave none.
    if (document.isNull()) {
        if (problem.isEmpty()) problem = QStringLiteral("the file holds no JSON document");
        return {};
    }
    // Qt writes an integral double without its fraction, so 2.0 in the file becomes the text 2
    // before the tree is built.
    return kav::ValueFromJson(document.toJson(QJsonDocument::Indented).toStdString())
        .AsDictionary();
}

bool isFileSystemEntry(const boost::filesystem::path& path) {
    boost::system::error_code error;
    // symlink_status looks at the link itself instead of its target, which is why a broken link
    // counts as an entry.
    return boost::filesystem::exists(boost::filesystem::symlink_status(path, error));
}

bool writeNewPresetFile(const boost::filesystem::path& file, const std::string& text) {
    // Tested here because replacePresetFile would overwrite the file.
    if (isFileSystemEntry(file)) {
        spdlog::error("Preset file {} already exists and is left as it is", file.string());
        return false;
    }
    return replacePresetFile(file, text);
}

bool replacePresetFile(const boost::filesystem::path& file, const std::string& text) {
    try {
        return dav::file::writeFile(file.filename().wstring(), file.parent_path(), text.c_str());
    } catch (const std::exception& error) {
        spdlog::error("Preset file {} was not written: {}", file.string(), error.what());
        return false;
    }
}

bool renamePresetFile(const boost::filesystem::path& file, const boost::filesystem::path& newFile,
                      const QString& newName) {
    QString problem;
    Qel::Dictionary tree = readPresetFileTree(QString::fromStdString(file.string()), problem);
    if (tree.Count() == 0) {
        spdlog::error("Custom preset file {} was not renamed: {}", file.string(),
                      problem.toStdString());
        return false;
    }
    // Only "name" changes inside "Info"; other entries, such as "tags", go into the new file
    // unchanged.
    Qel::Dictionary info = tree.GetValueForKey("Info").AsDictionary();
    info.SetValueForKey("name", Qel::Value(newName.toStdString()));
    tree.SetValueForKey("Info", Qel::Value(info));
    const std::optional<std::string> text = presetFileText(tree);
    if (!text || !writeNewPresetFile(newFile, *text)) {
        spdlog::error("Custom preset file was not override!");
        return false;
    }
    boost::system::error_code error;
    boost::filesystem::remove(file, error);
    if (error) {
        spdlog::error("Custom preset file was not renamed! {}: {}", file.string(), error.message());
        // The old file is still there, so the new one is taken back; otherwise the preset would
        // exist twice. The message is logged first because this call reuses `error`.
        boost::filesystem::remove(newFile, error);
        return false;
    }
    return true;
}

}  // namespace ui::preset
