// XMP packets embedded in a file (APP1 segments, TIFF tag 700) or handed over as
// text: their properties become keys, giving way to the keys that the TIFF and
// EXIF data set.
//
// Arrays are flattened into one value whose items the array delimiter joins. Two
// kinds of array are not flat lists of texts: a language alternative keeps only
// its "x-default" item (or its first), and an array of structures (xmpMM:History,
// xmpMM:Ingredients, ...) is left out, since its fields would become loose texts.

#include <map>
#include <set>

#include "metadata/MetaDataParser.h"
#include "metadata/XMPInterface.h"
#include "metadata/XMPIteratorInterface.h"

namespace kav::metadata {

using binary_parse::RangeCheckedBytePtr;

// The items of the array being read, with the languages their qualifiers gave.
struct MetaDataParser::ArrayItems {
    std::string key;
    std::vector<std::string> values;
    std::map<std::size_t, std::string> languages;  // item number (from 1) to language
};

namespace {

// Keys the TIFF and EXIF data own: XMP does not override them.
bool ownedByTiffData(const std::string& key) {
    return key.find("tiff") != std::string::npos || key.find("exif") != std::string::npos;
}

// The item number of an array path ("dc:title[2]..." gives 2); 0 when unreadable.
std::size_t itemNumber(const std::string& path) {
    const std::size_t open = path.find('[');
    std::size_t number = 0;
    for (std::size_t i = open + 1; i < path.size() && path[i] >= '0' && path[i] <= '9'; ++i) {
        number = number * 10 + static_cast<std::size_t>(path[i] - '0');
        if (number > 1000000) return 0;
    }
    return number;
}

}  // namespace

Error MetaDataParser::parseXMP(const RangeCheckedBytePtr& file, unsigned long start,
                               unsigned long length) {
    if (length == 0) return kErrorNone;
    RangeCheckedBytePtr at = file + start;
    for (;;) {
        if (length < 2) return kErrorNone;  // no packet fits
        if (at.bytesLeft() < 2) return kErrorOutOfRange;
        if (at[0] == '<' && (at[1] == '?' || at[1] == 'x')) break;
        ++at;
        --length;
    }
    const std::string packet = at.substr(0, length);
    if (at.failed()) return kErrorOutOfRange;

    XMPInterface xmp;
    const int parsed = xmp.init(packet.c_str());
    if (parsed != kErrorNone) return static_cast<Error>(parsed);
    XMPIteratorInterface iterator(xmp);
    Map* map = nullptr;
    _metadata.getMetadata(&map);
    ArrayItems array;
    std::set<std::string> structureArrays;
    std::string schema, path, value;
    while (iterator.Next(&schema, &path, &value)) {
        // The flash structure's fields arrive as paths of their own.
        if (path == "exif:Flash") continue;
        const std::size_t bracket = path.find('[');
        const std::size_t qualifier = path.find("/?");
        if (qualifier != std::string::npos) {
            // A language of an array item; other qualifiers carry nothing we keep.
            if (bracket != std::string::npos && bracket < qualifier &&
                path.compare(qualifier, std::string::npos, "/?xml:lang") == 0 &&
                path.substr(0, bracket) == array.key) {
                array.languages[itemNumber(path)] = value;
            }
            continue;
        }
        if (bracket != std::string::npos) {
            const std::string base = path.substr(0, bracket);
            if (path.find("]/") != std::string::npos || path.find("][") != std::string::npos) {
                // A field of a structure inside an array: the array is no list of texts.
                structureArrays.insert(base);
                if (array.key == base) array = ArrayItems();
                continue;
            }
            if (structureArrays.count(base) != 0) continue;
            if (!array.key.empty() && array.key != base) {
                const Error code = flushArray(&array);
                if (code != kErrorNone) return code;
            }
            array.key = base;
            array.values.push_back(value);
            continue;
        }
        const auto existing = map->find(path);
        if (existing != map->end()) {
            if (ownedByTiffData(path)) continue;
            map->erase(existing);
        }
        const Error code = insertText(path, value);
        if (code != kErrorNone) return code;
    }
    return flushArray(&array);
}

Error MetaDataParser::flushArray(ArrayItems* items) {
    ArrayItems array = std::move(*items);
    *items = ArrayItems();
    if (array.key.empty()) return kErrorNone;
    Map* map = nullptr;
    _metadata.getMetadata(&map);
    if (map->count(array.key) != 0 && ownedByTiffData(array.key)) return kErrorNone;
    if (!array.languages.empty()) {
        // A language alternative: its default text alone.
        std::size_t chosen = 1;
        for (const auto& [number, language] : array.languages) {
            if (language == "x-default") {
                chosen = number;
                break;
            }
        }
        if (chosen == 0 || chosen > array.values.size()) chosen = 1;
        return insertText(array.key, array.values[chosen - 1]);
    }
    const std::size_t count = array.values.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int code = _metadata.insert(array.key, array.values[i], i, count, true);
        if (code != kErrorNone) return static_cast<Error>(code);
    }
    return kErrorNone;
}

}  // namespace kav::metadata
