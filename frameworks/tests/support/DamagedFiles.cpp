/*
 * Makes damaged copies of JPEG and TIFF files by locating a marker or directory entry and then
 * cutting, zeroing, changing or inserting bytes around it. The JPEG functions find their place
 * with find() or, when they work on a particular scan, with scanStarts(); those that drop the tail
 * put an end marker back through closed(). The TIFF functions walk the first directory, reading it
 * as little-endian. Several throw when the structure they need is absent, so that a fixture
 * doesn't pass for damaged while still intact.
 */
#include "support/DamagedFiles.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qeltest {

namespace {

const FileBytes kEndMarker{0xFF, 0xD9};

// Gives the offset of the first match at or after from, and throws if there is none. It compares
// bare bytes without parsing segments.
size_t find(const FileBytes& b, const FileBytes& what, size_t from = 0) {
    const auto at = std::search(b.begin() + static_cast<std::ptrdiff_t>(from), b.end(),
                                what.begin(), what.end());
    if (at == b.end()) throw std::runtime_error("marker not found");
    return static_cast<size_t>(at - b.begin());
}

FileBytes closed(FileBytes b) {
    b.insert(b.end(), kEndMarker.begin(), kEndMarker.end());
    return b;
}

// Clears the half-open range: from is zeroed, to is not.
void zero(FileBytes& b, size_t from, size_t to) {
    std::fill(b.begin() + static_cast<std::ptrdiff_t>(from),
              b.begin() + static_cast<std::ptrdiff_t>(to), 0);
}

}  // namespace

FileBytes cutWithEndMarker(const FileBytes& jpeg, double fraction) {
    return closed(FileBytes(
        jpeg.begin(),
        jpeg.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(jpeg.size()) * fraction)));
}

FileBytes zeroHole(FileBytes jpeg) {
    const size_t data = find(jpeg, {0xFF, 0xDA});
    // With the scan marker at 100 in a file of 400 bytes, a third is 100 and bytes 200 to 299 are
    // cleared.
    const size_t third = (jpeg.size() - data) / 3;
    zero(jpeg, data + third, data + 2 * third);
    return jpeg;
}

FileBytes zeroHole(FileBytes jpeg, size_t count) {
    const size_t data = find(jpeg, {0xFF, 0xDA});
    const size_t from = data + (jpeg.size() - data) * 3 / 10;
    // The 2 keeps the end marker out of the hole.
    if (from + count + 2 > jpeg.size()) throw std::runtime_error("hole larger than the data");
    zero(jpeg, from, from + count);
    return jpeg;
}

FileBytes zeroedTail(FileBytes jpeg, double fraction) {
    const size_t data = find(jpeg, {0xFF, 0xDA});
    // The end marker stays outside the range: with the scan at 100, a size of 402 and a fraction
    // of 0.25, bytes 325 to 399 are cleared.
    const size_t end = jpeg.size() - kEndMarker.size();
    const auto count = static_cast<size_t>(static_cast<double>(end - data) * fraction);
    zero(jpeg, end - count, end);
    return jpeg;
}

FileBytes damagedRestart(FileBytes jpeg) {
    // The search starts at the first scan, so the same two bytes in an earlier segment are not
    // mistaken for the restart marker.
    jpeg[find(jpeg, {0xFF, 0xD3}, find(jpeg, {0xFF, 0xDA})) + 1] = 0x00;
    return jpeg;
}

// Where each scan starts (its marker), and the end of the file.
std::vector<size_t> scanStarts(const FileBytes& jpeg) {
    std::vector<size_t> starts;
    for (size_t at = find(jpeg, {0xFF, 0xDA}); at + 1 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA) starts.push_back(at);
    // The file size closes the list, so scan i spans starts[i] to starts[i + 1], and a file of n
    // scans has n + 1 entries. Callers rely on this for their range checks and take the last scan
    // from size() - 2.
    starts.push_back(jpeg.size());
    return starts;
}

FileBytes changedInScan(FileBytes jpeg, size_t scan, size_t count) {
    const std::vector<size_t> starts = scanStarts(jpeg);
    if (scan + 1 >= starts.size()) throw std::runtime_error("no such scan");
    // Centres the change: for a scan from 100 to 300 and a count of 20, it covers bytes 190 to
    // 209.
    size_t from = (starts[scan] + starts[scan + 1] - count) / 2;
    // Not the stuffed zero after an FF byte: that would make the two a marker.
    if (jpeg[from - 1] == 0xFF) ++from;
    for (size_t at = from; at < from + count; ++at) {
        // The sum wraps at 256, so each byte ends up different: 0xFF becomes 0x32, and 0xCC, which
        // would give 0xFF, becomes 0x12.
        jpeg[at] = static_cast<uint8_t>(jpeg[at] + 0x33);
        // An FF byte would start a marker, or stuff one byte more.
        if (jpeg[at] == 0xFF) jpeg[at] = 0x12;
    }
    return jpeg;
}

// `count` bytes that look like image data: no FF byte.
FileBytes imageLikeData(size_t count) {
    FileBytes data;
    // The values cycle from 0x21 to 0x70.
    for (size_t i = 0; i < count; ++i) data.push_back(static_cast<uint8_t>(0x21 + i % 0x50));
    return data;
}

