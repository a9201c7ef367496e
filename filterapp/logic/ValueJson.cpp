/*
 * Converts the parameter tree to JSON and back, and guards the reading of JSON text. Writing runs
 * a visitor over the tree, with a new visitor for each nested value; reading switches on the JSON
 * type and recurses. Text passes through jsonLimitProblem and then the parser before conversion,
 * since the recursion goes as deep as the nesting. The round trip is not exact: byte arrays return
 * as value arrays, and pointers, objects and invalid values return as placeholder strings.
 */
#include "logic/ValueJson.h"

#include <cstdint>
#include <limits>

#include "qelframework/ByteArray.h"
#include "qelframework/ValueArray.h"

namespace kav {

namespace {

constexpr int kIndent = 2;

// Each Visit overwrites m_json, so one visitor holds the result of one value.
class ValueToJsonVisitor : public Qel::Value::Visitor {
public:
    bool Visit() override {
        m_json = "<InvalidValue>";
        return true;
    }
    bool Visit(bool value) override {
        m_json = value;
        return true;
    }
    bool Visit(int32_t value) override {
        // The signed JSON kind is kept in memory, but text loses it: int 5 is written as 5 and
        // parses as unsigned.
        m_json = static_cast<nlohmann::json::number_integer_t>(value);
        return true;
    }
    bool Visit(uint32_t value) override {
        m_json = static_cast<nlohmann::json::number_unsigned_t>(value);
        return true;
    }
    bool Visit(double value) override {
        m_json = value;
        return true;
    }
    bool Visit(const void*) override {
        m_json = "<Pointer>";
        return true;
    }
    bool Visit(const Qel::ValueArray& array) override {
        m_json = nlohmann::json::array();
        for (size_t i = 0; i < array.Count(); ++i) {
            ValueToJsonVisitor element;
            array.GetValueAtIndex(i).Accept(element);
            m_json.push_back(std::move(element.m_json));
        }
        return true;
    }
    bool Visit(const Qel::ByteArray& bytes) override {
        // Bytes become numbers from 0 to 255: the bytes 00 and FF give [0, 255].
        m_json = nlohmann::json::array();
        const auto* data = static_cast<const uint8_t*>(bytes.Bytes());
        for (size_t i = 0; i < bytes.Count(); ++i) {
            m_json.push_back(static_cast<nlohmann::json::number_unsigned_t>(data[i]));
        }
        return true;
    }
    bool Visit(const Qel::Dictionary& dictionary) override {
        m_json = nlohmann::json::object();
        return dictionary.Apply(
            [this](const std::string& key, const Qel::Value& value) {
                ValueToJsonVisitor entry;
                value.Accept(entry);
                m_json.emplace(key, std::move(entry.m_json));
                return true;
            },
            0);
    }
    bool Visit(const char* text) override {
        // A std::string must not be built from a null pointer, so null text becomes an empty
        // string.
        m_json = std::string(text ? text : "");
        return true;
    }
    bool Visit(const Qel::Object&) override {
        m_json = "<Object>";
        return true;
    }
    bool VisitSharedPointer(const void*) override {
        m_json = "<ISharedPointerValue>";
        return true;
    }

    nlohmann::json& json() { return m_json; }

private:
    nlohmann::json m_json;
};

std::string dumpIndented(const nlohmann::json& json) { return json.dump(kIndent); }

// Clamps before the narrowing cast: 3000000000 gives 2147483647 and -3000000000 gives -2147483648.
Qel::Value integerValue(nlohmann::json::number_integer_t value) {
    constexpr auto low = std::numeric_limits<int32_t>::min();
    constexpr auto high = std::numeric_limits<int32_t>::max();
    return Qel::Value(static_cast<int32_t>(value < low ? low : (value > high ? high : value)));
}

// An unsigned value needs no lower bound; 5000000000 gives 4294967295.
Qel::Value unsignedValue(nlohmann::json::number_unsigned_t value) {
    constexpr auto high = std::numeric_limits<uint32_t>::max();
    return Qel::Value(static_cast<uint32_t>(value > high ? high : value));
}

}  // namespace

std::string ValueToJson(const Qel::Dictionary& dictionary) {
    ValueToJsonVisitor visitor;
    visitor.Visit(dictionary);
    return dumpIndented(visitor.json());
}

std::string ValueToJson(const Qel::Value& value) { return dumpIndented(DumpValueToJson(value)); }

nlohmann::json DumpValueToJson(const Qel::Value& value) {
    ValueToJsonVisitor visitor;
    value.Accept(visitor);
    // json() returns a reference, so without the move the whole tree would be copied.
    return std::move(visitor.json());
}

Qel::Value ValueFromJson(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::object: {
            Qel::Dictionary dictionary;
            for (const auto& [key, member] : json.items()) {
                dictionary.SetValueForKey(key, ValueFromJson(member));
            }
            return Qel::Value(dictionary);
        }
        case nlohmann::json::value_t::array: {
            Qel::ValueArray array;
            for (const auto& element : json) {
                array.Append(ValueFromJson(element));
            }
            return Qel::Value(array);
        }
        case nlohmann::json::value_t::string:
            return Qel::Value(json.get_ref<const std::string&>());
        case nlohmann::json::value_t::boolean:
            return Qel::Value(json.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return integerValue(json.get<nlohmann::json::number_integer_t>());
        case nlohmann::json::value_t::number_unsigned:
            return unsignedValue(json.get<nlohmann::json::number_unsigned_t>());
        // The parser delivers integers too large for 64 bits as floating point, so those become
        // doubles and are not clamped.
        case nlohmann::json::value_t::number_float:
            return Qel::Value(json.get<double>());
        // Null lands here, as do the library's binary and discarded kinds.
        default:
            return Qel::Value();
    }
}

std::string jsonLimitProblem(std::string_view text) {
    if (text.size() > kMaximumJsonBytes)
        return "larger than " + std::to_string(kMaximumJsonBytes >> 20) + " MB";
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so the escaped quote in "a\"[" does not
            // end the string and the bracket stays uncounted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 1024 open brackets pass and the 1025th is refused.
            if (++depth > kMaximumJsonDepth)
                return "nested deeper than " + std::to_string(kMaximumJsonDepth) + " levels";
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets do not take the depth below zero; otherwise ]][[[ would count
            // as 1 level instead of 3.
            --depth;
        }
    }
    return {};
}

std::optional<nlohmann::json> parseJson(const std::string& text, std::string& problem) {
    problem = jsonLimitProblem(text);
    if (!problem.empty()) return std::nullopt;
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        problem = error.what();
        return std::nullopt;
    }
}

Qel::Value ValueFromJson(const std::string& text, std::string& problem) {
    const std::optional<nlohmann::json> parsed = parseJson(text, problem);
    // Text holding just null also yields an invalid value, so a caller tells it from a failure by
    // problem being empty.
    if (!parsed) return Qel::Value();
    try {
        return ValueFromJson(*parsed);
    } catch (const nlohmann::json::exception& error) {
        problem = error.what();
        return Qel::Value();
    }
}

Qel::Value ValueFromJson(const std::string& text) {
    std::string ignored;
    return ValueFromJson(text, ignored);
}

}  // namespace kav
