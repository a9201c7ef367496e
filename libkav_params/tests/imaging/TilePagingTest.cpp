#include <gtest/gtest.h>

#include <vector>

#include "TileSupport.h"
#include "imaging/ImageDataAdapter.h"
#include "memorymanager/nmManager.h"

namespace kav::imaging::test {
namespace {

std::uint32_t readOperations() {
    kav::memorymanager::nmStatistic figures;
    kav::memorymanager::nmGetStatistic(&figures);
    return figures.readOperations;
}

// A tile written in RGBA16 goes to the swap file under a small memory limit
// and comes back as RGB8 with the expected values.
TEST_F(TileTest, APagedOutTileIsReadBackInAnotherFormat) {
    ImageMemoryManager::setPhysicalMemoryLimit(4);
    const ImageTile::Ref tile = ImageTile::create(Vec(256, 256), PfRGB8u);
    {
        auto target = tile->getDataTargetRGBA16();
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                unsigned short* pixel = target->pixel(x, y);
                pixel[0] = static_cast<unsigned short>(x * 257);
                pixel[1] = static_cast<unsigned short>(y * 256 + 100);
                pixel[2] = static_cast<unsigned short>((x ^ y) * 256);
                pixel[3] = 65535;
            }
        }
    }
    {
        // 1 MiB buffers made and dropped beyond the limit push every unlocked
        // buffer out of RAM.
        std::vector<ImageDataAdapter<unsigned char, 4>::Ref> fillers;
        for (int i = 0; i < 8; ++i) {
            fillers.push_back(ImageDataAdapter<unsigned char, 4>::createManaged(512, 512));
        }
    }
    const std::uint32_t readsBefore = readOperations();
    const auto rgb = tile->getDataRGB8();
    EXPECT_GT(readOperations(), readsBefore) << "the primary came back from the swap file";
    int wrong = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const unsigned char* pixel = rgb->pixel(x, y);
            wrong += pixel[0] != x;
            wrong += pixel[1] != (y * 256 + 100) * 255 / 65535;
            wrong += pixel[2] != ((x ^ y) * 256) * 255 / 65535;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(tile->getData<RawImageStorage>()->getCurrentPixelFormat(), PfRGBA16u);
}

}  // namespace
}  // namespace kav::imaging::test
