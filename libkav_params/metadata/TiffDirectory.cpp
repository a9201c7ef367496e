/*
 * Keeps the entries of an image file directory by tag and turns their raw bytes into numbers, text
 * or fractions only when asked. A typed read goes through findTyped, which lets pass only the
 * field types that read accepts; numeric reads then hand the entry to decode, which converts into
 * a local vector and gives it out on success. The single-value overloads run the list overload of
 * their type and accept a list of one. Nothing decoded is cached, so a repeated read decodes
 * again.
 */
#include "metadata/TiffDirectory.h"

#include <algorithm>
#include <type_traits>

#include "metadata/RangeCheckedBytePtr.h"

namespace kav::metadata::tiff_directory {

namespace {

// Decodes `count` values of `size` bytes each from the entry's bytes with
// read(cursor at the value, status). False when the bytes are too few, a read
// fails or read refuses the value; the output is only replaced on success.
template <typename T, typename Read>
bool decode(const TiffDirectory::DirectoryEntry& entry, std::size_t size, bool bigEndian,
            std::vector<T>* out, Read read) {
    // Checked before anything is allocated, so that a huge count in a malformed
    // file costs nothing.
    if (entry.value.size() / size < entry.count) return false;
    // The division above rounds down and cannot overflow, as count × size could: 5 bytes of SHORT
    // hold 2 values, so a count of 3 has already failed, while surplus bytes are ignored. A count
    // of 0 passes and gives an empty list.
    const binary_parse::RangeCheckedBytePtr bytes(entry.value.data(), entry.value.size());
    std::vector<T> values(entry.count);
    binary_parse::MemoryStatus status = binary_parse::kMemoryOk;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!read(bytes + i * size, bigEndian, &status, &values[i])) return false;
    }
    // One status serves all the reads and is tested once, after them; whatever a failed read left
    // behind is dropped with the local vector.
    if (status != binary_parse::kMemoryOk) return false;
    *out = std::move(values);
    return true;
}

template <typename T>
bool single(const std::vector<T>& values, T* out) {
    // Also guards values[0]: an entry with count 0 decodes successfully to an empty list.
    if (values.size() != 1) return false;
    *out = values[0];
    return true;
}

}  // namespace

// The type of R's numerator picks the signed or unsigned family at compile time. The body is
// visible in this source file only, where the two list overloads of Get instantiate it.
template <typename R>
bool TiffDirectory::getRationals(std::uint32_t tag, std::vector<R>* out) const {
    // Unsigned rationals come from SHORT, LONG and RATIONAL entries, signed ones
    // from SSHORT, SLONG and SRATIONAL; whole numbers get the denominator 1.
    constexpr bool isSigned = std::is_signed_v<decltype(R::numerator)>;
    constexpr std::uint32_t shortType = isSigned ? kSShort : kShort;
    constexpr std::uint32_t longType = isSigned ? kSLong : kLong;
    const DirectoryEntry* entry =
        findTyped(tag, {shortType, longType, isSigned ? kSRational : kRational});
    if (entry == nullptr) return false;
    const std::uint32_t type = entry->type;
    // `wide` reads 4 bytes instead of 2. Widening keeps the sign in the signed family: the
    // big-endian bytes FF FE give -2 as SSHORT but 65534 as SHORT.
    const auto read = [](const binary_parse::RangeCheckedBytePtr& at, bool be,
                         binary_parse::MemoryStatus* status, bool wide) {
        if constexpr (isSigned) {
            return wide ? binary_parse::Get32s(at, be, status)
                        : static_cast<std::int32_t>(binary_parse::Get16s(at, be, status));
        } else {
            return wide ? binary_parse::Get32u(at, be, status)
                        : static_cast<std::uint32_t>(binary_parse::Get16u(at, be, status));
        }
    };
    // findTyped has narrowed the type to three, so the size is 2, 4 or 8 and decode never divides
    // by 0.
    return decode(*entry, SizeOfType(type, nullptr), bigEndian(), out,
                  [type, read](const binary_parse::RangeCheckedBytePtr& at, bool be,
                               binary_parse::MemoryStatus* status, R* value) {
                      // A fraction is stored numerator first: the big-endian bytes 00 00 00 01 00
                      // 00 00 FA give 1/250.
                      if (type == shortType) {
                          *value = {read(at, be, status, false), 1};
                      } else if (type == longType) {
                          *value = {read(at, be, status, true), 1};
                      } else {
                          *value = {read(at, be, status, true), read(at + 4, be, status, true)};
                      }
                      // One zero denominator rejects the whole list: 1/2 followed by 3/0 yields
                      // neither value.
                      return value->denominator != 0;
                  });
}

