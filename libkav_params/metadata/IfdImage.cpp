/*
 * Accepts compression numbers from 0 to 10 as a range and fourteen larger ones by exact value.
 */
#include "metadata/IfdImage.h"

namespace kav::metadata {

bool IsTiffCompressionTagValid(int compression) {
    if (compression >= 0 && compression <= 10) return true;
    switch (compression) {
        case 32766:
        case 32773:
        case 32809:
        case 32895:
        case 32896:
        case 32897:
        case 32898:
        case 32932:
        case 32933:
        case 32946:
        case 32947:
        case 34661:
        case 34712:
        case 34713:
            return true;
        default:
            return false;
    }
}

bool IfdImage::IsTiffCompressionTagValid() const {
    // The qualifier selects the free function; the bare name would find this member, which takes
    // no argument.
    return metadata::IsTiffCompressionTagValid(static_cast<int>(compression));
}

}  // namespace kav::metadata
