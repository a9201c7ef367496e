#pragma once

// The result of a metadata parse: one map from XMP-style keys ("tiff:Orientation",
// "exif:Flash/exif:Fired") to text values. The parser feeds it entry by entry (a
// key, the entry's TIFF type and count, and the bytes of its value); the map turns
// each element into text, collects the elements of a multi-valued entry and joins
// them with the array delimiter, applies the rules of a few keys (GPS coordinates,
// GPS version and time, dates with sub-seconds, image dimensions, version strings,
// the user comment), decides whether a new value replaces an old one and stores
// the result.
//
// Replacement follows the XMP form of the key (xmpTypeOfKey): a simple or date
// key takes the newest value, every other form keeps the first; "tiff:Orientation"
// keeps the first, and of "tiff:ImageWidth" and "tiff:ImageLength" the larger wins.
//
// One thread fills it; readers come after the parse.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "metadata/RangeCheckedBytePtr.h"

namespace kav::metadata {

class MetaData {
public:
    using Map = std::map<std::string, std::string>;

    MetaData();
    virtual ~MetaData();

    // The XMP form (XMPTypes) of a key.
    int getXMPType(const std::string& key) const;

    // Appends the pieces of `text` between delimiters: an empty text adds nothing,
    // a trailing delimiter no empty piece, two delimiters in a row an empty piece.
    static void vectorizeString(std::string text, std::vector<std::string>* out, char delimiter);

    // Element `index` of `count` of the key's value, as text. kErrorBadLength for a
    // count above 99999; otherwise kErrorNone.
    int insert(const std::string& key, const std::string& value, unsigned long index,
               unsigned long count, bool bigEndian);
    // The `count` elements of TIFF type `type` at the cursor (an ASCII value is one
    // element; `index` is used for ASCII only, 3 for the GPS references). Returns
    // the first error of the conversions; the elements of a failed entry are
    // dropped. A date text of no known form is stored as it is.
    int insert(const std::string& key, const binary_parse::RangeCheckedBytePtr& data, int type,
               int count, bool bigEndian, int index);
    // The same over raw bytes, which the caller guarantees (count × element size, or
    // `count` characters for ASCII); results are ignored and a date text that is not
    // understood is stored as it is.
    void insert(const std::string& key, const unsigned char* data, int type, int count,
                bool bigEndian, int index);

    // The key's value into *out and its length; an empty text and 0 when absent.
    std::size_t getStringFromTag(const std::string& key, std::string* out, int) const;

    Map::iterator metaMapBegin();
    Map::iterator metaMapEnd();
    // *out = the live key map (the caller may change it in place).
    void getMetadata(Map** out);
    // Replaces the key map by a copy of *map.
    void setMetadata(const Map* map);

private:
    int insertValue(const std::string& key, const binary_parse::RangeCheckedBytePtr& data, int type,
                    int count, bool bigEndian, int index, bool strict);
    int insertText(std::string key, std::string text, int index);
    void insertGpsCoordinate(const std::string& key, const std::string& value, unsigned long index);
    void insertGpsVersion(const std::string& value, unsigned long index);
    std::string completeEntry(const std::string& key);
    std::string join(const std::string& separator);
    const std::string* find(const std::string& key) const;

    // Elements of a multi-valued entry whose last element has not arrived yet.
    std::vector<std::string> _pending;
    Map _map;
    // The GPS coordinate under construction, the minutes its degrees carry as a
    // fraction, the reference letter last seen and the coordinate it refers to.
    std::string _gpsCoordinate;
    double _gpsCarriedMinutes = 0.0;
    std::string _gpsReference;
    std::string _gpsReferenceCoordinate;
    std::string _gpsVersion;
};

}  // namespace kav::metadata
