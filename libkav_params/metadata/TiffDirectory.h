#pragma once

// The entries of one TIFF image file directory as they were found in a file (tag,
// field type, count, value offset and raw value bytes), with the file's byte order
// and the directories nested under it. The typed readers decode the stored bytes
// on request through bounds-checked reads: a malformed entry gives false, never a
// fault.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kav::metadata::tiff_directory {

enum Endian : std::int32_t {
    kEndianLittle = 0,  // "II"
    kEndianBig = 1,     // "MM"
};

// TIFF field types (TIFF 6.0, with 13 for IFD pointers).
enum FieldType : std::uint32_t {
    kByte = 1,
    kAscii = 2,
    kShort = 3,
    kLong = 4,
    kRational = 5,
    kSByte = 6,
    kUndefined = 7,
    kSShort = 8,
    kSLong = 9,
    kSRational = 10,
    kFloat = 11,
    kDouble = 12,
    kIfd = 13,
};

struct Rational {
    std::uint32_t numerator;
    std::uint32_t denominator;
};

struct SRational {
    std::int32_t numerator;
    std::int32_t denominator;
};

// Bytes per value of TIFF field type `type` (1 to 13, 13 being an IFD pointer).
// Any other type gives 0 and stores false in *success when it is not null; true is
// never stored (callers preset it).
std::size_t SizeOfType(std::uint32_t type, bool* success);

class TiffDirectory {
public:
    struct DirectoryEntry {
        std::uint32_t type;
        std::uint32_t count;
        std::uint32_t offset;             // where the value lies in the file
        std::vector<std::uint8_t> value;  // raw bytes in the file's byte order
    };

    explicit TiffDirectory(Endian endian);

    bool Has(std::uint32_t tag) const;
    const DirectoryEntry* Find(std::uint32_t tag) const;

    // Stores the entry under its tag (replacing an earlier one) and appends the tag
    // to the tag order.
    void AddEntry(std::uint32_t tag, std::uint32_t type, std::uint32_t count, std::uint32_t offset,
                  const std::vector<std::uint8_t>& value);
    void AddSubDirectory(const TiffDirectory& directory);
    const std::vector<TiffDirectory>& GetSubDirectories() const;
    // The tags in the order AddEntry received them (a tag added twice is listed twice).
    const std::vector<std::uint32_t>& GetTagOrder() const;

    // Offset and byte length of the value when the tag exists with this type.
    bool GetOffsetAndLength(std::uint32_t tag, std::uint32_t type, std::uint32_t* offset,
                            std::uint32_t* length) const;

    // Typed reads: true and *out filled when the tag exists with an accepted type
    // and decodes in full; otherwise false with *out untouched.
    bool Get(std::uint32_t tag, std::vector<std::uint8_t>* out) const;   // BYTE, UNDEFINED
    bool Get(std::uint32_t tag, std::string* out) const;                 // ASCII, every byte kept
    bool Get(std::uint32_t tag, std::vector<std::uint32_t>* out) const;  // SHORT, LONG
    bool Get(std::uint32_t tag, std::uint32_t* out) const;               // exactly one value
    // SHORT, LONG (denominator 1), RATIONAL; a zero denominator fails.
    bool Get(std::uint32_t tag, std::vector<Rational>* out) const;
    bool Get(std::uint32_t tag, Rational* out) const;
    // SSHORT, SLONG (denominator 1), SRATIONAL; a zero denominator fails.
    bool Get(std::uint32_t tag, std::vector<SRational>* out) const;
    bool Get(std::uint32_t tag, SRational* out) const;

private:
    template <typename R>
    bool getRationals(std::uint32_t tag, std::vector<R>* out) const;
    const DirectoryEntry* findTyped(std::uint32_t tag,
                                    std::initializer_list<std::uint32_t> types) const;
    bool bigEndian() const { return _endian == kEndianBig; }

    std::map<std::uint32_t, DirectoryEntry> _entries;
    std::vector<std::uint32_t> _tagOrder;
    std::vector<TiffDirectory> _subDirectories;
    Endian _endian;
};

}  // namespace kav::metadata::tiff_directory
