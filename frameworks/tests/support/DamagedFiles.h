#pragma once
// Damage done to intact JPEG and TIFF files for fixtures, as a bad disk, a cut-off transfer or a
// careless tool does it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qeltest {

using FileBytes = std::vector<uint8_t>;

// The first `fraction` of the file, closed by an end marker.
FileBytes cutWithEndMarker(const FileBytes& jpeg, double fraction);
// The middle third of the image data (after the first scan marker) set to zero.
FileBytes zeroHole(FileBytes jpeg);
// The fourth restart marker turned into image data (FF 00, a stuffed byte).
FileBytes damagedRestart(FileBytes jpeg);
// `count` bytes of the image data set to zero, from three tenths into it.
FileBytes zeroHole(FileBytes jpeg, size_t count);
// The last `fraction` of the image data (from the first scan's marker to the end marker) set to
// zero, the end marker kept: a copy cut short on a file the system had already given its size.
FileBytes zeroedTail(FileBytes jpeg, double fraction);
// `count` bytes in the middle of scan `scan` (0: the first) changed, none of them into a marker.
FileBytes changedInScan(FileBytes jpeg, size_t scan, size_t count);
// `count` bytes of image-like data (no FF byte) inserted right after the image data of scan `scan`
// (0: the first), before the marker that follows it: what a decoder that ended the scan early
// leaves over.
FileBytes leftOverAfterScan(FileBytes jpeg, size_t scan, size_t count);
// `bytes` inserted right before the marker of scan `scan`, after the segment that precedes it.
FileBytes insertedBeforeScan(FileBytes jpeg, size_t scan, const FileBytes& bytes);
// The last scan, from its marker to the end marker, repeated to make `copies` of it.
FileBytes repeatedLastScan(const FileBytes& jpeg, size_t copies);
// A file of several scans cut halfway through its largest scan, closed by an end marker.
FileBytes cutInLargestScan(const FileBytes& jpeg);
// A progressive file without its last scan, closed by an end marker.
FileBytes withoutLastScan(const FileBytes& jpeg);
// The frame header's size set to `side` x `side`.
FileBytes claimedSize(FileBytes jpeg, uint16_t side);
// `count` bytes of `fill` inserted before the end marker, as some encoders pad their files.
FileBytes paddedBeforeEnd(FileBytes jpeg, size_t count, uint8_t fill = 0x00);
// The middle third of the second strip or tile of a little-endian TIFF set to zero.
FileBytes damagedSecondBlock(FileBytes tiff);
// The tile size of a little-endian tiled TIFF declared `width` x `length`.
FileBytes declaredTileSize(FileBytes tiff, uint32_t width, uint32_t length);

}  // namespace qeltest
