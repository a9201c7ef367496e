#pragma once

#include "KavExport.h"

namespace kav::imgio {

// Private TIFF tag holding the filter-parameter text: an ASCII string of any
// length. Once augment_libtiff_with_custom_tags has run, libtiff knows it in
// every directory it reads or creates, and TIFFSetField / TIFFGetField take and
// give it as a plain `const char*` / `char*` without a count.
constexpr unsigned int kKavInfoParamTag = 65006;
// The tag's field name in libtiff's messages.
constexpr const char* kKavInfoParamName = "KavInfoParam";

}  // namespace kav::imgio

// Makes the private tag known to libtiff: installs a tag extender that merges
// the tag's definition into every directory libtiff sets up, then calls the
// extender that was installed before it. Installs once per process; later
// calls return at once (concurrent first callers wait for the installation).
KAV_EXPORT void augment_libtiff_with_custom_tags();
