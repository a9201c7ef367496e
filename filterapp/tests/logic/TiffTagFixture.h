#pragma once
// Test fixtures: TIFF files written and read with libtiff directly, with the
// private parameter tag 65006 made known to libtiff.

#include <cstdint>
#include <string>
#include <vector>

namespace logictest {

// An 8-bit RGB TIFF of one directory filled with one colour; `tagText`, when
// not empty, goes into tag 65006 of that directory.
void writeRgbTiff(const std::string& path, int width, int height, uint8_t red, uint8_t green,
                  uint8_t blue, const std::string& tagText);

// One page of a TIFF: an 8-bit RGB image of one colour, with `tagText` in tag 65006 when not
// empty, `subImages` reduced copies of it in sub-directories (SubIFDs), and an opaque alpha
// channel (unassociated) when `alpha`.
struct TiffPage {
    int width = 8, height = 8;
    uint8_t red = 0, green = 0, blue = 0;
    std::string tagText;
    int subImages = 0;
    bool alpha = false;
};

// A TIFF of those pages, in order.
void writeRgbTiffPages(const std::string& path, const std::vector<TiffPage>& pages);

// The text of tag 65006 in directory `directory`; empty when absent.
std::string readParameterTag(const std::string& path, unsigned int directory);

}  // namespace logictest
