#pragma once

#include <string>

#include "logic/ParameterTagReader.h"
#include "logic/SerializedParams.h"

namespace kav::plugin::logic {

// The calls through which the processing side reads the non-destructive record
// in files: by default the library's parameter-tag reader and the engine's
// reader of older records. A missing call is treated as unavailable: no tag is
// read, older records are not converted. (The record is written by the
// framework's writer, together with the pixels.)
struct RecordAccess {
    kav::plugin::common::ParameterTagReader readTag = kav::readKavParameters;
    SerializedParamsConverter convertOlder = convertSerializedParams;
};

// The reader, or one that finds no tag when there is none.
kav::plugin::common::ParameterTagReader tagReaderOf(const RecordAccess& access);
// The converter, or one that converts nothing when there is none.
SerializedParamsConverter olderRecordConverterOf(const RecordAccess& access);

}  // namespace kav::plugin::logic
