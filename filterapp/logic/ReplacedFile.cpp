#include "logic/ReplacedFile.h"

#include <spdlog/spdlog.h>
#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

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

std::unique_ptr<TIFF, TiffClose> openQuietly(const std::string& path) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, logMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, logMessage, nullptr);
    std::unique_ptr<TIFF, TiffClose> tif(TIFFOpenExt(path.c_str(), "rm", options));
    TIFFOpenOptionsFree(options);
    return tif;
}

}  // namespace

std::string lossOfReplacing(const std::string& path, common::ParameterTagReader readTag) {
    const std::unique_ptr<TIFF, TiffClose> tif = openQuietly(path);
    if (!tif) return {};
    uint16_t extraCount = 0;
    uint16_t* extraTypes = nullptr;
    if (TIFFGetField(tif.get(), TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes) != 0 &&
        extraCount > 0) {
        const bool alpha = extraTypes != nullptr && extraTypes[0] != EXTRASAMPLE_UNSPECIFIED;
        return std::string("it holds ") + (alpha ? "an alpha channel" : "an extra channel") +
               ", which the result, RGB only, would not keep";
    }
    const tdir_t pages = TIFFNumberOfDirectories(tif.get());
    if (pages <= 1) return {};
    if (pages == 2 && !readTag(path, kRecordDirectory).empty()) return {};
    return "it holds " + std::to_string(pages) + " pages, and the result would keep only the first";
}

}  // namespace kav::plugin::logic
