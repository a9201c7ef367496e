// The tile sizes a TIFF may declare for its picture: up to the picture's sides rounded up to TIFF's
// 16-pixel step, or to a common tile side for a smaller picture, within the absolute limits.

#include <gtest/gtest.h>

#include <cstdint>

#include "imgio/tiff_tile_limit.h"

namespace kav {
namespace {

struct TileCase {
    std::uint32_t tileWidth, tileLength, width, length;
    bool allowed;
};

TEST(TiffTileSize, IsBoundedByThePictureItServes) {
    const TileCase cases[] = {
        {256, 256, 200, 200, true},          // as libtiff's tools write a small picture
        {1024, 1024, 200, 200, true},        // the common side
        {1040, 16, 200, 200, false},         // wider than both
        {16, 1040, 200, 200, false},         // taller than both
        {16384, 16384, 200, 200, false},     // 800 MB for a picture of 120 KB
        {4000, 16, 4000, 3000, true},        // the picture's width
        {4000, 3008, 4000, 3000, true},      // the picture's height rounded up to 16
        {4000, 3024, 4000, 3000, false},     // one step more
        {4016, 16, 4001, 3000, true},        // the width rounded up
        {65520, 7632, 65535, 65535, false},  // beyond 500 megapixels
        {65536, 16, 65535, 65535, false},    // beyond the longest side
        {65535, 16, 65535, 65535, true},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tileWidth << " x " << c.tileLength << " for "
                                        << c.width << " x " << c.length);
        const std::string problem =
            tiffTileSizeProblem(c.tileWidth, c.tileLength, c.width, c.length);
        EXPECT_EQ(problem.empty(), c.allowed) << problem;
    }
    EXPECT_EQ(tiffTileSizeProblem(16384, 16384, 200, 200),
              "tiles of 16384 x 16384 pixels for a picture of 200 x 200 pixels, where a tile side "
              "is at most the picture's, rounded up to 16 pixels, or 1024 pixels, and a tile at "
              "most 65535 pixels a side and 500 megapixels");
}

}  // namespace
}  // namespace kav
