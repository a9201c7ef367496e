#pragma once
// Result status of loads, saves and EXIF reads: a code and a message a user
// can act on.

#include <string>

namespace Qel {

enum class ImageStatusCode {
    OK = 0,
    FileNotFound,
    UnsupportedFormat,
    ReadError,
    WriteError,
    Cancelled,
    InvalidArgument,
    OutOfMemory  // the message names how much memory was missing
};

enum class ExifStatusCode {
    OK = 0,
    FileNotFound,
    UnsupportedFormat,
    ReadError,
    WriteError,
    Cancelled,
    InvalidArgument
};

template <class Code>
class StatusTemplate {
public:
    StatusTemplate() = default;
    StatusTemplate(Code code, std::string message) : m_code(code), m_message(std::move(message)) {}

    void Clear() {
        m_code = Code::OK;
        m_message.clear();
    }
    void Set(Code code, const std::string& message) {
        m_code = code;
        m_message = message;
    }
    bool IsOK() const { return m_code == Code::OK; }
    bool IsError() const { return m_code != Code::OK; }
    Code GetCode() const { return m_code; }
    const std::string& GetMessage() const { return m_message; }

private:
    Code m_code = Code::OK;
    std::string m_message;
};

using ImageStatus = StatusTemplate<ImageStatusCode>;
using ExifStatus = StatusTemplate<ExifStatusCode>;

}  // namespace Qel
