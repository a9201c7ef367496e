/*
 * Finds, adds and removes the IPTC resource within a run of Photoshop resource blocks. One walker
 * checks each block's bounds and hands its offsets to a visitor, and the functions copy byte
 * ranges by those offsets, so other resources pass through unchanged.
 */
#include "qelframework/detail/PhotoshopResources.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Qel::detail {

namespace {

constexpr uint16_t kIptcResource = 0x0404;

struct Resource {
    uint16_t id;
    size_t start;  // offset of its "8BIM"
    size_t data;   // offset of its data
    size_t size;
    size_t end;  // after its data and the pad byte (which may be missing at the end)
};

uint32_t bigEndian(const uint8_t* p, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

// Calls `visit` for each well-formed resource until it returns false or the
// blocks end or break off.
template <typename Visit>
void forEachResource(const std::vector<uint8_t>& r, Visit visit) {
    size_t at = 0;
    // 12 bytes is the smallest block: signature 4, id 2, empty padded name 2, size 4.
    while (at + 12 <= r.size() && std::memcmp(r.data() + at, "8BIM", 4) == 0) {
        const uint16_t id = static_cast<uint16_t>(bigEndian(r.data() + at + 4, 2));
        // The length byte counts towards the padding: an empty name takes 2 bytes, one of 5
        // characters takes 6.
        size_t name = 1 + r[at + 6];
        name += name % 2;
        const size_t sizeAt = at + 6 + name;
        if (sizeAt + 4 > r.size()) return;
        const size_t size = bigEndian(r.data() + sizeAt, 4);
        const size_t data = sizeAt + 4;
        // Compared by subtraction, which cannot wrap because `data` is within the buffer; adding a
        // huge size to it might.
        if (size > r.size() - data) return;
        const Resource resource{id, at, data, size, std::min(data + size + size % 2, r.size())};
        if (!visit(resource)) return;
        at = resource.end;
    }
}

}  // namespace

std::vector<uint8_t> iptcOfResources(const std::vector<uint8_t>& resources) {
    std::vector<uint8_t> iptc;
    forEachResource(resources, [&](const Resource& r) {
        if (r.id != kIptcResource) return true;
        iptc.assign(resources.begin() + static_cast<std::ptrdiff_t>(r.data),
                    resources.begin() + static_cast<std::ptrdiff_t>(r.data + r.size));
        // Stops the walk: the first IPTC resource wins.
        return false;
    });
    return iptc;
}

std::vector<uint8_t> resourcesWithIptc(const std::vector<uint8_t>& resources,
                                       const std::vector<uint8_t>& iptc) {
    if (iptc.empty() || !iptcOfResources(resources).empty()) return resources;
    std::vector<uint8_t> out = resources;
    // The two closing zeros are an empty name with its pad byte.
    const uint8_t head[] = {'8', 'B', 'I', 'M', kIptcResource >> 8, kIptcResource & 0xFF, 0, 0};
    out.insert(out.end(), std::begin(head), std::end(head));
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(iptc.size() >> shift));
    out.insert(out.end(), iptc.begin(), iptc.end());
    // The pad byte is not counted in the size written above.
    if (iptc.size() % 2) out.push_back(0);
    return out;
}

std::vector<uint8_t> resourcesWithoutIptc(const std::vector<uint8_t>& resources) {
    std::vector<uint8_t> out;
    forEachResource(resources, [&](const Resource& r) {
        // Copies from the signature through the padding. Whatever follows a malformed block is not
        // visited and so is dropped.
        if (r.id != kIptcResource)
            out.insert(out.end(), resources.begin() + static_cast<std::ptrdiff_t>(r.start),
                       resources.begin() + static_cast<std::ptrdiff_t>(r.end));
        return true;
    });
    return out;
}

}  // namespace Qel::detail
