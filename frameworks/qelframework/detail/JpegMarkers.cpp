/*
 * Walks a JPEG header segment by segment, from the start-of-image marker to the start of scan, and
 * collects what the caller needs to carry metadata over and to describe the frame. Most segments
 * are stored as they are met, while ICC chunks wait in a map until the walk ends, because the
 * profile is usable only when complete. Quality is estimated separately, by comparing a luminance
 * table with the standard one scaled to each quality.
 */
#include "qelframework/detail/JpegMarkers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace Qel::detail {

namespace {

// Luminance quantisation table of the JPEG standard (Annex K), natural order.
constexpr uint16_t kStandardLuma[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};

// Natural-order index of each zigzag position.
constexpr uint8_t kZigzagToNatural[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// 12 identifier bytes with their NUL, then one byte each for sequence and count: 14.
constexpr size_t kIccHeaderBytes = 14;  // "ICC_PROFILE\0", sequence, count

}  // namespace

// `markers` is reset first but filled along the way, so after a false return it may hold part of
// the header.
bool readJpegMarkers(const ByteSource& source, JpegMarkers& markers, std::string& error) {
    markers = JpegMarkers{};
    uint8_t soi[2];
    if (!source.read(0, soi, 2) || soi[0] != 0xFF || soi[1] != 0xD8) {
        error = "the file does not start with a JPEG marker";
        return false;
    }
    // Keyed by sequence number, so iterating joins the chunks in profile order even when the file
    // stores them in another.
    std::map<uint8_t, std::vector<uint8_t>> iccChunks;
    uint8_t iccCount = 0;
    uint64_t pos = 2;
    while (true) {
        uint8_t m[2];
        if (!source.read(pos, m, 2)) {
            error = "the JPEG file ends before its image data";
            return false;
        }
        if (m[0] != 0xFF) {
            error = "the JPEG file has a damaged marker";
            return false;
        }
        if (m[1] == 0xFF) {  // fill byte
            // Moves one byte, not two: the second 0xFF may itself be the start of the marker.
            ++pos;
            continue;
        }
        const uint8_t marker = m[1];
        pos += 2;
        // SOI, RST0 to RST7 and TEM stand alone. Reading a length after them would take bytes of
        // the next marker for it.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
        if (marker == 0xD9) {
            error = "the JPEG file has no image data";
            return false;
        }
        uint8_t lengthBytes[2];
        if (!source.read(pos, lengthBytes, 2)) {
            error = "the JPEG file is truncated in a marker";
            return false;
        }
        // The length counts its own two bytes but not the marker. Bytes 00 43 give 67, so a
        // payload of 65: one 8-bit quantisation table with its leading byte.
        const size_t length = static_cast<size_t>(lengthBytes[0] << 8 | lengthBytes[1]);
        if (length < 2) {
            error = "the JPEG file has a marker of impossible length";
            return false;
        }
        std::vector<uint8_t> payload(length - 2);
        if (!source.read(pos + 2, payload.data(), payload.size())) {
            error = "the JPEG file is truncated in a marker";
            return false;
        }
        pos += length;
        if (marker == 0xDA) break;  // start of scan: the header is over
        if (marker == 0xE0 && !markers.jfifDensity && payload.size() >= 12 &&
            std::memcmp(payload.data(), "JFIF\0", 5) == 0) {
            // After the five identifier bytes come two of version, then the unit at 7, X at 8 and
            // Y at 10, hence the minimum of 12 bytes. The first JFIF segment wins.
            markers.jfifDensity =
                JfifDensity{payload[7], static_cast<uint16_t>(payload[8] << 8 | payload[9]),
                            static_cast<uint16_t>(payload[10] << 8 | payload[11])};
        } else if (marker == 0xE1 && markers.exifApp1.empty() && payload.size() >= 6 &&
                   std::memcmp(payload.data(), "Exif\0\0", 6) == 0) {
            markers.exifApp1 = std::move(payload);
        } else if (marker == 0xE1 && markers.xmpPacket.empty() &&
                   payload.size() > sizeof kXmpNamespace &&
                   std::memcmp(payload.data(), kXmpNamespace, sizeof kXmpNamespace) == 0) {
            // The sizeof of the namespace array includes its closing NUL, so the packet starts
            // right after it.
            markers.xmpPacket.assign(payload.begin() + sizeof kXmpNamespace, payload.end());
        } else if (marker == 0xED && payload.size() > sizeof kPhotoshopSignature &&
                   std::memcmp(payload.data(), kPhotoshopSignature, sizeof kPhotoshopSignature) ==
                       0) {
            // Segments are joined in file order, so a resource block split between two of them
            // becomes whole again.
            markers.photoshop.insert(markers.photoshop.end(),
                                     payload.begin() + sizeof kPhotoshopSignature, payload.end());
        } else if (marker == 0xE2 && payload.size() > kIccHeaderBytes &&
                   std::memcmp(payload.data(), "ICC_PROFILE\0", 12) == 0) {
            const uint8_t seq = payload[12];
            const uint8_t count = payload[13];
            // Sequence numbers run from 1 to count, and each chunk must agree with the count of
            // the first accepted one. Others are skipped without failing the file.
            if (seq >= 1 && count >= 1 && seq <= count && (iccCount == 0 || iccCount == count)) {
                iccCount = count;
                iccChunks[seq].assign(payload.begin() + kIccHeaderBytes, payload.end());
            }
        } else if (marker == 0xDB) {
            // One or more tables: Pq/Tq byte then 64 entries of 8 or 16 bits.
            size_t at = 0;
            while (at < payload.size()) {
                const uint8_t pq = payload[at] >> 4, tq = payload[at] & 0x0F;
                const size_t entryBytes = pq ? 2 : 1;
                // A table cut short ends the segment; those before it are kept.
                if (at + 1 + 64 * entryBytes > payload.size()) break;
                // Destination 0 is taken as luminance. A later definition replaces an earlier one.
                if (tq == 0) {
                    std::array<uint16_t, 64> table{};
                    for (size_t i = 0; i < 64; ++i) {
                        const uint8_t* p = payload.data() + at + 1 + i * entryBytes;
                        table[i] = pq ? static_cast<uint16_t>(p[0] << 8 | p[1]) : p[0];
                    }
                    markers.lumaQuantZigzag = table;
                }
                at += 1 + 64 * entryBytes;
            }
        } else if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 &&
                   marker != 0xCC && payload.size() >= 6) {
            // Byte 0 is the sample precision, which is not kept. C4, C8 and CC are excluded above
            // because they lie among the frame header codes without being frame headers.
            markers.height = static_cast<uint32_t>(payload[1] << 8 | payload[2]);
            markers.width = static_cast<uint32_t>(payload[3] << 8 | payload[4]);
            markers.components = payload[5];
        }
    }
    // Accepted numbers lie within 1 to count, so an equal size means that no chunk is missing. An
    // incomplete profile is left empty and is no error.
    if (iccCount != 0 && iccChunks.size() == iccCount) {
        for (const auto& chunk : iccChunks)
            markers.iccProfile.insert(markers.iccProfile.end(), chunk.second.begin(),
                                      chunk.second.end());
    }
    if (markers.width == 0 || markers.height == 0 || markers.components == 0) {
        error = "the JPEG file has no frame header";
        return false;
    }
    return true;
}

uint32_t estimateJpegQuality(const std::array<uint16_t, 64>& lumaQuantZigzag) {
    uint32_t best = 0;
    long bestError = -1;
    for (uint32_t q = 1; q <= 100; ++q) {
        // The scaling libjpeg uses: quality 25 gives 200 percent, so the first entry 16 becomes
        // 32; quality 75 gives 50 percent, and (16 * 50 + 50) / 100 is 8. At 100 the scale is 0
        // and the clamp lifts each entry to 1.
        const long scale = q < 50 ? 5000 / q : 200 - 2 * q;
        long error = 0;
        for (size_t i = 0; i < 64; ++i) {
            const long expected = std::clamp(
                (static_cast<long>(kStandardLuma[kZigzagToNatural[i]]) * scale + 50) / 100, 1L,
                255L);
            error += std::labs(expected - static_cast<long>(lumaQuantZigzag[i]));
        }
        // Strictly smaller, so on a tie the lower quality stays. The -1 marks that nothing has
        // been compared yet.
        if (bestError < 0 || error < bestError) {
            bestError = error;
            best = q;
        }
    }
    return best;
}

}  // namespace Qel::detail
