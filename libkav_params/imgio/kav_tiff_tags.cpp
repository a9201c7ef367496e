#include "imgio/kav_tiff_tags.h"

#include <tiffio.h>

#include <mutex>

namespace {

// The definition of the parameter tag: any number of ASCII characters, kept
// among libtiff's custom values, not changeable once image data is written,
// and passed to TIFFSetField / TIFFGetField as the string alone.
const TIFFFieldInfo xtiffKavFieldInfo[] = {
    {kav::imgio::kKavInfoParamTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_ASCII, FIELD_CUSTOM, 0, 0,
     const_cast<char*>(kav::imgio::kKavInfoParamName)},
};

std::once_flag augment_libtiff_with_custom_tags_flag;
// The extender installed before ours; written once under the once-flag,
// before any TIFF is opened through this library.
TIFFExtendProc parent_extender = nullptr;

void registerCustomTIFFTags(TIFF* tif) {
    TIFFMergeFieldInfo(tif, xtiffKavFieldInfo,
                       sizeof(xtiffKavFieldInfo) / sizeof(xtiffKavFieldInfo[0]));
    if (parent_extender != nullptr) parent_extender(tif);
}

}  // namespace

void augment_libtiff_with_custom_tags() {
    std::call_once(augment_libtiff_with_custom_tags_flag,
                   [] { parent_extender = TIFFSetTagExtender(registerCustomTIFFTags); });
}
