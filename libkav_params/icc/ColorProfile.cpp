/*
 * Opens ICC profiles with Little CMS and wraps them as shared, immutable objects. Files, built-in
 * profiles and caller buffers all end in the Create overload that takes bytes, which opens the
 * handle, hashes the bytes and keeps a copy of them. Equality works on the hash and the copy,
 * while the description and the output check ask the handle. The process-wide state set up here is
 * the Little CMS error handler, guarded by a once flag.
 */
#include "icc/ColorProfile.h"

#include <lcms2.h>

#include <cstring>
#include <mutex>

#include "Assert.h"
#include "Exception.h"
#include "debug/Log.h"
#include "filesystem/RandomAccessFileStd.h"
#include "icc/BuiltinProfiles.h"
#include "icc/CityHash.h"
#include "icc/ColorProfilePrivate.h"

namespace kav::icc {

using kav::debug::logf;
using kav::debug::LogLevel;

namespace {

std::once_flag s_lcmsLoggerInstalled;

// Has the signature Little CMS expects and forwards to LCMSLogger, whose plain parameter types
// spare the public header from including lcms2.h.
void lcmsErrorHandler(cmsContext context, cmsUInt32Number code, const char* text) {
    internal::LCMSLogger(context, code, text);
}

}  // namespace

namespace internal {

void LCMSLogger(void* /*context*/, std::uint32_t code, const char* text) {
    logf(__FILE__, __LINE__, LogLevel::Error, "LCMS error (code %*): %*") % code %
        (text ? text : "");
}

// Asks Little CMS twice, first without a buffer to learn the size and then to fill one of that
// size. If there is no text or the second answer differs from the first, a warning is logged and
// the literal "NULL" returned, so callers get printable text either way.
std::string GetProfileDescription(void* handle) {
    const char kNoPreference[3] = {0, 0, 0};
    // An empty profile has no handle to ask.
    const cmsUInt32Number needed =
        !handle ? 0
                : cmsGetProfileInfoASCII(handle, cmsInfoDescription, kNoPreference, kNoPreference,
                                         nullptr, 0);
    if (needed != 0) {
        std::vector<char> buffer(needed, 0);
        if (cmsGetProfileInfoASCII(handle, cmsInfoDescription, kNoPreference, kNoPreference,
                                   buffer.data(), needed) == needed) {
            // The reported size includes the terminator, so the text is cut at the first zero;
            // strnlen keeps the search inside the buffer even if there is none.
            return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
        }
    }
    logf(__FILE__, __LINE__, LogLevel::Warning, "Unable to get the ICC profile description");
    return "NULL";
}

}  // namespace internal

ColorProfile::ColorProfile() : pimpl_(std::make_unique<Private>()) {
    // call_once lets several threads construct their first profiles together while the handler is
    // installed a single time.
    std::call_once(s_lcmsLoggerInstalled, [] { cmsSetLogErrorHandler(lcmsErrorHandler); });
}

// Defined in this source because unique_ptr needs the complete Private type to delete it. Profiles
// cannot be copied, so each handle has one owner and is closed once.
ColorProfile::~ColorProfile() {
    if (pimpl_->handle) cmsCloseProfile(pimpl_->handle);
}

ColorProfile::Ptr ColorProfile::Create(const kav::text::FastString<char>& path) {
    kav::filesystem::RandomAccessFileStd file;
    if (!file.Open(path, kav::filesystem::ReadOnly)) {
        logf(__FILE__, __LINE__, LogLevel::Error, "Could not open file %*.") % path;
        return nullptr;
    }
    std::int64_t size = 0;
    if (!file.Size(&size) || size < 0) {
        logf(__FILE__, __LINE__, LogLevel::Error, "Cannot get color profile size: %*.") % path;
        return nullptr;
    }
    // Tested before the buffer is allocated, so a huge file cannot cause a huge allocation. A file
    // of exactly 67108864 bytes is still accepted.
    if (size > kMaxFileSize) {
        logf(__FILE__, __LINE__, LogLevel::Error,
             "Color profile file %* is too large (%* bytes, at most %* accepted).") %
            path % static_cast<long long>(size) % static_cast<long long>(kMaxFileSize);
        return nullptr;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size), 0);
    // An empty file, and a file that delivers fewer bytes than its size, are refused:
    // a profile padded with zeros is not the file's profile.
    const std::uint64_t read = size > 0 ? file.Read(bytes.size(), bytes.data()) : 0;
    if (read == 0 || read != bytes.size()) {
        logf(__FILE__, __LINE__, LogLevel::Error, "Could not read color profile file %*.") % path;
        return nullptr;
    }
    return Create(bytes.data(), bytes.size());
}

