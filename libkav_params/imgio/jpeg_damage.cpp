#include "imgio/jpeg_damage.h"

#include <jerror.h>

namespace kav {

bool jpegWarningLosesPixels(int code, int count, int marker, bool afterScan) {
    switch (code) {
        case JWRN_EXTRANEOUS_DATA:
            if (marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7) return true;
            return (afterScan || marker == JPEG_EOI) && count > kJpegPaddingAfterScan;
        case JWRN_ADOBE_XFORM:
        case JWRN_BOGUS_ICC:
        case JWRN_JFIF_MAJOR:
            return false;
        default:
            // Data cut short, damaged or out of place, and any warning this list does not know.
            return true;
    }
}

bool jpegWarningLosesPixels(j_common_ptr info) {
    const bool afterScan =
        info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > 0;
    return jpegWarningLosesPixels(info->err->msg_code, info->err->msg_parm.i[0],
                                  info->err->msg_parm.i[1], afterScan);
}

bool jpegScansIncomplete(const jpeg_decompress_struct& info) {
    if (!info.progressive_mode || !info.coef_bits) return false;
    for (int c = 0; c < info.num_components; ++c)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (info.coef_bits[c][k] != 0) return true;
    return false;
}

}  // namespace kav
