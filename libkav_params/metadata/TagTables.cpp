/*
 * Holds the fixed tag tables for TIFF/EXIF/GPS and for IPTC, and turns each into lookup maps on
 * first use. The constant rows go through a builder that first stores them by tag and then derives
 * two reverse maps, from key to tag and from key to XMP form. The accessors hand out the same
 * finished table on each call, and callers get it as const. The last function combines both tables
 * to decide the XMP form of a key that may appear in either.
 */
#include "metadata/TagTables.h"

namespace kav::metadata {

namespace {

// Plain constant data, so that the tables can be constexpr; the name is a string literal and stays
// valid for the whole run. The field order matters, as the rows below are filled by position.
struct Row {
    int tag;
    // One of the field type codes listed below, or 0 throughout the IPTC table.
    int format;
    XMPTypes xmpType;
    const char* name;
};

// Field types: 1 BYTE, 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL, 7 UNDEFINED, 10 SRATIONAL.
// The keys are kept exactly as the readers name them, "tiff:StripOffset",
// "tiff:PrimaryCromaticities" and "tiff:YcbCrPositioning" included; the XMP layer
// writes the last two under their XMP names.
constexpr Row kTiffRows[] = {
    {0x0000, 1, kXmpSimple, "exif:GPSVersionID"},
    {0x0001, 2, kXmpSimple, "exif:GPSLatitudeRef"},
    {0x0002, 5, kXmpSimple, "exif:GPSLatitude"},
    {0x0003, 2, kXmpSimple, "exif:GPSLongitudeRef"},
    {0x0004, 5, kXmpSimple, "exif:GPSLongitude"},
    {0x0005, 1, kXmpSimple, "exif:GPSAltitudeRef"},
    {0x0006, 5, kXmpSimple, "exif:GPSAltitude"},
    {0x0007, 5, kXmpDate, "exif:GPSTimeStamp"},
    {0x0008, 2, kXmpSimple, "exif:GPSSatellites"},
    {0x0009, 2, kXmpSimple, "exif:GPSStatus"},
    {0x000A, 2, kXmpSimple, "exif:GPSMeasureMode"},
    {0x000B, 5, kXmpSimple, "exif:GPSDOP"},
    {0x000C, 2, kXmpSimple, "exif:GPSSpeedRef"},
    {0x000D, 5, kXmpSimple, "exif:GPSSpeed"},
    {0x000E, 2, kXmpSimple, "exif:GPSTrackRef"},
    {0x000F, 5, kXmpSimple, "exif:GPSTrack"},
    {0x0010, 2, kXmpSimple, "exif:GPSImgDirectionRef"},
    {0x0011, 5, kXmpSimple, "exif:GPSImgDirection"},
    {0x0012, 2, kXmpSimple, "exif:GPSMapDatum"},
    {0x0014, 5, kXmpSimple, "exif:GPSDestLatitude"},
    {0x0016, 5, kXmpSimple, "exif:GPSDestLongitude"},
    {0x0017, 2, kXmpSimple, "exif:GPSDestBearingRef"},
    {0x0018, 5, kXmpSimple, "exif:GPSDestBearing"},
    {0x0019, 2, kXmpSimple, "exif:GPSDestDistanceRef"},
    {0x001A, 5, kXmpSimple, "exif:GPSDestDistance"},
    {0x001B, 7, kXmpSimple, "exif:GPSProcessingMethod"},
    {0x001C, 7, kXmpSimple, "exif:GPSAreaInformation"},
    {0x001D, 2, kXmpDate, "exif:GPSDateStamp"},
    {0x001E, 3, kXmpSimple, "exif:GPSDifferential"},
    {0x0100, 3, kXmpSimple, "tiff:ImageWidth"},
    {0x0101, 3, kXmpSimple, "tiff:ImageLength"},
    {0x0102, 3, kXmpSeq, "tiff:BitsPerSample"},
    {0x0103, 3, kXmpSimple, "tiff:Compression"},
    {0x0106, 3, kXmpSimple, "tiff:PhotometricInterpretation"},
    {0x010E, 2, kXmpLangAlt, "dc:description"},
    {0x010F, 2, kXmpSimple, "tiff:Make"},
    {0x0110, 2, kXmpSimple, "tiff:Model"},
    {0x0111, 4, kXmpSimple, "tiff:StripOffset"},
    {0x0112, 3, kXmpSimple, "tiff:Orientation"},
    {0x0115, 3, kXmpSimple, "tiff:SamplesPerPixel"},
    {0x011A, 5, kXmpSimple, "tiff:XResolution"},
    {0x011B, 5, kXmpSimple, "tiff:YResolution"},
    {0x011C, 3, kXmpSimple, "tiff:PlanarConfiguration"},
    {0x0128, 3, kXmpSimple, "tiff:ResolutionUnit"},
    {0x012D, 3, kXmpSimple, "tiff:TransferFunction"},
    {0x0131, 2, kXmpSimple, "xmp:CreatorTool"},
    {0x0132, 2, kXmpDate, "xmp:ModifyDate"},
    {0x013B, 2, kXmpSimple, "dc:creator"},
    {0x013E, 5, kXmpBag, "tiff:WhitePoint"},
    {0x013F, 5, kXmpBag, "tiff:PrimaryCromaticities"},
    {0x0211, 5, kXmpBag, "tiff:YCbCrCoefficients"},
    {0x0212, 3, kXmpSimple, "tiff:YCbCrSubSampling"},
    {0x0213, 3, kXmpSimple, "tiff:YcbCrPositioning"},
    {0x0214, 5, kXmpSeq, "tiff:ReferenceBlackWhite"},
    {0x7010, 3, kXmpNone, "exif:Curve"},
    {0x8298, 2, kXmpLangAlt, "dc:rights"},
    {0x829A, 5, kXmpSimple, "exif:ExposureTime"},
    {0x829D, 5, kXmpSimple, "exif:FNumber"},
    {0x8822, 3, kXmpSimple, "exif:ExposureProgram"},
    {0x8824, 2, kXmpSimple, "exif:SpectralSensitivity"},
    {0x8827, 3, kXmpSeq, "exif:ISOSpeedRatings"},
    {0x8828, 7, kXmpSimple, "exif:OECF"},
    {0x8832, 4, kXmpNone, "exif:RecommendedExposureIndex"},
    {0x9000, 7, kXmpBag, "exif:ExifVersion"},
    {0x9003, 2, kXmpDate, "exif:DateTimeOriginal"},
    {0x9004, 2, kXmpDate, "exif:DateTimeDigitized"},
    {0x9101, 7, kXmpBag, "exif:ComponentsConfiguration"},
    {0x9102, 5, kXmpSimple, "exif:CompressedBitsPerPixel"},
    {0x9201, 10, kXmpSimple, "exif:ShutterSpeedValue"},
    {0x9202, 5, kXmpSimple, "exif:ApertureValue"},
    {0x9203, 10, kXmpSimple, "exif:BrightnessValue"},
    {0x9204, 10, kXmpSimple, "exif:ExposureBiasValue"},
    {0x9205, 5, kXmpSimple, "exif:MaxApertureValue"},
    {0x9206, 5, kXmpSimple, "exif:SubjectDistance"},
    {0x9207, 3, kXmpSimple, "exif:MeteringMode"},
    {0x9208, 3, kXmpSimple, "exif:LightSource"},
    {0x9209, 3, kXmpFlash, "exif:Flash"},
    {0x920A, 5, kXmpSimple, "exif:FocalLength"},
    {0x9214, 3, kXmpBag, "exif:SubjectArea"},
    {0x9286, 7, kXmpLangAlt, "exif:UserComment"},
    {0x9290, 2, kXmpNone, "exif:SubSecTime"},
    {0x9291, 2, kXmpNone, "exif:SubSecTimeOriginal"},
    {0x9292, 2, kXmpNone, "exif:SubSecTimeDigitized"},
    {0xA000, 7, kXmpBag, "exif:FlashpixVersion"},
    {0xA001, 3, kXmpSimple, "exif:ColorSpace"},
    {0xA002, 3, kXmpSimple, "exif:PixelXDimension"},
    {0xA003, 3, kXmpSimple, "exif:PixelYDimension"},
    {0xA004, 2, kXmpSimple, "exif:RelatedSoundFile"},
    {0xA20B, 5, kXmpSimple, "exif:FlashEnergy"},
    {0xA20C, 7, kXmpSimple, "exif:SpatialFrequencyResponse"},
    {0xA20E, 5, kXmpSimple, "exif:FocalPlaneXResolution"},
    {0xA20F, 5, kXmpSimple, "exif:FocalPlaneYResolution"},
    {0xA210, 3, kXmpSimple, "exif:FocalPlaneResolutionUnit"},
    {0xA214, 3, kXmpBag, "exif:SubjectLocation"},
    {0xA215, 5, kXmpSimple, "exif:ExposureIndex"},
    {0xA217, 3, kXmpSimple, "exif:SensingMethod"},
    {0xA300, 7, kXmpSimple, "exif:FileSource"},
    {0xA301, 7, kXmpSimple, "exif:SceneType"},
    {0xA302, 7, kXmpCfaPattern, "exif:CFAPattern"},
    {0xA401, 3, kXmpSimple, "exif:CustomRendered"},
    {0xA402, 3, kXmpSimple, "exif:ExposureMode"},
    {0xA403, 3, kXmpSimple, "exif:WhiteBalance"},
    {0xA404, 5, kXmpSimple, "exif:DigitalZoomRatio"},
    {0xA405, 3, kXmpSimple, "exif:FocalLengthIn35mmFilm"},
    {0xA406, 3, kXmpSimple, "exif:SceneCaptureType"},
    {0xA407, 3, kXmpSimple, "exif:GainControl"},
    {0xA408, 3, kXmpSimple, "exif:Contrast"},
    {0xA409, 3, kXmpSimple, "exif:Saturation"},
    {0xA40A, 3, kXmpSimple, "exif:Sharpness"},
    {0xA40B, 7, kXmpSimple, "exif:DeviceSettingDescription"},
    {0xA40C, 3, kXmpSimple, "exif:SubjectDistanceRange"},
    {0xA420, 2, kXmpSimple, "exif:ImageUniqueID"},
    {0xC612, 1, kXmpNone, "dng:version"},
    {0xC62F, 2, kXmpSimple, "aux:SerialNumber"},
    {0xC630, 2, kXmpSimple, "aux:Lens"},
    {0xC640, 3, kXmpNone, "exif:CR2Slices"},
};

// The high byte of the tag is the IPTC record and the low byte the dataset, so 0x0250 is dataset
// 80 of record 2. These numbers overlap the TIFF ones: 0x0214 is
// "photoshop:SupplementalCategories" here and "tiff:ReferenceBlackWhite" above. The two sets
// therefore need separate tables; merged into one, the second row for that tag would be lost.
constexpr Row kIptcRows[] = {
    {0x0204, 0, kXmpSimple, "Iptc4xmpCore:IntellectualGenre"},
    {0x0205, 0, kXmpLangAlt, "dc:title"},
    {0x020A, 0, kXmpSimple, "photoshop:Urgency"},
    {0x020C, 0, kXmpBag, "Iptc4xmpCore:SubjectCode"},
    {0x020F, 0, kXmpSimple, "photoshop:Category"},
    {0x0214, 0, kXmpSeq, "photoshop:SupplementalCategories"},
    {0x0219, 0, kXmpSeq, "dc:subject"},
    {0x0228, 0, kXmpSimple, "photoshop:Instructions"},
    {0x0237, 0, kXmpDate, "photoshop:DateCreated"},
    {0x0250, 0, kXmpSeq, "dc:creator"},
    {0x0255, 0, kXmpSimple, "photoshop:AuthorsPosition"},
    {0x025A, 0, kXmpSimple, "photoshop:City"},
    {0x025C, 0, kXmpSimple, "Iptc4xmpCore:Location"},
    {0x025F, 0, kXmpSimple, "photoshop:State"},
    {0x0264, 0, kXmpSimple, "Iptc4xmpCore:CountryCode"},
    {0x0265, 0, kXmpSimple, "photoshop:Country"},
    {0x0267, 0, kXmpSimple, "photoshop:TransmissionReference"},
    {0x0269, 0, kXmpSimple, "photoshop:Headline"},
    {0x026E, 0, kXmpSimple, "photoshop:Credit"},
    {0x0273, 0, kXmpSimple, "photoshop:Source"},
    {0x0274, 0, kXmpLangAlt, "dc:rights"},
    {0x0276, 0, kXmpSimple, "Iptc4xmpCore:Contact"},
    {0x0278, 0, kXmpLangAlt, "dc:description"},
    {0x027A, 0, kXmpSimple, "photoshop:CaptionWriter"},
};

// Fills a table: a tag already present keeps its first row, and each key maps back
// to the lowest tag that names it.
class Init {
public:
    // Keeps a reference to the tables, which must outlive this object. Insert all rows first, then
    // call finish.
    explicit Init(TagTables& tables) : _tables(tables) {}

