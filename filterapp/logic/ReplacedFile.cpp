#include "logic/ReplacedFile.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

#include "filesystem/FileDescriptor.h"

namespace kav::plugin::logic {

namespace {

constexpr unsigned kRecordDirectory = 1;

// libtiff's messages about the file (not a TIFF, a tag it does not know) are no fault of the save:
// they go to the log at debug level, through this handle's own handlers.
int logMessage(TIFF*, void*, const char* module, const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    spdlog::debug("libtiff, reading the file to replace: {}: {}", module ? module : "", text);
    return 1;
}

struct TiffClose {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};

// The file at `path` read as a TIFF, or null when it is none. Only a regular file is opened: a
// FIFO's open would wait for a writer, a device's could act on the device. Its kind is checked
// first, and the open does not wait should another kind have taken its place in between; the
// save then refuses what is not a regular file.
std::unique_ptr<TIFF, TiffClose> openQuietly(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    kav::filesystem::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, logMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, logMessage, nullptr);
    // The handle closes the descriptor once it has it; a failed open leaves it to `fd`.
    std::unique_ptr<TIFF, TiffClose> tif(TIFFFdOpenExt(fd.get(), path.c_str(), "rm", options));
    TIFFOpenOptionsFree(options);
    if (tif) fd.release();
    return tif;
}

}  // namespace

std::string ReplacementLoss::text() const {
    switch (kind) {
        case Kind::AlphaChannel:
        case Kind::ExtraChannel:
            return std::string("it holds ") +
                   (kind == Kind::AlphaChannel ? "an alpha channel" : "an extra channel") +
                   ", which the result, RGB only, would not keep";
        case Kind::Pages:
            return "it holds " + std::to_string(pages) +
                   " pages, and the result would keep only the first";
        case Kind::None:
            break;
    }
    return {};
}

ReplacementLoss lossOfReplacing(const std::string& path, common::ParameterTagReader readTag) {
    const std::unique_ptr<TIFF, TiffClose> tif = openQuietly(path);
    if (!tif) return {};
    uint16_t extraCount = 0;
    uint16_t* extraTypes = nullptr;
    if (TIFFGetField(tif.get(), TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes) != 0 &&
        extraCount > 0) {
        const bool alpha = extraTypes != nullptr && extraTypes[0] != EXTRASAMPLE_UNSPECIFIED;
        return {alpha ? ReplacementLoss::Kind::AlphaChannel : ReplacementLoss::Kind::ExtraChannel};
    }
    const tdir_t pages = TIFFNumberOfDirectories(tif.get());
    if (pages <= 1) return {};
    if (pages == 2 && !readTag(path, kRecordDirectory).empty()) return {};
    return {ReplacementLoss::Kind::Pages, static_cast<unsigned>(pages)};
}

}  // namespace kav::plugin::logic
