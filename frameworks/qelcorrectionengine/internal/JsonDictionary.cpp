/*
 * Converts parsed JSON recursively: the two functions call each other for nested objects, while
 * array elements go back through the value conversion. Nothing is reported as an error; what has
 * no counterpart becomes an invalid value.
 */
#include "qelcorrectionengine/internal/JsonDictionary.h"

#include <limits>

#include "qelframework/ValueArray.h"

namespace Qel::Engine::Internal {

Value jsonToValue(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::boolean:
            return Value(json.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: {
            // Unsigned values are tested before the signed read below, since one above the 64-bit
            // signed maximum would wrap there and could pass as a small integer. 3000000000, for
            // example, leaves here as a double.
            if (json.is_number_unsigned() &&
                json.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return Value(json.get<double>());
            const int64_t v = json.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return Value(json.get<double>());
            return Value(static_cast<int32_t>(v));
        }
        case nlohmann::json::value_t::number_float:
            return Value(json.get<double>());
        case nlohmann::json::value_t::string:
            return Value(json.get<std::string>());
        case nlohmann::json::value_t::array: {
            ValueArray array;
            for (const auto& element : json) array.Append(jsonToValue(element));
            return Value(array);
        }
        case nlohmann::json::value_t::object:
            return Value(jsonToDictionary(json));
        default:
            return Value();
    }
}

Dictionary jsonToDictionary(const nlohmann::json& object) {
    Dictionary d;
    // Gives an empty dictionary for other types, so a caller cannot tell a wrong type from an
    // empty object.
    if (!object.is_object()) return d;
    for (auto it = object.begin(); it != object.end(); ++it)
        d.SetValueForKey(it.key(), jsonToValue(it.value()));
    return d;
}

}  // namespace Qel::Engine::Internal
