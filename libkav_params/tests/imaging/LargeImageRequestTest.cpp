// A large 16-bit image pulled tile by tile through a view under a paging
// limit far below its size: every tile arrives once, with the source's bytes,
// while the image memory goes through the swap file.

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>

#include "RequestSupport.h"
#include "imaging/Image.h"
#include "imaging/ImageMemoryManager.h"
#include "imaging/ScoreFunctions.h"
#include "imaging/TilingImageSource.h"
#include "memorymanager/nmManager.h"

namespace kav::imaging::test {
namespace {

constexpr int kWidth = 5000;
constexpr int kHeight = 3000;

// The samples of pixel (x, y).
void samplesAt(int x, int y, std::uint16_t* out) {
    out[0] = static_cast<std::uint16_t>(x * 13 + y);
    out[1] = static_cast<std::uint16_t>((y * 7) ^ x);
    out[2] = static_cast<std::uint16_t>(x * y);
    out[3] = static_cast<std::uint16_t>(65535 - x);
}

std::uint32_t swapWrites() {
    kav::memorymanager::nmStatistic figures;
    kav::memorymanager::nmGetStatistic(&figures);
    return figures.writeOperations;
}

class LargeImageRequestTest : public SourceTest {
protected:
    void SetUp() override {
        SourceTest::SetUp();
        // The tile size is a static setting that outlives the fixture, so TearDown() puts back
        // 1024 for the tests that follow.
        ImageSource::setGPUPreferredTileSize(Vec(256, 256));
    }
    void TearDown() override {
        ImageSource::setGPUPreferredTileSize(Vec(1024, 1024));
        SourceTest::TearDown();
    }
};

TEST_F(LargeImageRequestTest, EveryTileOfALargeImageArrivesOnceUnderAPagingLimit) {
    // The source holds 5000 * 3000 pixels of 8 bytes, 120000000 bytes in all, several times the
    // limit.
    ImageMemoryManager::setPhysicalMemoryLimit(32);
    const std::uint32_t writesBefore = swapWrites();
    ImageSource::Ptr source;
    {
        const auto data = kav::util::SharedPtr<GenImageData<unsigned short, 4>>(
            new GenImageData<unsigned short, 4>(kWidth, kHeight));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                samplesAt(x, y, data->pixel(x, y));
            }
        }
        source = TilingImageSource::createRGBA16(data, DrawParameters());
    }
    ASSERT_TRUE(source);
    const TileLayout layout = source->tileLayout();
    // 5000 / 256 rounds up to 20 columns and 3000 / 256 to 12 rows. The last column is 136 pixels
    // wide and the last row 184 high, so partial tiles are checked too.
    ASSERT_EQ(layout.tileCount, Vec(20, 12));

    std::mutex mutex;
    std::multiset<Vec> delivered;
    int wrongTiles = 0;
    const auto recorder = Recorder::make();
    recorder->onReport = [&](const ComputedTileInfo& info) {
        if (info.kind != ComputedTileInfo::TileComputed) {
            return;
        }
        const Rect rect = layout.getTileRect(info.pos.x, info.pos.y);
        const auto pixels = info.tile->getDataRGBA16();
        // The size is compared first: on a mismatch the loops don't run, so pixel() is not asked
        // for positions the tile lacks.
        bool same = pixels->width() == rect.width() && pixels->height() == rect.height();
        std::uint16_t expected[4];
        for (int y = 0; same && y < rect.height(); ++y) {
            for (int x = 0; same && x < rect.width(); ++x) {
                samplesAt(rect.xmin() + x, rect.ymin() + y, expected);
                const unsigned short* got = pixels->pixel(x, y);
                same = got[0] == expected[0] && got[1] == expected[1] && got[2] == expected[2] &&
                       got[3] == expected[3];
            }
        }
        // The pixels are compared before the mutex is taken; it guards just the two results that
        // the test body reads later.
        const std::lock_guard<std::mutex> lock(mutex);
        delivered.insert(info.pos);
        wrongTiles += same ? 0 : 1;
    };

    Image::Ptr image = Image::create(source);
    ImageSource::IndexSet all;
    layout.tiles(all);
    const auto handle = image->requestTiles(
        all, kav::util::SharedPtr<kav::thread::JobScoreFunction>(new LineOrderScoreFunction),
        recorder->tileCallback(), false, recorder->progressCallback());
    ASSERT_TRUE(recorder->waitForEnd(std::chrono::seconds(240)));
    EXPECT_TRUE(wellFormed(recorder->reports()));
    EXPECT_EQ(recorder->end().status, ComputedTileInfo::Success);
    const std::lock_guard<std::mutex> lock(mutex);
    // A multiset keeps duplicates, so a tile delivered twice fails here just as a missing one
    // does.
    EXPECT_EQ(delivered, std::multiset<Vec>(all.begin(), all.end()));
    EXPECT_EQ(wrongTiles, 0);
    // The counter is compared with its value from before the image was built, because earlier
    // tests may already have raised it.
    EXPECT_GT(swapWrites(), writesBefore) << "the image went through the swap file";
    // The view goes first, so that its hold on the source is gone when released() looks.
    image.reset();
    EXPECT_TRUE(released(source));
}

}  // namespace
}  // namespace kav::imaging::test
