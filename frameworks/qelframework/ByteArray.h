#pragma once
// An immutable blob of bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Qel {

class ByteArray {
public:
    ByteArray() = default;
    ByteArray(const void* bytes, size_t count);
    explicit ByteArray(std::vector<uint8_t> bytes);

    const uint8_t* Bytes() const;  // null when empty
    size_t Count() const;
    bool operator==(const ByteArray& other) const = default;

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace Qel
