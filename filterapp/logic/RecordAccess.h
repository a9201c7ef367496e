#pragma once

#include <string>

#include "logic/ParameterTagReader.h"
#include "logic/SerializedParams.h"

namespace kav {
// Exported by libkav_params: rewrites a TIFF file with the text in tag 65006.
void writeKavParameters(const std::string& path, const std::string& text, unsigned int ifd);
}  // namespace kav

namespace kav::plugin::logic {

// Writes the parameter text into tag 65006 of the TIFF file at `path`.
using ParameterTagWriter = void (*)(const std::string& path, const std::string& text,
                                    unsigned int ifd);

// The calls through which the processing side reads and writes the
// non-destructive record in files: the library's parameter-tag reader and
// writer and the engine's reader of older records. A missing call is treated as
// unavailable: no tag is read, no tag is written (and the save says so), older
// records are not converted.
struct RecordAccess {
    kav::plugin::common::ParameterTagReader readTag = nullptr;
    ParameterTagWriter writeTag = nullptr;
    SerializedParamsConverter convertOlder = nullptr;
};

// The reader, or one that finds no tag when there is none.
kav::plugin::common::ParameterTagReader tagReaderOf(const RecordAccess& access);
// The converter, or one that converts nothing when there is none.
SerializedParamsConverter olderRecordConverterOf(const RecordAccess& access);
// Writes the record into a saved TIFF file; false (with an error in the log)
// when no writer is available.
bool writeRecordTag(const RecordAccess& access, const std::string& path,
                    const std::string& recordText);

}  // namespace kav::plugin::logic
