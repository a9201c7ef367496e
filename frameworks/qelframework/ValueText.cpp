// Compact JSON-like text form of values, used in log lines and printers.
// Kinds without a JSON form are written as fixed placeholder strings.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "qelframework/Dictionary.h"

namespace Qel {

namespace {

// Writes a JSON string. The text must not be null and ends at its first zero byte; bytes from 0x80
// up pass through unchanged, so UTF-8 survives.
void appendQuoted(std::string& out, const char* text) {
    out += '"';
    for (const char* p = text; *p; ++p) {
        // Where char is signed, bytes from 0x80 up would be negative and be taken for control
        // characters without this cast.
        const auto c = static_cast<unsigned char>(*p);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

// Appends to a single string held by the caller. Containers pass the writer itself to their
// elements, so nested values land in the same text in order, and the recursion goes as deep as the
// nesting.
class TextWriter final : public Value::Visitor {
public:
    explicit TextWriter(std::string& out) : m_out(out) {}
    bool Visit() override { return placeholder("<InvalidValue>"); }
    bool Visit(bool value) override { return append(value ? "true" : "false"); }
    bool Visit(int32_t value) override { return append(std::to_string(value)); }
    bool Visit(uint32_t value) override { return append(std::to_string(value)); }
    bool Visit(double value) override {
        // JSON has no spelling for NaN or infinity.
        if (!std::isfinite(value)) return append("null");
        char buf[32] = {};
        // Use the shortest form that reads back to the same double.
        for (int precision = 1; precision <= 17; ++precision) {
            // 0.1 is done at precision 1, while one third needs 16 digits. Seventeen significant
            // digits are enough for any double, so the last round reads back exactly.
            std::snprintf(buf, sizeof buf, "%.*g", precision, value);
            if (std::strtod(buf, nullptr) == value) break;
        }
        std::string text(buf);
        // Keeps doubles apart from integers: 12.0 prints as 12 and becomes 12.0. 100.0 is already
        // 1e+02, as one digit is enough for it, and stays so.
        if (text.find_first_of(".eE") == std::string::npos) text += ".0";
        return append(text);
    }
    bool Visit(const void*) override { return placeholder("<Pointer>"); }
    bool Visit(const ValueArray& array) override {
        m_out += '[';
        bool first = true;
        for (const Value& v : array) {
            if (!first) m_out += ',';
            first = false;
            v.Accept(*this);
        }
        m_out += ']';
        return true;
    }
    // Bytes become decimal numbers, so two bytes 1 and 2 give [1,2], the same text as an array of
    // those integers.
    bool Visit(const ByteArray& bytes) override {
        m_out += '[';
        for (size_t i = 0; i < bytes.Count(); ++i) {
            if (i) m_out += ',';
            m_out += std::to_string(bytes.Bytes()[i]);
        }
        m_out += ']';
        return true;
    }
    bool Visit(const Dictionary& dictionary) override {
        m_out += '{';
        bool first = true;
        dictionary.Apply([&](const std::string& key, const Value& v) {
            if (!first) m_out += ',';
            first = false;
            // Keys get the same escaping as texts, so a quote inside a key cannot end it early.
            appendQuoted(m_out, key.c_str());
            m_out += ':';
            v.Accept(*this);
            return true;
        });
        m_out += '}';
        return true;
    }
    bool Visit(const char* text) override {
        appendQuoted(m_out, text);
        return true;
    }
    bool Visit(const Object&) override { return placeholder("<Object>"); }
    bool VisitSharedPointer(const void*) override { return placeholder("<ISharedPointerValue>"); }

private:
    bool append(const std::string& text) {
        m_out += text;
        return true;
    }
    // The quotes keep the output parseable as JSON, but a text value that reads <Object> looks the
    // same as a real object here.
    bool placeholder(const char* text) {
        appendQuoted(m_out, text);
        return true;
    }
    // Refers to the caller's string, which must outlive the writer.
    std::string& m_out;
};

}  // namespace

std::string Value::ToString() const {
    std::string out;
    TextWriter writer(out);
    Accept(writer);
    return out;
}

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << value.ToString(); }

}  // namespace Qel
