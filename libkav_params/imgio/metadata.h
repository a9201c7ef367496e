#pragma once

// The metadata of one image file: an ordered map of XMP-style keys
// ("exif:ColorSpace", "tiff:Orientation") to text values, with the file's colour
// profile. Every loader fills one from its file; the TIFF saver writes one back
// into the saved file's XMP packet.
//
// Loading drives the metadata parser over the whole file. A damaged part of a
// file (a directory, a segment, a packet) costs only that part: the object takes
// every key and the profile that could be read, and is left unchanged only when
// nothing could be read at all (no data, an unknown or unsupported container).
//
// The object has value semantics: a copy holds its own pairs and shares the
// (immutable) profile. It is not synchronised: one thread at a time may change
// it. The XMP toolkit is started by the first load or save that brings no parser
// of its own and stays started for the rest of the process.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KavExport.h"
#include "filesystem/RandomAccessFile.h"
#include "icc/ColorProfile.h"
#include "metadata/RangeCheckedBytePtr.h"
#include "text/FastString.h"
#include "util/SharedPtr.h"

namespace kav::metadata {
class MetaDataParser;
}

namespace kav::imgio {

class KAV_EXPORT Metadata {
public:
    using Text = kav::text::FastString<char>;

    Metadata();
    Metadata(const Metadata& other);
    Metadata& operator=(const Metadata& other);
    ~Metadata();

    // True and *value set when the key exists; false and *value untouched otherwise.
    bool get(const Text& key, Text* value) const;
    void set(const Text& key, const Text& value);
    void remove(const Text& key);
    // Every key in order (byte-wise, bytes compared as signed values).
    std::vector<Text> GetKeys() const;

    // Loads the metadata of the whole file, reading only the parts the parse
    // addresses. True for an empty file (nothing changes); false when the file's
    // size cannot be had or a read falls short (nothing changes), or as
    // LoadFromMemory. The file's position is left where the last read ended.
    bool LoadFromFile(kav::filesystem::RandomAccessFile* file);
    bool LoadFromFile(kav::filesystem::RandomAccessFile* file,
                      kav::metadata::MetaDataParser* parser);
    // Loads the metadata of a whole file held in memory (the range begins at the
    // file's first byte), then the keys of an optional XMP packet given as text.
    // A parse that read something replaces the pairs and the profile even when
    // part of the data failed (the code is logged at WARNING); false with the
    // object unchanged when nothing could be read.
    bool LoadFromMemory(const kav::binary_parse::RangeCheckedBytePtr& bytes, const Text& xmp);
    bool LoadFromMemory(const kav::binary_parse::RangeCheckedBytePtr& bytes, const Text& xmp,
                        kav::metadata::MetaDataParser* parser);
    // Merges the pairs into the XMP packet of the file at the path (keys of the
    // file's packet that the object lacks stay): the parser's verdict.
    bool SaveToFile(const Text& path) const;
    bool SaveToFile(const Text& path, kav::metadata::MetaDataParser* parser) const;
    // The pairs as an XMP packet of their own, for a file whose XMP cannot be
    // updated in place; false when the toolkit cannot serialise it.
    bool SerializeXmp(std::string* packet) const;

    // The profile for the image; null when there is none, and for single-channel
    // images ("tiff:SamplesPerPixel" 1).
    kav::util::SharedPtr<const kav::icc::ColorProfile> GetColorProfile() const;
    // Replaces the profile, for a loader that found it where the parser could
    // not (a container the parser does not read).
    void SetColorProfile(const kav::util::SharedPtr<const kav::icc::ColorProfile>& profile);

private:
    struct Store;

    // Takes the parser's keys and profile unless nothing could be read (the two
    // codes of the file parse and of the XMP text).
    bool adopt(int parsed, int packet, kav::metadata::MetaDataParser* parser);

    std::unique_ptr<Store> _store;
};

namespace detail {

// Sets those properties of an XMP packet that it has to the given values
// (simple properties, such as "tiff:Orientation"); every other property, arrays
// of structures among them, stays as it was, and a packet whose properties have
// those values already stays as it is, byte for byte. False, with the packet
// unchanged, when the toolkit cannot read or write it.
bool UpdateXmpProperties(std::string* packet,
                         const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace detail

}  // namespace kav::imgio
