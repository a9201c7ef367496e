/*
 * Gives a written TIFF the metadata of its source in two steps around the pixel writing: first the
 * bytes that open the file, later a new first image directory. The second step reads the closed
 * file back, merges directory entries by tag, and gathers the metadata blocks and the encoded
 * directory in one tail. That tail is appended, and the header is then pointed at the directory in
 * it; pixel data stays where it is.
 */
#include "qelframework/detail/TiffCarriedMetadata.h"

#include <cstdio>
#include <map>

#include "qelframework/detail/ByteSource.h"
#include "qelframework/detail/ExifBlock.h"
#include "qelframework/detail/PhotoshopResources.h"
#include "qelframework/detail/TiffIfd.h"

namespace Qel::detail {

namespace {

constexpr uint16_t kTypeByte = 1;
// Both types hold one byte per value, so an entry's count equals the length of its block.
constexpr uint16_t kTypeUndefined = 7;

struct FileCloser {
    std::FILE* file;
    ~FileCloser() {
        if (file) std::fclose(file);
    }
};

// Adds an entry for a block, its bytes inline or appended to `tail`, which
// will start at `tailAt` in the file.
void addBlock(std::map<uint16_t, IfdEntry>& entries, std::vector<uint8_t>& tail, uint64_t tailAt,
              uint16_t tag, uint16_t type, const std::vector<uint8_t>& bytes,
              const TiffLayout& layout) {
    if (bytes.empty()) return;
    IfdEntry entry{tag, type, bytes.size(), {}};
    // TIFF keeps a value that fits the offset field in the field itself: up to 4 bytes in a
    // classic file, 8 in BigTIFF.
    if (bytes.size() <= layout.wordSize()) {
        std::copy(bytes.begin(), bytes.end(), entry.field.begin());
    } else {
        // `tailAt` is even, so an even tail size puts the block at an even file offset.
        if (tail.size() % 2) tail.push_back(0);
        storeUnsigned(entry.field.data(), tailAt + tail.size(), layout.wordSize(), layout.little);
        tail.insert(tail.end(), bytes.begin(), bytes.end());
    }
    // Replaces an entry of the same tag that came from either directory.
    entries[tag] = entry;
}

}  // namespace

std::vector<uint8_t> carriedTiffStart(const CarriedMetadata& carried, bool bigTiff, uint32_t width,
                                      uint32_t height) {
    if (carried.exifApp1.empty()) return {};
    std::vector<uint8_t> start = tiffStructureOfExifApp1(carried.exifApp1, bigTiff);
    if (!start.empty()) setPixelDimensions(start.data(), start.size(), width, height);
    return start;
}

bool joinCarriedMetadata(const std::string& path, const CarriedMetadata& carried, bool hasStart,
                         bool ownSoftware, std::string& error) {
    std::map<uint16_t, IfdEntry> entries;  // by tag: a directory's entries are sorted
    std::vector<uint8_t> tail;
    uint64_t imageAt = 0, size = 0;
    TiffLayout layout;
    {
        // The source lives in this block only, so it is gone before the file is reopened for
        // writing.
        FileSource file(path);
        TiffReader reader(file, 0);
        if (!file.isOpen() || !reader.readHeader(error)) {
            error = "the written file cannot be read back: " + error;
            return false;
        }
        layout = reader.layout();
        size = file.size();
        Ifd start, image;
        imageAt = reader.firstIfd();
        if (hasStart) {
            if (!reader.readIfd(imageAt, start)) {
                error = "the written file has lost its metadata directory";
                return false;
            }
            // The first directory is then the EXIF block's own, and the image's is the next in the
            // chain.
            imageAt = start.next;
        }
        if (!reader.readIfd(imageAt, image)) {
            error = "the written file has no image directory";
            return false;
        }
        for (const IfdEntry& entry : image.entries) entries[entry.tag] = entry;
        // Runs after the image's entries, so the source's descriptive tags replace those libtiff
        // wrote, except Software when the writer keeps its own.
        for (const IfdEntry& entry : start.entries) {
            if (isDescriptiveTag(entry.tag) && !(ownSoftware && entry.tag == kTagSoftware))
                entries[entry.tag] = entry;
        }
        const uint64_t tailAt = size + size % 2;
        // The IPTC datasets as they are: padded to LONG values they would no longer match the
        // digest the Photoshop resources keep of them.
        addBlock(entries, tail, tailAt, kTagIptc, kTypeUndefined, carried.iptc, layout);
        addBlock(entries, tail, tailAt, kTagPhotoshop, kTypeByte,
                 carried.iptc.empty() ? carried.photoshop : resourcesWithoutIptc(carried.photoshop),
                 layout);
        addBlock(entries, tail, tailAt, kTagXmp, kTypeByte, carried.xmp, layout);
        // Makes `tailAt` true for an odd size: at 1001 the blocks were placed from 1002, and this
        // zero fills byte 1001. It must wait until all blocks are added, as their offsets do not
        // count it.
        if (size % 2) tail.insert(tail.begin(), 0);
        // The directory too must begin at an even offset.
        if ((size + tail.size()) % 2) tail.push_back(0);
        std::vector<IfdEntry> sorted;
        for (const auto& [tag, entry] : entries) sorted.push_back(entry);
        // Keeping `image.next` leaves later pages linked, while the old image directory and the
        // EXIF block's drop out of the chain.
        const std::vector<uint8_t> record = encodeIfd(sorted, image.next, layout);
        tail.insert(tail.end(), record.begin(), record.end());
    }
    // The record ends the tail, so its start is found by going back its length: count, entries and
    // next offset. A classic directory of 15 entries takes 2 + 15 * 12 + 4 = 186 bytes.
    const uint64_t directoryAt =
        size + tail.size() -
        (layout.entryCountSize() + entries.size() * layout.entrySize() + layout.wordSize());
    std::vector<uint8_t> pointer;
    appendUnsigned(pointer, directoryAt, layout.wordSize(), layout.little);
    // Updates the file in place; a "w" mode would empty it.
    FileCloser out{std::fopen(path.c_str(), "r+b")};
    // The tail goes first and the header's pointer, at byte 4 or in BigTIFF 8, last, so a failed
    // append leaves the header on the old directory. The flush brings out errors of buffered
    // writes before success is reported.
    const bool written =
        out.file && fseeko(out.file, static_cast<off_t>(size), SEEK_SET) == 0 &&
        std::fwrite(tail.data(), 1, tail.size(), out.file) == tail.size() &&
        fseeko(out.file, static_cast<off_t>(layout.big ? 8 : 4), SEEK_SET) == 0 &&
        std::fwrite(pointer.data(), 1, pointer.size(), out.file) == pointer.size() &&
        std::fflush(out.file) == 0;
    if (!written) error = "the metadata cannot be written into " + path;
    return written;
}

}  // namespace Qel::detail
