/*
 * Gives callers a function to call in place of a null pointer in a RecordAccess, so
 * lossOfReplacing can use what it gets without testing it first.
 */
#include "logic/RecordAccess.h"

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

}  // namespace kav::plugin::logic
