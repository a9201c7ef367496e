/*
 * Defines the text behind each option key declared in the header, one definition for the whole
 * program.
 */
#include "qelframework/ImageOptions.h"

namespace Qel {

const char* const kImageLoadOptionEXIFData = "ImageLoadOptionEXIFData";
const char* const kImageLoadOptionEXIFMakerNote = "ImageLoadOptionEXIFMakerNote";
// The text differs from the constant's own name, unlike the other keys, so a dictionary has to be
// filled through the constant.
const char* const kImageLoadOptionPixelsOnDemand = "PixelsOnDemand";
const char* const kImageSaveOptionTIFFCompression = "ImageSaveOptionTIFFCompression";
const char* const kImageSaveOptionTIFFTiles = "ImageSaveOptionTIFFTiles";
const char* const kImageSaveOptionJPEGQuality = "ImageSaveOptionJPEGQuality";
const char* const kImageSaveOptionOutputColorProfile = "ImageSaveOptionOutputColorProfile";
const char* const kImageSaveOptionEXIFData = "ImageSaveOptionEXIFData";
const char* const kImageSaveOptionParameterText = "ImageSaveOptionParameterText";

}  // namespace Qel
