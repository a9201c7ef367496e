/*
 * Gives the engine's converter the signature of SerializedParamsConverter, so RecordAccess can
 * hold it as its default.
 */
#include "logic/SerializedParams.h"

#include "qelcorrectionengine/Catalogue.h"

namespace kav::plugin::logic {

void convertSerializedParams(const std::string& text, Qel::Dictionary& out) {
    Qel::KavSerializedParamToFwkParam(text, out);
}

}  // namespace kav::plugin::logic
