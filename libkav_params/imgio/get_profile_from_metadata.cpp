/*
 * Chooses a colour profile from parsed metadata by trying the sources from the most to the least
 * specific and returning at the first one that answers. An embedded profile ends the search even
 * before the metadata map is requested.
 */
#include "imgio/get_profile_from_metadata.h"

#include <cstdint>
#include <string>
#include <vector>

#include "debug/Log.h"
#include "metadata/MetaDataParser.h"

namespace kav::imgio::detail {

using kav::icc::ColorProfile;

namespace {

// The value of a key, when the key is present.
const std::string* find(const kav::metadata::MetaDataParser::Map& map, const char* key) {
    // The returned pointer refers into the map, so it is good only while that entry exists.
    const auto it = map.find(key);
    return it != map.end() ? &it->second : nullptr;
}

}  // namespace

kav::util::SharedPtr<const ColorProfile> GetProfileFromMetadata(
    kav::metadata::MetaDataParser* parser) {
    const std::size_t length = parser->getIccProfileLength();
    if (length != 0) {
        std::vector<std::uint8_t> bytes(length, 0);
        std::uint8_t* buffer = bytes.data();
        parser->getIccProfile(&buffer, length);
        return ColorProfile::create(bytes.data(), length);
    }
    kav::metadata::MetaDataParser::Map* map = nullptr;
    parser->getMetadata(&map);
    // A value of another length or an unlisted one, such as "R04", does not end the search: the
    // colour space is still consulted.
    if (const std::string* index = find(*map, "exif:InteroperabilityIndex");
        index != nullptr && index->size() == 3) {
        if (*index == "R03") return ColorProfile::Create(kav::icc::AdobeRgb);
        if (*index == "R98" || *index == "THM") return ColorProfile::Create(kav::icc::Srgb);
    }
    if (const std::string* space = find(*map, "exif:ColorSpace");
        space != nullptr && space->size() == 1) {
        if (*space == "1") return ColorProfile::Create(kav::icc::Srgb);
        if (*space == "2") return ColorProfile::Create(kav::icc::AdobeRgb);
    }
    // This key only causes a log line; the result stays null.
    if (find(*map, "photoshop:ICCProfile") != nullptr) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                         "Photoshop xmp has ICCProfile info but embedded profile wasremoved");
    }
    return {};
}

}  // namespace kav::imgio::detail
