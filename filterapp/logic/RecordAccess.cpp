#include "logic/RecordAccess.h"

#include <spdlog/spdlog.h>

namespace kav::plugin::logic {

namespace {

std::string noTag(const std::string&, unsigned int) { return {}; }

void noConversion(const std::string&, Qel::Dictionary&) {}

}  // namespace

kav::plugin::common::ParameterTagReader tagReaderOf(const RecordAccess& access) {
    return access.readTag != nullptr ? access.readTag : noTag;
}

SerializedParamsConverter olderRecordConverterOf(const RecordAccess& access) {
    return access.convertOlder != nullptr ? access.convertOlder : noConversion;
}

bool writeRecordTag(const RecordAccess& access, const std::string& path,
                    const std::string& recordText) {
    if (access.writeTag == nullptr) {
        spdlog::error("No parameter-tag writer is available; the edit record was not written to {}",
                      path);
        return false;
    }
    access.writeTag(path, recordText, 0);
    if (tagReaderOf(access)(path, 0) != recordText) {
        spdlog::error("The edit record could not be written to {}", path);
        return false;
    }
    return true;
}

}  // namespace kav::plugin::logic
