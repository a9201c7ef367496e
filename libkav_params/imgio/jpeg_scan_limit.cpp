#include "imgio/jpeg_scan_limit.h"

#include <jerror.h>

namespace kav {

namespace {

const char* const kMessages[] = {"more than %d scans, where a photograph has a few dozen at most"};

void stopAfterMostScans(j_common_ptr info) {
    // libjpeg calls the monitor before each step of its input, the first after a scan's header.
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kJpegMostScans) {
        ERREXIT1(info, kJpegTooManyScans, kJpegMostScans);
    }
}

}  // namespace

void jpegLimitScans(jpeg_decompress_struct& info, jpeg_progress_mgr& monitor) {
    monitor.progress_monitor = &stopAfterMostScans;
    info.progress = &monitor;
    info.err->addon_message_table = kMessages;
    info.err->first_addon_message = kJpegTooManyScans;
    info.err->last_addon_message = kJpegTooManyScans;
}

}  // namespace kav
