#pragma once

// Reads the metadata of one image file into a map of XMP-style keys
// ("tiff:Orientation", "exif:Flash/exif:Fired") to text values, keeps the embedded
// ICC profile and the EXIF maker note as bytes, and writes a key map back into a
// file as XMP.
//
// The file comes as a bounds-checked cursor, as a memory buffer or as a path that
// is mapped read-only. The container is recognised by its first bytes and read by
// the member readers below: TIFF-structured directories (with their EXIF, GPS and
// interoperability directories, sub-directories, ICC profile, maker note, IPTC,
// Photoshop and XMP blocks), JPEG segments, the CIFF, Fuji and Minolta raw
// containers, Photoshop resources, IPTC datasets and XMP packets.
//
// Malformed data never throws and never ends the whole parse: a failing directory
// entry, directory, JPEG segment, resource run or XMP packet is logged at WARNING
// with its code and skipped, and the walk goes on with its siblings. parseHeader
// returns the first code met (0 when everything was read), so a caller can tell a
// damaged file from a clean one and still use what was read. Followed pointers
// (EXIF, GPS, interoperability and sub-directory pointers, nested CIFF heaps) are
// followed at most kMaxDepth deep; a deeper branch ends with kErrorLoop.
//
// One parser serves one file and belongs to one thread at a time. The XMP toolkit
// must be started (initXMP) before XMP is read or written.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "metadata/FileTypeRecognition.h"
#include "metadata/IfdImage.h"
#include "metadata/IptcTagMap.h"
#include "metadata/MetaData.h"
#include "metadata/RangeCheckedBytePtr.h"
#include "metadata/TagMap.h"
#include "metadata/TiffDirectory.h"
#include "metadata/TiffEntry.h"
#include "metadata/Types.h"

namespace kav::metadata {

class FileMapping;

// TIFF type of a CIFF entry from the type bits (11 to 13) of its tag: 1 BYTE,
// 2 ASCII, 3 SHORT, 4 LONG, 13 for a sub-heap, 0 for none.
int getCrwFormat(short tag);

class MetaDataParser {
public:
    using Map = std::map<std::string, std::string>;

    // How deep pointers to further directories and heaps are followed.
    static constexpr int kMaxDepth = 32;

    MetaDataParser();
    virtual ~MetaDataParser();
    MetaDataParser(const MetaDataParser&) = delete;
    MetaDataParser& operator=(const MetaDataParser&) = delete;

    // Start and stop the XMP toolkit for the process (0 or -1, see XMPInterface).
    static int initXMP();
    static void deinitXMP();

    // Maps the file read-only: *data = its first byte, returns its size; null and
    // 0 when it cannot be mapped. A file still open is closed first. (The scans
    // for markers are bounded by the cursor they read, not by this size.)
    std::size_t openFile(const std::string& path, std::uint8_t** data);
    void closeFile();
    // The mapped file, as openFile gave it; null and 0 with no file open.
    std::size_t getBuffer(std::uint8_t** data);

    // The main parse: the first non-zero code met, or 0.
    Error parseHeader(const binary_parse::RangeCheckedBytePtr& file);
    // Null data: kErrorBadLength.
    Error parseHeader(const std::uint8_t* data, std::size_t length);
    // A file that cannot be mapped: kErrorBadLength.
    Error parseHeader(const std::string& path);
    // Sets the byte order from the file's first bytes (true: "MM").
    Error getEndian(FileFormat format, const binary_parse::RangeCheckedBytePtr& at);

    // The live key map (not a copy).
    void getMetadata(Map** out);
    Map::iterator metaMapBegin();
    Map::iterator metaMapEnd();
    // The value of the tag table's key for the tag.
    std::size_t getStringFromTag(int tag, std::string* out);
    std::size_t getStringFromTag(const std::string& key, std::string* out);

    // Adds the properties of an XMP packet to the map (after a file parse).
    Error loadXMPData(const std::string& packet);
    // Replaces the key map by the map and merges it into the XMP of the file at
    // the path: true when the file's XMP was read, merged and written back.
    bool setMetadata(const Map* map, const std::string& path, bool);
    void setMetadata(const Map* map);

    // The ICC profile of TIFF tag 34675 when there is one, else the JPEG's.
    std::size_t getIccProfileLength() const;
    void getIccProfile(std::vector<std::uint8_t>* out) const;
    // Copies the profile when `length` is its size (kErrorNone), else
    // kErrorIccLength with the buffer untouched.
    Error getIccProfile(std::uint8_t** buffer, std::size_t length) const;

    // The EXIF maker note (owned by the parser) and its position in the file;
    // null, 0, 0 when there is none.
    void getMakernoteData(std::uint8_t** data, std::size_t* length, std::size_t* offset);
    binary_parse::RangeCheckedBytePtr getMakernoteData(std::size_t* offset);
    // The EXIF directory when the EXIF chain holds exactly one, else a shared
    // empty directory.
    const tiff_directory::TiffDirectory& GetExifData() const;