ColorProfile::Ptr ColorProfile::Create(const unsigned char* bytes, std::uint64_t length) {
    // Little CMS takes a 32-bit length, so longer input is refused before the cast; 0x100000001
    // would otherwise be cut to 1. Null or empty input takes the same failure path without calling
    // the library.
    cmsHPROFILE handle = (bytes && length > 0 && length <= 0xFFFFFFFFu)
                             ? cmsOpenProfileFromMem(bytes, static_cast<cmsUInt32Number>(length))
                             : nullptr;
    if (!handle) {
        logf(__FILE__, __LINE__, LogLevel::Error, "Could not read color profile.");
        return nullptr;
    }
    const std::uint64_t hash = internal::cityHash64(bytes, length);
    logf(__FILE__, __LINE__, LogLevel::Trace, "ICC Profile data (%*) :\n%*") %
        static_cast<const void*>(handle) % internal::GetProfileDescription(handle).c_str();

    // The fields are set through a non-const pointer first; once wrapped in Ptr the profile is
    // const. The copy of the bytes lets GetBinaryData and operator== work after the caller's
    // buffer is gone.
    auto* profile = new ColorProfile();
    profile->pimpl_->handle = handle;
    profile->pimpl_->hash = hash;
    profile->pimpl_->bytes.assign(bytes, bytes + length);
    return Ptr(profile);
}

ColorProfile::Ptr ColorProfile::Create(StandardColorProfile standard) {
    switch (standard) {
        case Srgb:
            return Create(kIccSrgb, kIccSrgbLength);
        case AdobeRgb:
            return Create(kIccAdobeRGB, kIccAdobeRGBLength);
        case ProPhotoRgb:
            return Create(kIccProPhoto, kIccProPhotoLength);
    }
    // Reached when the enum holds an int outside its enumerators, such as 3 from a cast.
    logf(__FILE__, __LINE__, LogLevel::Critical,
         "Invalid enum value for StandardColorProfile: %*") %
        static_cast<int>(standard);
    return nullptr;
}

// The lowercase overloads delegate to Create and differ in how failure is reported: the detailed
// reason is already in the log when the exception with its general message is thrown.
ColorProfile::Ptr ColorProfile::create(const kav::text::FastString<char>& path) {
    Ptr profile = Create(path);
    if (!profile) {
        throw kav::Exception(std::string("Could not open given color profile : '") + path.c_str() +
                             "'");
    }
    return profile;
}

ColorProfile::Ptr ColorProfile::create(const unsigned char* bytes, std::uint64_t length) {
    Ptr profile = Create(bytes, length);
    if (!profile) throw kav::Exception("Could not open given memory color profile");
    return profile;
}

ColorProfile::Ptr ColorProfile::create(StandardColorProfile standard) {
    Ptr profile = Create(standard);
    if (!profile) throw kav::Exception("Could not create color profile!");
    return profile;
}

// The reference points into the profile, so it is valid only while the profile lives; callers
// should hold a Ptr meanwhile. An empty profile yields an empty vector.
const std::vector<unsigned char>& ColorProfile::GetBinaryData() const { return pimpl_->bytes; }

std::string ColorProfile::GetDescription() const {
    return internal::GetProfileDescription(pimpl_->handle);
}

bool ColorProfile::operator==(const ColorProfile& other) const {
    // Both sides are checked before anything is compared, so an empty profile on either side ends
    // the process, even when compared with itself. operator!= goes through here and behaves the
    // same.
    KAV_FATAL_CHECK(this->pimpl_->hash != 0, "ColorProfile not fully initialize");
    KAV_FATAL_CHECK(other.pimpl_->hash != 0, "ColorProfile not fully initialize");
    // The hash decides quickly; equal hashes are confirmed byte by byte, since two
    // different profiles may share a hash.
    return pimpl_->hash == other.pimpl_->hash && pimpl_->bytes == other.pimpl_->bytes;
}

bool ColorProfile::operator!=(const ColorProfile& other) const { return !(*this == other); }

// Queries the same perceptual intent that CreateColorCube requests for its transform. An empty
// profile answers false without reaching Little CMS.
bool ColorProfile::IsUsableAsOutput() const {
    return pimpl_->handle &&
           cmsIsIntentSupported(pimpl_->handle, INTENT_PERCEPTUAL, LCMS_USED_AS_OUTPUT) != 0;
}

}  // namespace kav::icc
