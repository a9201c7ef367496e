#pragma once
// Bounded random access to bytes in memory or in a file, used by the
// metadata readers so that every offset they follow is checked.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Qel::detail {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t size() const = 0;
    // Reads exactly `count` bytes at `offset`; false when they are not all there.
    virtual bool read(uint64_t offset, void* out, size_t count) const = 0;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint64_t size() const override { return m_size; }
    bool read(uint64_t offset, void* out, size_t count) const override;

private:
    const uint8_t* m_data;
    size_t m_size;
};

class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    bool isOpen() const { return m_file != nullptr; }
    uint64_t size() const override { return m_size; }
    bool read(uint64_t offset, void* out, size_t count) const override;

private:
    std::FILE* m_file = nullptr;
    uint64_t m_size = 0;
};

}  // namespace Qel::detail
