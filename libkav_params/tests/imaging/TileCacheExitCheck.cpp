// Ends the process with tiles in the tile cache: their pixels in managed
// memory, their source never destroyed. The cache drops them at exit; run
// under the sanitizers, the process must end with status 0 and no report.

#include <cstdio>
#include <vector>

#include "imaging/ImageTile.h"
#include "imaging/SimpleImageSource.h"
#include "imaging/TileCache.h"

int main() {
    using namespace kav::imaging;
    using Vec = kav::math::GenVec<int, 2>;
    kav::util::SharedPtr<GenImageData<unsigned char, 4>> pixels(
        new GenImageData<unsigned char, 4>(64, 64));
    for (int y = 0; y < 64; ++y) {
        for (int i = 0; i < 64 * 4; ++i) pixels->line(y)[i] = static_cast<unsigned char>(i + y);
    }
    // Kept to the end through a pointer that is never freed.
    static auto* const source = new ImageSource::Ptr(SimpleImageSource::create(pixels));
    for (int i = 0; i < 16; ++i) {
        const auto tile = ImageTile::create(Vec(64, 64), PfRGBA8u);
        tile->setDataRGBA8(pixels);
        TileCache::cacheLifeTile(tile, source->get(),
                                 kav::math::GenRect<int>(Vec(64 * i, 0), Vec(64 * i + 64, 64)), 0);
    }
    TileCache::Statistics stats;
    TileCache::getStatistics(stats);
    std::printf("cached %llu bytes\n", static_cast<unsigned long long>(stats.cachedCost));
    return stats.cachedCost == 16u * 64 * 64 * 4 ? 0 : 1;
}
