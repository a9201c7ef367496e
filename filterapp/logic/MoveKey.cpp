#include "logic/MoveKey.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "logic/JsonPath.h"
#include "logic/ValueJson.h"

namespace kav::plugin::common {

Qel::Dictionary moveKey(const Qel::Dictionary& dictionary, const std::string& key,
                        const std::vector<std::string>& sourcePath,
                        const std::vector<std::string>& destinationPath) {
    // Moving a key onto itself must not lose it.
    if (key.empty() || sourcePath == destinationPath) {
        return dictionary;
    }
    nlohmann::json tree = kav::DumpValueToJson(Qel::Value(dictionary));
    try {
        nlohmann::json& source = kav::getKeyRecursive(tree, sourcePath);
        nlohmann::json& destination = kav::getKeyRecursive(tree, destinationPath);
        nlohmann::json moved = source[key];
        destination[key] = std::move(moved);
        source.erase(key);
    } catch (const std::exception& error) {
        spdlog::error("Could not find section path: {}", error.what());
    }
    // Invalid UTF-8 in a text becomes U+FFFD instead of failing the whole tree.
    return kav::ValueFromJson(tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        .AsDictionary();
}

}  // namespace kav::plugin::common
