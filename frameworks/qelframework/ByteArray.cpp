/*
 * Keeps a byte blob in a vector, copied from raw memory or moved in; a null pointer or zero count
 * gives an empty blob.
 */
#include "qelframework/ByteArray.h"

namespace Qel {

ByteArray::ByteArray(const void* bytes, size_t count) {
    if (bytes && count) {
        const auto* p = static_cast<const uint8_t*>(bytes);
        m_bytes.assign(p, p + count);
    }
}

ByteArray::ByteArray(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

const uint8_t* ByteArray::Bytes() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
size_t ByteArray::Count() const { return m_bytes.size(); }

}  // namespace Qel