std::size_t SizeOfType(std::uint32_t type, bool* success) {
    // Slot 0 is a filler that lets the type index the table directly: type 5 (RATIONAL) gives 8,
    // two numbers of 4 bytes.
    static constexpr std::size_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    if (type >= 1 && type <= 13) return kSizes[type];
    if (success != nullptr) *success = false;
    return 0;
}

TiffDirectory::TiffDirectory(Endian endian) : _endian(endian) {}

bool TiffDirectory::Has(std::uint32_t tag) const { return _entries.count(tag) != 0; }

// The pointer refers into the map. Adding other tags leaves it valid; adding the same tag again
// overwrites the entry it points to.
const TiffDirectory::DirectoryEntry* TiffDirectory::Find(std::uint32_t tag) const {
    const auto it = _entries.find(tag);
    return it != _entries.end() ? &it->second : nullptr;
}

void TiffDirectory::AddEntry(std::uint32_t tag, std::uint32_t type, std::uint32_t count,
                             std::uint32_t offset, const std::vector<std::uint8_t>& value) {
    _entries[tag] = DirectoryEntry{type, count, offset, value};
    _tagOrder.push_back(tag);
}

void TiffDirectory::AddSubDirectory(const TiffDirectory& directory) {
    // Stores a copy, so the nested directory must be complete by now. The push may also move the
    // earlier ones, which invalidates references to them.
    _subDirectories.push_back(directory);
}

const std::vector<TiffDirectory>& TiffDirectory::GetSubDirectories() const {
    return _subDirectories;
}

const std::vector<std::uint32_t>& TiffDirectory::GetTagOrder() const { return _tagOrder; }

// The length is that of the stored bytes, not count times the type's size.
bool TiffDirectory::GetOffsetAndLength(std::uint32_t tag, std::uint32_t type, std::uint32_t* offset,
                                       std::uint32_t* length) const {
    const DirectoryEntry* entry = findTyped(tag, {type});
    if (entry == nullptr) return false;
    *offset = entry->offset;
    *length = static_cast<std::uint32_t>(entry->value.size());
    return true;
}

// A missing tag and a tag of another type both give null, so callers cannot tell them apart.
const TiffDirectory::DirectoryEntry* TiffDirectory::findTyped(
    std::uint32_t tag, std::initializer_list<std::uint32_t> types) const {
    const DirectoryEntry* entry = Find(tag);
    if (entry == nullptr || std::find(types.begin(), types.end(), entry->type) == types.end()) {
        return nullptr;
    }
    return entry;
}

bool TiffDirectory::Get(std::uint32_t tag, std::vector<std::uint8_t>* out) const {
    // Single bytes have no byte order, so they are copied as stored, without decode and without
    // comparing their number with the count.
    const DirectoryEntry* entry = findTyped(tag, {kByte, kUndefined});
    if (entry == nullptr) return false;
    *out = entry->value;
    return true;
}

bool TiffDirectory::Get(std::uint32_t tag, std::string* out) const {
    const DirectoryEntry* entry = findTyped(tag, {kAscii});
    if (entry == nullptr) return false;
    out->assign(entry->value.begin(), entry->value.end());
    return true;
}

bool TiffDirectory::Get(std::uint32_t tag, std::vector<std::uint32_t>* out) const {
    const DirectoryEntry* entry = findTyped(tag, {kShort, kLong});
    if (entry == nullptr) return false;
    const bool isShort = entry->type == kShort;
    // SHORT values are widened to 32 bits. The reader refuses no value, so only the length check
    // or the read status can fail here.
    return decode(*entry, isShort ? 2 : 4, bigEndian(), out,
                  [isShort](const binary_parse::RangeCheckedBytePtr& at, bool be,
                            binary_parse::MemoryStatus* status, std::uint32_t* value) {
                      *value = isShort ? binary_parse::Get16u(at, be, status)
                                       : binary_parse::Get32u(at, be, status);
                      return true;
                  });
}

bool TiffDirectory::Get(std::uint32_t tag, std::uint32_t* out) const {
    std::vector<std::uint32_t> values;
    // The type of `values` selects the list overload, so this is no recursion.
    return Get(tag, &values) && single(values, out);
}

bool TiffDirectory::Get(std::uint32_t tag, std::vector<Rational>* out) const {
    return getRationals(tag, out);
}

bool TiffDirectory::Get(std::uint32_t tag, Rational* out) const {
    std::vector<Rational> values;
    return Get(tag, &values) && single(values, out);
}

bool TiffDirectory::Get(std::uint32_t tag, std::vector<SRational>* out) const {
    return getRationals(tag, out);
}

bool TiffDirectory::Get(std::uint32_t tag, SRational* out) const {
    std::vector<SRational> values;
    return Get(tag, &values) && single(values, out);
}

}  // namespace kav::metadata::tiff_directory
