#include "imgio/jpeg_damage.h"

#include <jerror.h>

namespace kav {

bool jpegWarningLosesPixels(int code, int marker) {
    switch (code) {
        case JWRN_EXTRANEOUS_DATA:
            return marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7;
        case JWRN_ADOBE_XFORM:
        case JWRN_BOGUS_ICC:
        case JWRN_JFIF_MAJOR:
            return false;
        default:
            // Data cut short, damaged or out of place, and any warning this list does not know.
            return true;
    }
}

bool jpegScansIncomplete(const jpeg_decompress_struct& info) {
    if (!info.progressive_mode || !info.coef_bits) return false;
    for (int c = 0; c < info.num_components; ++c)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (info.coef_bits[c][k] != 0) return true;
    return false;
}

}  // namespace kav