    // The readers. Positions count from the start of `file`; TIFF offsets are
    // relative to the TIFF base.
    Error parseTiffDir(const binary_parse::RangeCheckedBytePtr& file, unsigned long offset,
                       IfdName name, unsigned long sizeLimit,
                       std::vector<tiff_directory::TiffDirectory>* out);
    bool GetIccData(const binary_parse::RangeCheckedBytePtr& value, const TiffEntry& entry,
                    std::vector<std::uint8_t>* profile, Error* error) const;
    bool GetMakernoteData(const binary_parse::RangeCheckedBytePtr& value, const TiffEntry& entry,
                          std::vector<std::uint8_t>* bytes, std::size_t* offset,
                          Error* error) const;
    bool GetIfdImageTag(const TiffEntry& entry, const binary_parse::RangeCheckedBytePtr& value,
                        IfdImage* record, bool* alsoKey, Error* error) const;
    Error parseJpeg(const binary_parse::RangeCheckedBytePtr& file, unsigned long position);
    Error parseXMP(const binary_parse::RangeCheckedBytePtr& file, unsigned long start,
                   unsigned long length);
    Error parseCiff(const binary_parse::RangeCheckedBytePtr& file, unsigned long length, int start);
    Error parseFuji(const binary_parse::RangeCheckedBytePtr& file);
    Error parseMinolta(const binary_parse::RangeCheckedBytePtr& file, unsigned long);
    // Walks the resources of the `length` bytes at `position`.
    Error parse8BIM(const binary_parse::RangeCheckedBytePtr& file, unsigned long position,
                    unsigned long length);
    Error parseIPTC(const binary_parse::RangeCheckedBytePtr& file, unsigned long position);

    // The image record of a directory role.
    const IfdImage& ifdImage(IfdName name) const;

private:
    // Counts one level of followed pointers for as long as it lives.
    class Descent {
    public:
        explicit Descent(int& depth) : _depth(depth) { ++_depth; }
        ~Descent() { --_depth; }
        Descent(const Descent&) = delete;
        Descent& operator=(const Descent&) = delete;
        bool tooDeep() const { return _depth > kMaxDepth; }

    private:
        int& _depth;
    };
    struct ArrayItems;

    Error parseEntry(const binary_parse::RangeCheckedBytePtr& file, const TiffEntry& entry,
                     std::size_t entryPosition, int* name, unsigned long sizeLimit,
                     tiff_directory::TiffDirectory* current);
    // The tags that point to further directories and blocks, and a few of special
    // form; *handled false for any other tag.
    Error parseTaggedPointer(const binary_parse::RangeCheckedBytePtr& file, const TiffEntry& entry,
                             std::size_t valuePosition, std::uint64_t size, int* name,
                             unsigned long sizeLimit, bool* handled);
    Error insertEntryKey(const binary_parse::RangeCheckedBytePtr& file, const TiffEntry& entry,
                         const binary_parse::RangeCheckedBytePtr& value, std::uint64_t size,
                         int* name, unsigned long sizeLimit,
                         tiff_directory::TiffDirectory* current);
    // The TIFF block of an APP1 "Exif" segment at `at`, in its own byte order.
    Error parseExifSegment(const binary_parse::RangeCheckedBytePtr& file, std::size_t at);
    // Appends the payload of an APP2 "ICC_PROFILE" segment to the JPEG profile.
    Error appendIccChunk(binary_parse::RangeCheckedBytePtr segment);
    Error parseCiffEntry(const binary_parse::RangeCheckedBytePtr& file, std::size_t entryPosition,
                         int start);
    Error flushArray(ArrayItems* items);
    void insertThumbnailStart(const binary_parse::RangeCheckedBytePtr& file, std::size_t start,
                              std::size_t limit, std::size_t length, bool withLength);
    Error insertText(const std::string& key, const std::string& value);
    // Logs a unit that failed and is skipped, and keeps the first code of the parse.
    void skipped(Error code, const char* unit, std::size_t position);
    IfdImage& record(int name);

    bool _bigEndian = false;
    std::size_t _tiffBase = 0;
    std::string _path;
    std::unique_ptr<FileMapping> _mapping;
    MetaData _metadata;
    TagMap _tagMap;
    IptcTagMap _iptcTagMap;
    FileFormat _fileFormat = kUnknownFormat;
    std::vector<std::uint8_t> _tiffIccProfile;
    std::vector<std::uint8_t> _makerNote;
    std::size_t _makerNoteOffset = 0;
    std::vector<std::uint8_t> _jpegIccProfile;
    std::vector<IfdImage> _ifdImages;
    std::set<std::size_t> _visited;
    std::vector<tiff_directory::TiffDirectory> _mainDirectories;
    std::vector<tiff_directory::TiffDirectory> _exifDirectories;
    // The first failure of the current parse, and how deep pointers are followed.
    Error _firstError = kErrorNone;
    int _depth = 0;
};

}  // namespace kav::metadata
