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
// `count` bytes in the middle of scan `scan` (0: the first) changed, none of them into a marker.
FileBytes changedInScan(FileBytes jpeg, size_t scan, size_t count);
// `count` bytes of image-like data (no FF byte) inserted before the marker of scan `scan`: what a
// decoder that ended the scan before leaves over.
FileBytes leftOverBeforeScan(FileBytes jpeg, size_t scan, size_t count);
// A file of several scans cut halfway through its largest scan, closed by an end marker.
FileBytes cutInLargestScan(const FileBytes& jpeg);
// A progressive file without its last scan, closed by an end marker.
FileBytes withoutLastScan(const FileBytes& jpeg);
// The frame header's size set to `side` x `side`.
FileBytes claimedSize(FileBytes jpeg, uint16_t side);
// Bytes of zero inserted before the end marker, as some cameras pad their files.
FileBytes paddedBeforeEnd(FileBytes jpeg, size_t count);
// The middle third of the second strip or tile of a little-endian TIFF set to zero.
FileBytes damagedSecondBlock(FileBytes tiff);

}  // namespace qeltest
