#include "qelframework/detail/TiffSupport.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "qelframework/Logging.h"
#include "qelframework/detail/DecodeFile.h"
#include "qelframework/detail/JpegDamage.h"

namespace Qel::detail {

namespace {

// Same field definition the imaging library uses, so that both agree.
const TIFFFieldInfo kKavFieldInfo[] = {{static_cast<ttag_t>(kKavParameterTag), TIFF_VARIABLE,
                                        TIFF_VARIABLE, TIFF_ASCII, FIELD_CUSTOM, 0, 0,
                                        const_cast<char*>("KavInfoParam")}};

TIFFExtendProc g_parentExtender = nullptr;

void extendWithKavTag(TIFF* tif) {
    TIFFMergeFieldInfo(tif, kKavFieldInfo, sizeof kKavFieldInfo / sizeof kKavFieldInfo[0]);
    if (g_parentExtender) g_parentExtender(tif);
}

int onError(TIFF*, void* user, const char* module, const char* format, va_list args) {
    // Before anything here sets it again.
    const int systemError = errno;
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    static_cast<TiffErrorSink*>(user)->lastError = text;
    static_cast<TiffErrorSink*>(user)->systemError = systemError;
    Log("QelFramework", kLogDebug, "libtiff error in %s: %s", module ? module : "", text);
    return 1;
}

int onWarning(TIFF*, void* user, const char* module, const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    Log("QelFramework", kLogDebug, "libtiff warning in %s: %s", module ? module : "", text);
    // libtiff's JPEG codec hands on libjpeg's warnings under this module name. (libjpeg's standard
    // message handler, which the codec keeps, passes on only the first warning of a file.)
    auto* sink = static_cast<TiffErrorSink*>(user);
    if (module && std::strcmp(module, "JPEGLib") == 0 && sink->lostPixels.empty() &&
        jpegWarningTextLosesPixels(text))
        sink->lostPixels = text;
    return 1;
}

}  // namespace

void registerKavTiffTag() {
    static std::once_flag once;
    std::call_once(once, [] { g_parentExtender = TIFFSetTagExtender(extendWithKavTag); });
}

namespace {

// Options with the handlers that send libtiff's messages to `sink` and the log.
TIFFOpenOptions* openOptions(TiffErrorSink& sink) {
    registerKavTiffTag();
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, onError, &sink);
    TIFFOpenOptionsSetWarningHandlerExtR(options, onWarning, &sink);
    // Refuse single allocations a damaged header could ask for.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t{2} * 1024 * 1024 * 1024);
    return options;
}

}  // namespace

TIFF* openTiff(const std::string& path, const char* mode, TiffErrorSink& sink) {
    TIFFOpenOptions* options = openOptions(sink);
    TIFF* tif = TIFFOpenExt(path.c_str(), mode, options);
    TIFFOpenOptionsFree(options);
    return tif;
}

TIFF* openTiffOnDescriptor(int descriptor, const std::string& path, const char* mode,
                           TiffErrorSink& sink) {
    TIFFOpenOptions* options = openOptions(sink);
    TIFF* tif = TIFFFdOpenExt(descriptor, path.c_str(), mode, options);
    TIFFOpenOptionsFree(options);
    return tif;
}

TIFF* openTiffForDecode(const std::string& path, int heldDescriptor, TiffErrorSink& sink) {
    // Read without mapping the file: the pixels pass through once, band by band, and a mapping
    // would keep every page of a large file resident.
    if (heldDescriptor < 0) return openTiff(path, "rm", sink);
    const int fd = openDecodeDescriptor(path, heldDescriptor);
    if (fd < 0) {
        sink.lastError = "the file cannot be opened again";
        return nullptr;
    }
    TIFF* tif = openTiffOnDescriptor(fd, path, "rm", sink);
    if (!tif) ::close(fd);
    return tif;
}

}  // namespace Qel::detail
