#pragma once
// Metadata of an image file: a few EXIF/TIFF values, the raw EXIF, IPTC,
// Photoshop and XMP blocks for writing back, and the embedded colour profile.
// A value type.

#include <map>
#include <memory>
#include <string>

#include "qelframework/ByteArray.h"
#include "qelframework/Dictionary.h"
#include "qelframework/Status.h"
#include "qelframework/Value.h"

namespace Qel {

class ColorSpace;
class Progress;

class Exif {
public:
    static const char* const kMetaDataOrientationKey;      // unsigned 1..8
    static const char* const kMetaDataSamplePerPixelKey;   // unsigned, TIFF header
    static const char* const kMetaDataExifImageWidthKey;   // unsigned
    static const char* const kMetaDataExifImageHeightKey;  // unsigned
    static const char* const kMetaDataIsoSpeedRatingKey;   // unsigned
    static const char* const kMetaDataMakerKey;            // text
    static const char* const kMetaDataModelKey;            // text

    Exif();
    Exif(const Exif& other);
    Exif& operator=(const Exif& other);
    ~Exif();

    // Reads the metadata of a file (format as GetFileFormat gives; -1 takes it
    // from the file's content). Replaces what the object held. Also records the
    // source's TIFF compression and estimated JPEG quality under the save keys
    // kImageSaveOptionTIFFCompression and kImageSaveOptionJPEGQuality.
    // Completes `progress` when given. Returns the status it also writes. An
    // OK status may carry a message: what of the file's metadata was left out
    // and why (an embedded colour profile that cannot be read).
    ExifStatus Load(const std::string& path, int fileFormat, const Dictionary& options,
                    ExifStatus& status, Progress* progress);

    Value GetValue(const char* key) const;  // invalid when absent
    void SetValue(const char* key, const Value& value);

    ColorSpace* GetICCProfileCopy() const;        // +1, or null
    void SetICCProfile(const ColorSpace* space);  // retains; null clears

    // The EXIF block as stored in a JPEG APP1 segment ("Exif\0\0" + TIFF
    // structure); empty when the source had none. A TIFF source's block holds
    // the descriptive tags of its IFD0 and the directories they point to.
    ByteArray GetRawExif() const;
    void SetRawExif(const ByteArray& bytes);
    // The IPTC datasets (IIM), the Photoshop image resources (without the
    // "Photoshop 3.0" header of a JPEG segment) and the XMP packet of the
    // source, as they were; empty when it had none.
    ByteArray GetRawIPTC() const;
    void SetRawIPTC(const ByteArray& bytes);
    ByteArray GetPhotoshopResources() const;
    void SetPhotoshopResources(const ByteArray& bytes);
    ByteArray GetXMPPacket() const;
    void SetXMPPacket(const ByteArray& bytes);

private:
    Dictionary m_values;
    ByteArray m_rawExif;
    ByteArray m_rawIptc;
    ByteArray m_photoshop;
    ByteArray m_xmp;
    const ColorSpace* m_profile = nullptr;
};

}  // namespace Qel
