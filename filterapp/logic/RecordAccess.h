#pragma once

#include <string>

#include "logic/ParameterTagReader.h"
#include "logic/SerializedParams.h"

namespace kav::plugin::logic {

// Writes the parameter text into tag 65006 of the TIFF file at `path`.
using ParameterTagWriter = void (*)(const std::string& path, const std::string& text,
                                    unsigned int ifd);

// The calls through which the processing side reads and writes the
// non-destructive record in files: by default the library's parameter-tag
// reader and writer and the engine's reader of older records. A missing call is
// treated as unavailable: no tag is read, no tag is written (and the save says
// so), older records are not converted.
struct RecordAccess {
    kav::plugin::common::ParameterTagReader readTag = kav::readKavParameters;
    ParameterTagWriter writeTag = kav::writeKavParameters;
    SerializedParamsConverter convertOlder = convertSerializedParams;
};

// The reader, or one that finds no tag when there is none.
kav::plugin::common::ParameterTagReader tagReaderOf(const RecordAccess& access);
// The converter, or one that converts nothing when there is none.
SerializedParamsConverter olderRecordConverterOf(const RecordAccess& access);
// Writes the record into a saved TIFF file. The writer reports nothing, so the
// tag is read back: false (with an error naming the file in the log) when no
// writer is available or the file does not give the record back. The file's
// pixels stay saved either way.
bool writeRecordTag(const RecordAccess& access, const std::string& path,
                    const std::string& recordText);

}  // namespace kav::plugin::logic