    void insert(int tag, const TagDescription& description) {
        // emplace does nothing when the tag exists, which is what makes the first row win;
        // assigning through operator[] would let the last one win.
        _tables.rows.emplace(tag, description);
    }

    // Builds the reverse maps from the rows present at this moment, so a row inserted afterwards
    // would be found by its tag but not by its key.
    void finish() {
        for (const auto& [tag, description] : _tables.rows) {
            // Rows are visited in ascending tag order and emplace keeps the first entry for a
            // name. Both maps follow the same rule, so the tag and the XMP form found for a key
            // come from the same row.
            _tables.tagOfKey.emplace(description.name, tag);
            _tables.xmpTypeOfKey.emplace(description.name, description.xmpType);
        }
    }

private:
    TagTables& _tables;
};

// The row count N is deduced from the array, so a row can be added to a table without changing a
// number anywhere. The result is allocated with new and handed over as const; after finish nothing
// here modifies it.
template <std::size_t N>
const TagTables* build(const Row (&rows)[N]) {
    auto* tables = new TagTables;
    Init init(*tables);
    // The braces fill a TagDescription by position: format, XMP form, name. Changing the order of
    // its members would require changing this line too.
    for (const Row& row : rows) init.insert(row.tag, {row.format, row.xmpType, row.name});
    init.finish();
    return tables;
}

}  // namespace

// The tables live until the process ends (never destroyed, so that nothing that
// runs at exit finds them gone).
const TagTables& tiffTagTables() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together. It also makes the table usable from initialisers of other static objects,
    // whatever their order.
    static const TagTables* tables = build(kTiffRows);
    return *tables;
}

