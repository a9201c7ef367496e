#pragma once
// Keys of the option dictionaries given to loads and saves.

namespace Qel {

// Load: bool, attach an Exif to the loaded image.
extern const char* const kImageLoadOptionEXIFData;
// Load: bool, keep the maker-note bytes of the EXIF block.
extern const char* const kImageLoadOptionEXIFMakerNote;
// Load: bool (default false), read only the header at load; the image's pixels are then decoded
// again from the file, band by band, each time they are read (see PixelSource), so that they are
// never held whole. The file stays open for the image's life.
extern const char* const kImageLoadOptionPixelsOnDemand;
// Save: bool, TIFF with LZW compression and horizontal predictor (else none).
extern const char* const kImageSaveOptionTIFFCompression;
// Save: bool, TIFF in tiles of 256 x 256 (else in strips).
extern const char* const kImageSaveOptionTIFFTiles;
// Save: unsigned 0..100, JPEG quality (default 90).
extern const char* const kImageSaveOptionJPEGQuality;
// Save: bool (default true), embed the image's colour profile.
extern const char* const kImageSaveOptionOutputColorProfile;
// Save: bool (default true), write the EXIF attached to the image.
extern const char* const kImageSaveOptionEXIFData;
// Save: text, TIFF only: written into the parameter tag 65006 of the saved directory in the same
// pass as its pixels, so that the file holds both or, on any failure, is not written at all.
// Absent: no parameter tag.
extern const char* const kImageSaveOptionParameterText;

}  // namespace Qel
