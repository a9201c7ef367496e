#pragma once

#include "icc/ColorProfile.h"
#include "util/SharedPtr.h"

namespace kav::metadata {
class MetaDataParser;
}

namespace kav::imgio::detail {

// The colour profile of a parsed file: its embedded ICC profile; else the
// standard profile its EXIF interoperability index ("R03" Adobe RGB, "R98" and
// "THM" sRGB) or colour space (1 sRGB, 2 Adobe RGB) names; else null. An
// embedded profile that cannot be opened throws kav::Exception ("Could not open
// given memory color profile"): it never falls back to the EXIF hints.
kav::util::SharedPtr<const kav::icc::ColorProfile> GetProfileFromMetadata(
    kav::metadata::MetaDataParser* parser);

}  // namespace kav::imgio::detail