// The search for the following marker begins past the scan header, whose big-endian length counts
// its own two bytes: a length of 12 starts it 14 bytes after the scan marker.
FileBytes leftOverAfterScan(FileBytes jpeg, size_t scan, size_t count) {
    const std::vector<size_t> starts = scanStarts(jpeg);
    if (scan + 1 >= starts.size()) throw std::runtime_error("no such scan");
    // The first marker after the scan's header that is neither a stuffed byte, a restart marker
    // nor fill.
    size_t at = starts[scan] + 2 + (jpeg[starts[scan] + 2] << 8 | jpeg[starts[scan] + 3]);
    while (at + 1 < jpeg.size() &&
           !(jpeg[at] == 0xFF && jpeg[at + 1] != 0x00 && jpeg[at + 1] != 0xFF &&
             (jpeg[at + 1] < 0xD0 || jpeg[at + 1] > 0xD7)))
        ++at;
    const FileBytes data = imageLikeData(count);
    jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(at), data.begin(), data.end());
    return jpeg;
}

FileBytes insertedBeforeScan(FileBytes jpeg, size_t scan, const FileBytes& bytes) {
    const std::vector<size_t> starts = scanStarts(jpeg);
    if (scan + 1 >= starts.size()) throw std::runtime_error("no such scan");
    jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(starts[scan]), bytes.begin(),
                bytes.end());
    return jpeg;
}

FileBytes repeatedLastScan(const FileBytes& jpeg, size_t copies) {
    const std::vector<size_t> starts = scanStarts(jpeg);
    const auto last = jpeg.begin() + static_cast<std::ptrdiff_t>(starts[starts.size() - 2]);
    // The end marker is left out of the copied scan, or the first copy would already end the
    // image; closed() adds it once after the last.
    const FileBytes scan(last, jpeg.end() - 2);
    FileBytes repeated(jpeg.begin(), last);
    for (size_t i = 0; i < copies; ++i) repeated.insert(repeated.end(), scan.begin(), scan.end());
    return closed(std::move(repeated));
}

FileBytes cutInLargestScan(const FileBytes& jpeg) {
    const std::vector<size_t> starts = scanStarts(jpeg);
    size_t cut = 0, largest = 0;
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        // On a tie the first scan wins. With starts 100, 200 and 500, the scan at 200 is largest
        // and the cut falls at 350.
        if (starts[i + 1] - starts[i] > largest) {
            largest = starts[i + 1] - starts[i];
            cut = starts[i] + largest / 2;
        }
    }
    return closed(FileBytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(cut)));
}

FileBytes withoutLastScan(const FileBytes& jpeg) {
    const std::vector<size_t> starts = scanStarts(jpeg);
    // Tables placed between the last two scans stay in the file.
    const size_t last = starts[starts.size() - 2];
    return closed(FileBytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(last)));
}

// Looks for a baseline, extended or progressive frame header. After the marker come two length
// bytes and one precision byte, so the height lies at +5 and the width at +7, both with the high
// byte first.
FileBytes claimedSize(FileBytes jpeg, uint16_t side) {
    size_t at = 2;
    while (at + 9 < jpeg.size() &&
           !(jpeg[at] == 0xFF &&
             (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC1 || jpeg[at + 1] == 0xC2)))
        ++at;
    if (at + 9 >= jpeg.size()) throw std::runtime_error("no frame header");
    jpeg[at + 5] = jpeg[at + 7] = static_cast<uint8_t>(side >> 8);
    jpeg[at + 6] = jpeg[at + 8] = static_cast<uint8_t>(side & 0xFF);
    return jpeg;
}

FileBytes paddedBeforeEnd(FileBytes jpeg, size_t count, uint8_t fill) {
    jpeg.insert(jpeg.end() - 2, count, fill);
    return jpeg;
}

// Needs at least two strips or tiles stored with LONG arrays: a single value would sit in the
// entry itself instead of behind an offset. The + 4 steps over the first array element to the
// second.
FileBytes damagedSecondBlock(FileBytes tiff) {
    const auto u16 = [&](size_t at) { return static_cast<uint32_t>(tiff[at] | tiff[at + 1] << 8); };
    const auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    const size_t ifd = u32(4);
    uint32_t offset = 0, count = 0;
    for (uint32_t i = 0; i < u16(ifd); ++i) {
        const size_t entry = ifd + 2 + i * 12;
        // Several strips (offsets 273, byte counts 279) or tiles (324, 325): the entry points
        // at an array of LONG values.
        const uint32_t tag = u16(entry);
        if ((tag == 273 || tag == 324) && u16(entry + 2) == 4) offset = u32(u32(entry + 8) + 4);
        if ((tag == 279 || tag == 325) && u16(entry + 2) == 4) count = u32(u32(entry + 8) + 4);
    }
    if (offset == 0 || count == 0) throw std::runtime_error("no second strip");
    // For a block at 1000 of 300 bytes, this clears 1100 to 1199.
    zero(tiff, offset + count / 3, offset + 2 * count / 3);
    return tiff;
}

FileBytes declaredTileSize(FileBytes tiff, uint32_t width, uint32_t length) {
    const auto u16 = [&](size_t at) { return static_cast<uint32_t>(tiff[at] | tiff[at + 1] << 8); };
    const auto put = [&](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) tiff[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    const size_t ifd = u16(4) | u16(6) << 16;
    int found = 0;
    for (uint32_t i = 0; i < u16(ifd); ++i) {
        const size_t entry = ifd + 2 + i * 12;
        const uint32_t tag = u16(entry);
        if (tag != 322 && tag != 323) continue;  // TileWidth, TileLength: one LONG each
        // Type and count are rewritten along with the value, since the size may have been stored
        // as a SHORT; one LONG fits in the entry's value field. The tile data and its offsets stay
        // as they were.
        put(entry + 2, 4, 2);
        put(entry + 4, 1, 4);
        put(entry + 8, tag == 322 ? width : length, 4);
        ++found;
    }
    if (found != 2) throw std::runtime_error("no tile size");
    return tiff;
}

}  // namespace qeltest
