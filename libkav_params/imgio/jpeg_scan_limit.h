#pragma once
// A limit on the scans a JPEG decode reads. libjpeg reads every scan a file holds, each a pass
// over the whole image, however little data it carries: a file of thousands of small, valid
// scans costs minutes without a single warning. Shared by the library's JPEG loader and the
// framework's decoder.

#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "KavExport.h"

namespace kav {

// The most scans a decode reads: a progressive photograph has about ten, one that refines every
// coefficient bit by bit a few dozen.
constexpr int kJpegMostScans = 1000;

// The libjpeg message code, beyond libjpeg's own, of the error a decode stops with on the scan
// after the last one allowed; its text says how many scans a decode reads.
constexpr int kJpegTooManyScans = 1024;

// Has `info` stop, through its error exit with kJpegTooManyScans, when its file has more than
// kJpegMostScans scans: installs `monitor` as its progress monitor and the error's text in its
// error manager, which must be set. `monitor` lives as long as the decompressor.
KAV_EXPORT void jpegLimitScans(jpeg_decompress_struct& info, jpeg_progress_mgr& monitor);

}  // namespace kav
