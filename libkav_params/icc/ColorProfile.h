#pragma once
// An immutable ICC colour profile: its bytes, a Little CMS handle opened on them and a
// hash of the bytes. Profiles come from files, from bytes in memory or from the three
// built-in profiles, and are shared as SharedPtr<const ColorProfile>.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KavExport.h"
#include "container/GenVec.h"
#include "text/FastString.h"
#include "util/SharedPtr.h"

namespace kav::icc {

class ColorCube;

enum StandardColorProfile : int {
    Srgb = 0,
    AdobeRgb = 1,
    ProPhotoRgb = 2,
};

class KAV_EXPORT ColorProfile {
public:
    using Ptr = kav::util::SharedPtr<const ColorProfile>;

    // An empty profile; the first construction in the process routes Little CMS's
    // errors into the library's log.
    ColorProfile();
    ~ColorProfile();
    ColorProfile(const ColorProfile&) = delete;
    ColorProfile& operator=(const ColorProfile&) = delete;

    // Null on failure, with the reason logged.
    static Ptr Create(const kav::text::FastString<char>& path);
    static Ptr Create(const unsigned char* bytes, std::uint64_t length);
    static Ptr Create(StandardColorProfile profile);

    // As Create, but a failure throws kav::Exception.
    static Ptr create(const kav::text::FastString<char>& path);
    static Ptr create(const unsigned char* bytes, std::uint64_t length);
    static Ptr create(StandardColorProfile profile);

    const std::vector<unsigned char>& GetBinaryData() const;
    std::string GetDescription() const;
    // Two profiles are the same when their bytes are; comparing an empty profile is a
    // programming error that ends the process.
    bool operator==(const ColorProfile& other) const;
    bool operator!=(const ColorProfile& other) const;
    // Whether the perceptual intent is supported with this profile as output.
    bool IsUsableAsOutput() const;

    // Samples the transform from `source` to `destination` on a lattice of `size`
    // points; the caller owns the result.
    static ColorCube* CreateColorCube(const ColorProfile& source, const ColorProfile& destination,
                                      kav::math::GenVec<int, 3> size);

    // Files larger than this are refused (ICC profiles are far smaller).
    static constexpr std::int64_t kMaxFileSize = 64 * 1024 * 1024;

private:
    struct Private;
    std::unique_ptr<Private> pimpl_;
};

namespace internal {
// The profile's description through Little CMS, or "NULL" when it has none.
KAV_EXPORT std::string GetProfileDescription(void* handle);
// Little CMS error handler: logs "LCMS error (code <code>): <text>" at ERROR.
KAV_EXPORT void LCMSLogger(void* context, std::uint32_t code, const char* text);
}  // namespace internal

}  // namespace kav::icc
