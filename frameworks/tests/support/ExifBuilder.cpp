/*
 * Assembles an Exif block: a six-byte prefix, then a small TIFF structure with a main directory
 * and, when needed, an Exif directory, in either byte order. The adding methods queue entries and
 * return the builder for chaining. build() sorts copies of the queues, works out where each
 * directory will lie and then writes them, so it leaves the builder unchanged and can be called
 * again.
 */
#include "support/ExifBuilder.h"

#include <algorithm>
#include <iterator>

namespace qeltest {

std::vector<uint8_t> ExifBuilder::encode16(uint16_t v) const {
    return m_bigEndian
               ? std::vector<uint8_t>{static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}
               : std::vector<uint8_t>{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
}

std::vector<uint8_t> ExifBuilder::encode32(uint32_t v) const {
    std::vector<uint8_t> out(4);
    for (int i = 0; i < 4; ++i) out[m_bigEndian ? 3 - i : i] = static_cast<uint8_t>(v >> (8 * i));
    return out;
}

ExifBuilder& ExifBuilder::mainShort(uint16_t tag, uint16_t value) {
    m_main.push_back({tag, 3, 1, encode16(value)});
    return *this;
}

// The count of a text entry includes its closing zero: "abc" has a count of 4 and still fits in
// the entry.
ExifBuilder& ExifBuilder::mainText(uint16_t tag, const std::string& text) {
    std::vector<uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    m_main.push_back({tag, 2, static_cast<uint32_t>(data.size()), data});
    return *this;
}

ExifBuilder& ExifBuilder::exifShort(uint16_t tag, uint16_t value) {
    m_exif.push_back({tag, 3, 1, encode16(value)});
    return *this;
}

ExifBuilder& ExifBuilder::exifLong(uint16_t tag, uint32_t value) {
    m_exif.push_back({tag, 4, 1, encode32(value)});
    return *this;
}

// The empty data makes build() write offset as it stands, so an entry can point anywhere. Tag
// 0x8769 is the exception: build() fills in its value itself.
ExifBuilder& ExifBuilder::mainRaw(uint16_t tag, uint16_t type, uint32_t count, uint32_t offset) {
    m_main.push_back({tag, type, count, {}, offset});
    return *this;
}

// Makes the Exif pointer lead back to the main directory; queued Exif entries are then not
// written.
ExifBuilder& ExifBuilder::loopExifPointer() {
    m_loop = true;
    return *this;
}

std::vector<uint8_t> ExifBuilder::build() const {
    auto main = m_main;
    const bool hasExif = !m_exif.empty() || m_loop;
    if (hasExif) main.push_back({0x8769, 4, 1, {}, 0});
    auto byTag = [](const Entry& a, const Entry& b) { return a.tag < b.tag; };
    // TIFF wants entries in ascending tag order. The stable sort keeps repeated tags in the order
    // they were added.
    std::stable_sort(main.begin(), main.end(), byTag);
    auto exif = m_exif;
    std::stable_sort(exif.begin(), exif.end(), byTag);

    // Must agree with what writeIfd emits, because exifAt is computed from it before anything is
    // written. Two entries with small values take 2 + 24 + 4 = 30 bytes, which puts the Exif
    // directory at 38.
    auto ifdBytes = [](const std::vector<Entry>& entries) {
        size_t size = 2 + entries.size() * 12 + 4;
        for (const Entry& e : entries)
            if (e.data.size() > 4) size += e.data.size();
        return size;
    };
    const uint32_t mainAt = 8;
    const uint32_t exifAt = mainAt + static_cast<uint32_t>(ifdBytes(main));

    std::vector<uint8_t> tiff =
        m_bigEndian ? std::vector<uint8_t>{'M', 'M', 0, 42} : std::vector<uint8_t>{'I', 'I', 42, 0};
    auto append = [&tiff](const std::vector<uint8_t>& b) {
        tiff.insert(tiff.end(), b.begin(), b.end());
    };
    append(encode32(mainAt));

    auto writeIfd = [&](const std::vector<Entry>& entries, uint32_t at) {
        uint32_t dataAt = at + 2 + static_cast<uint32_t>(entries.size()) * 12 + 4;
        std::vector<uint8_t> data;
        append(encode16(static_cast<uint16_t>(entries.size())));
        for (const Entry& e : entries) {
            append(encode16(e.tag));
            append(encode16(e.type));
            append(encode32(e.count));
            if (e.tag == 0x8769 && e.data.empty()) {
                append(encode32(m_loop ? mainAt : exifAt));
            } else if (e.data.empty()) {
                append(encode32(e.rawOffset));
            } else if (e.data.size() <= 4) {
                auto v = e.data;
                // Padding goes after the value in both byte orders, as TIFF left-justifies short
                // values: a big-endian 6 becomes 00 06 00 00.
                v.resize(4, 0);
                append(v);
            } else {
                append(encode32(dataAt + static_cast<uint32_t>(data.size())));
                data.insert(data.end(), e.data.begin(), e.data.end());
            }
        }
        // A zero link says that no further directory follows.
        append(encode32(0));
        append(data);
    };
    writeIfd(main, mainAt);
    if (!exif.empty() && !m_loop) writeIfd(exif, exifAt);

    static constexpr uint8_t kHeader[] = {'E', 'x', 'i', 'f', 0, 0};
    // Added last because offsets count from the TIFF header, not from this prefix.
    tiff.insert(tiff.begin(), std::begin(kHeader), std::end(kHeader));
    return tiff;
}

}  // namespace qeltest
