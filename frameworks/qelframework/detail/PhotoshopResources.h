#pragma once
// Photoshop image resource blocks ("8BIM", a 16-bit id, a padded Pascal name,
// a 32-bit size and the padded data, all big-endian), as JPEG files keep them
// in APP13 segments and TIFF files in tag 34377. Resource 0x0404 holds the
// IPTC datasets.

#include <cstdint>
#include <vector>

namespace Qel::detail {

// The data of the IPTC resource; empty when there is none or the blocks are
// damaged before it.
std::vector<uint8_t> iptcOfResources(const std::vector<uint8_t>& resources);

// The resources with an IPTC resource holding `iptc` appended when they have
// none (or made of that resource alone when they are empty): a JPEG keeps its
// IPTC there.
std::vector<uint8_t> resourcesWithIptc(const std::vector<uint8_t>& resources,
                                       const std::vector<uint8_t>& iptc);

// The resources without their IPTC resource: a TIFF keeps the datasets in a
// tag of their own, and readers would see them twice.
std::vector<uint8_t> resourcesWithoutIptc(const std::vector<uint8_t>& resources);
}  // namespace Qel::detail