const TagTables& iptcTagTables() {
    // Built independently of the TIFF table, at the first IPTC lookup or the first key that the
    // TIFF table does not settle.
    static const TagTables* tables = build(kIptcRows);
    return *tables;
}

// "exif:Flash" is settled by the TIFF row as kXmpFlash. "dc:title" has no TIFF row and gets
// kXmpLangAlt from IPTC. "dc:creator" is kXmpSimple in the first table and kXmpSeq in the second,
// so the result is kXmpSeq; TagMap's own lookup on the TIFF tables gives kXmpSimple for that key.
XMPTypes xmpTypeOfKey(const std::string& key) {
    // The TIFF/EXIF/GPS row decides, unless it says simple text where the IPTC row
    // says more ("dc:creator": the Artist text there, the By-line list here).
    const auto& tiff = tiffTagTables().xmpTypeOfKey;
    const auto row = tiff.find(key);
    // Anything but kXmpSimple ends the search, kXmpNone included: "exif:Curve" returns kXmpNone
    // and does not fall through to simple text.
    if (row != tiff.end() && row->second != kXmpSimple) return row->second;
    const auto& iptc = iptcTagTables().xmpTypeOfKey;
    const auto iptcRow = iptc.find(key);
    // A key that neither table knows is treated as simple text, the same result as for
    // "tiff:Make", which has a simple TIFF row and no IPTC row. Callers cannot tell the two cases
    // apart.
    return iptcRow != iptc.end() ? iptcRow->second : kXmpSimple;
}

}  // namespace kav::metadata
