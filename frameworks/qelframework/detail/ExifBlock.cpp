#include "qelframework/detail/ExifBlock.h"

#include <algorithm>
#include <iterator>

namespace Qel::detail {

namespace {

struct Entry {
  uint16_t tag;
  uint16_t type;
  uint32_t count;
  std::vector<uint8_t> data;  // value bytes, little-endian
};

void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

Entry shortEntry(uint16_t tag, uint32_t value) {
  Entry e{tag, 3, 1, {}};
  put16(e.data, static_cast<uint16_t>(std::min<uint32_t>(value, 65535)));
  return e;
}

Entry longEntry(uint16_t tag, uint32_t value) {
  Entry e{tag, 4, 1, {}};
  put32(e.data, value);
  return e;
}

Entry textEntry(uint16_t tag, const std::string& text) {
  Entry e{tag, 2, static_cast<uint32_t>(text.size() + 1), {}};
  e.data.assign(text.begin(), text.end());
  e.data.push_back(0);
  return e;
}

size_t ifdSize(const std::vector<Entry>& entries) {
  size_t size = 2 + entries.size() * 12 + 4;
  for (const Entry& e : entries)
    if (e.data.size() > 4) size += (e.data.size() + 1) & ~size_t{1};
  return size;
}

// Appends an IFD at offset `at` (relative to the TIFF header).
void writeIfd(std::vector<uint8_t>& tiff, const std::vector<Entry>& entries, uint32_t at) {
  uint32_t dataAt = at + 2 + static_cast<uint32_t>(entries.size()) * 12 + 4;
  std::vector<uint8_t> data;
  put16(tiff, static_cast<uint16_t>(entries.size()));
  for (const Entry& e : entries) {
    put16(tiff, e.tag);
    put16(tiff, e.type);
    put32(tiff, e.count);
    if (e.data.size() <= 4) {
      std::vector<uint8_t> inline4 = e.data;
      inline4.resize(4, 0);
      tiff.insert(tiff.end(), inline4.begin(), inline4.end());
    } else {
      put32(tiff, dataAt + static_cast<uint32_t>(data.size()));
      data.insert(data.end(), e.data.begin(), e.data.end());
      if (data.size() % 2) data.push_back(0);
    }
  }
  put32(tiff, 0);  // no next IFD
  tiff.insert(tiff.end(), data.begin(), data.end());
}

}  // namespace

std::vector<uint8_t> buildExifApp1(const ExifBlockValues& v) {
  std::vector<Entry> exif;
  if (v.isoSpeed) exif.push_back(shortEntry(0x8827, v.isoSpeed));
  if (v.pixelXDimension) exif.push_back(longEntry(0xA002, v.pixelXDimension));
  if (v.pixelYDimension) exif.push_back(longEntry(0xA003, v.pixelYDimension));

  std::vector<Entry> main;
  if (!v.make.empty()) main.push_back(textEntry(0x010F, v.make));
  if (!v.model.empty()) main.push_back(textEntry(0x0110, v.model));
  if (v.orientation >= 1 && v.orientation <= 8) main.push_back(shortEntry(0x0112, v.orientation));
  if (!exif.empty()) main.push_back(longEntry(0x8769, 0));  // offset filled below
  if (main.empty()) return {};

  const uint32_t mainAt = 8;
  const uint32_t exifAt = mainAt + static_cast<uint32_t>(ifdSize(main));
  if (!exif.empty()) {
    main.back().data.clear();
    put32(main.back().data, exifAt);
  }
  std::vector<uint8_t> tiff = {'I', 'I', 42, 0};
  put32(tiff, mainAt);
  writeIfd(tiff, main, mainAt);
  if (!exif.empty()) writeIfd(tiff, exif, exifAt);

  static constexpr uint8_t kHeader[] = {'E', 'x', 'i', 'f', 0, 0};
  tiff.insert(tiff.begin(), std::begin(kHeader), std::end(kHeader));
  return tiff;
}

}  // namespace Qel::detail
