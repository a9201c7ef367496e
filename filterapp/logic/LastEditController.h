#pragma once

#include "logic/ILastEditController.h"

namespace kav::plugin::logic {

// Keeps the last edit as the indented JSON of the tree. A save writes a
// temporary file beside the last-edit file and renames it over the old one, so
// the file always holds either the old or the new edit in full.
class LastEditController : public ILastEditController {
public:
    void setLastEditFilePath(const std::string& path) override;
    bool saveLastEdit(const Qel::Dictionary& parameters) override;
    bool hasLastEditFile() override;
    std::optional<Qel::Dictionary> loadLastEdit() override;

private:
    std::string m_filePath;
};

}  // namespace kav::plugin::logic
