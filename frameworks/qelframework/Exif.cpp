/*
 * Holds the metadata of one image by value: a dictionary of readable values, four raw blocks and a
 * counted reference to a colour profile. The dictionary and the blocks copy themselves, but the
 * profile is a bare pointer, so copying, assigning and destroying balance its count by hand
 * through Retain and Release.
 */
#include "qelframework/Exif.h"

#include "qelframework/ColorSpace.h"

namespace Qel {

const char* const Exif::kMetaDataOrientationKey = "Orientation";
const char* const Exif::kMetaDataSamplePerPixelKey = "SamplesPerPixel";
const char* const Exif::kMetaDataExifImageWidthKey = "PixelXDimension";
const char* const Exif::kMetaDataExifImageHeightKey = "PixelYDimension";
const char* const Exif::kMetaDataIsoSpeedRatingKey = "ISOSpeedRatings";
const char* const Exif::kMetaDataMakerKey = "Make";
const char* const Exif::kMetaDataModelKey = "Model";

Exif::Exif() = default;

Exif::Exif(const Exif& other)
    : m_values(other.m_values),
      m_rawExif(other.m_rawExif),
      m_rawIptc(other.m_rawIptc),
      m_photoshop(other.m_photoshop),
      m_xmp(other.m_xmp),
      m_profile(other.m_profile) {
    // The initialiser copied only the pointer. Without its own reference, this object and `other`
    // would both release the same one.
    if (m_profile) m_profile->Retain();
}

Exif& Exif::operator=(const Exif& other) {
    if (this != &other) {
        m_values = other.m_values;
        m_rawExif = other.m_rawExif;
        m_rawIptc = other.m_rawIptc;
        m_photoshop = other.m_photoshop;
        m_xmp = other.m_xmp;
        // Goes through the setter so that the old profile is released and the new one retained; a
        // plain pointer assignment would upset both counts.
        SetICCProfile(other.m_profile);
    }
    return *this;
}

Exif::~Exif() {
    if (m_profile) m_profile->Release();
}

Value Exif::GetValue(const char* key) const {
    return key ? m_values.GetValueForKey(key) : Value::InvalidValue();
}

void Exif::SetValue(const char* key, const Value& value) {
    if (key) m_values.SetValueForKey(key, value);
}

ColorSpace* Exif::GetICCProfileCopy() const {
    if (!m_profile) return nullptr;
    // Rebuilds a separate object from the ICC bytes, so the caller never shares the held one. A
    // profile that yields no bytes gives a default ColorSpace, not null.
    const ByteArray icc = m_profile->GetICCData();
    return icc.Count() ? new ColorSpace(icc.Bytes(), icc.Count(), 0) : new ColorSpace();
}

void Exif::SetICCProfile(const ColorSpace* space) {
    // Retain comes before Release because `space` may be the profile already held; releasing first
    // could destroy it.
    if (space) space->Retain();
    if (m_profile) m_profile->Release();
    m_profile = space;
}

ByteArray Exif::GetRawExif() const { return m_rawExif; }
void Exif::SetRawExif(const ByteArray& bytes) { m_rawExif = bytes; }
ByteArray Exif::GetRawIPTC() const { return m_rawIptc; }
void Exif::SetRawIPTC(const ByteArray& bytes) { m_rawIptc = bytes; }
ByteArray Exif::GetPhotoshopResources() const { return m_photoshop; }
void Exif::SetPhotoshopResources(const ByteArray& bytes) { m_photoshop = bytes; }
ByteArray Exif::GetXMPPacket() const { return m_xmp; }
void Exif::SetXMPPacket(const ByteArray& bytes) { m_xmp = bytes; }

}  // namespace Qel
