#pragma once
// libtiff set-up shared by the TIFF reader and writer: the private parameter
// tag 65006 ("KavInfoParam", an ASCII string of any length) made known to
// every directory through a tag extender installed once and chained to any
// earlier extender, and files opened with per-file message handlers that
// send libtiff's messages to the framework log.

#include <tiffio.h>

#include <string>

namespace Qel::detail {

constexpr ttag_t kKavParameterTag = 65006;

// Installs the tag extender once per process.
void registerKavTiffTag();

// Opens a TIFF (mode "r" or "w") with the tag known, messages logged, `lastError` receiving the
// last error text (and `systemError` the errno it came with) and `lostPixels` the first warning of
// libjpeg, in a JPEG-compressed file, that pixels were lost (libtiff's JPEG codec decodes damaged
// data as far as it goes and only warns). Null on failure.
struct TiffErrorSink {
    std::string lastError;
    // The system's error number as the last error was reported: where libtiff reports a write the
    // file system refused (a full disk), the reason it gave. Meaningful only where errno was
    // cleared before the calls whose errors are read.
    int systemError = 0;
    std::string lostPixels;
};
TIFF* openTiff(const std::string& path, const char* mode, TiffErrorSink& sink);
// The same on an open descriptor, which the TIFF owns from then on and closes with it; messages
// name `path`. Null on failure, the descriptor then still the caller's.
TIFF* openTiffOnDescriptor(int descriptor, const std::string& path, const char* mode,
                           TiffErrorSink& sink);
// Opens a TIFF for reading as the decoders do: `path`, or the descriptor held open since the load
// when it is not negative (see DecodeFile.h); messages name `path`. Null on failure.
TIFF* openTiffForDecode(const std::string& path, int heldDescriptor, TiffErrorSink& sink);

}  // namespace Qel::detail
