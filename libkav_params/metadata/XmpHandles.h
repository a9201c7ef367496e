#pragma once

// Owning handles of the XMP toolkit's C objects, for the XMP layer's own use.

#include <exempi/xmp.h>

#include <cstdint>
#include <memory>
#include <string>

namespace kav::metadata::xmp_handles {

// Returned by the toolkit's iterators for the node of a namespace.
inline constexpr std::uint32_t kSchemaNode = 0x80000000u;

struct StringDeleter {
    void operator()(_XmpString* s) const { xmp_string_free(s); }
};
using String = std::unique_ptr<_XmpString, StringDeleter>;

struct FileDeleter {
    void operator()(_XmpFile* f) const { xmp_files_free(f); }
};
using File = std::unique_ptr<_XmpFile, FileDeleter>;

struct MetaDeleter {
    void operator()(_Xmp* x) const { xmp_free(x); }
};
using Meta = std::unique_ptr<_Xmp, MetaDeleter>;

struct IteratorDeleter {
    void operator()(_XmpIterator* i) const { xmp_iterator_free(i); }
};
using Iterator = std::unique_ptr<_XmpIterator, IteratorDeleter>;

inline String newString() { return String(xmp_string_new()); }

inline std::string text(const String& s) {
    return std::string(xmp_string_cstr(s.get()), xmp_string_len(s.get()));
}

}  // namespace kav::metadata::xmp_handles
