#pragma once

#include <optional>
#include <string>

#include "qelframework/Dictionary.h"

namespace kav::plugin::logic {

// The parameter tree of the user's last saved edit, kept in one file.
class ILastEditController {
public:
    virtual ~ILastEditController() = default;
    virtual void setLastEditFilePath(const std::string& path) = 0;
    virtual bool saveLastEdit(const Qel::Dictionary& parameters) = 0;
    virtual bool hasLastEditFile() = 0;
    virtual std::optional<Qel::Dictionary> loadLastEdit() = 0;
};

}  // namespace kav::plugin::logic
