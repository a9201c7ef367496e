// Every built-in preset of both filters, applied through the presets controller and the filter
// controller's engine update, changes the rendered preview of a photograph compared with the
// filter's neutral settings.

#include <gtest/gtest.h>

#include <QDir>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "PresetTestSupport.h"
#include "qelframework/PixelData.h"
#include "qelframework/Progress.h"

namespace {

using ui::common::ApplicationConfiguration;

// Renders each tree the filter controller hands on, one at a time, and keeps the preview's
// checksum.
class PreviewRenders {
public:
    // Subscribes for the lifetime of the object. Results of other image types, or without pixels,
    // are passed over and do not count as an arrival.
    explicit PreviewRenders(const std::shared_ptr<kav::plugin::logic::IProcessingEngine>& engine)
        : engine(engine) {
        connection = engine->processingFinished.connect(
            [this](const kav::plugin::logic::ProcessingResults& results) {
                if (results.type != kav::plugin::logic::ImageType::Output || !results.pixels)
                    return;
                std::lock_guard lock(mutex);
                last = checksum(*results.pixels);
                ++count;
                arrived.notify_all();
            });
    }
    // The slot captures this, so it must not stay connected after the object is gone.
    ~PreviewRenders() { connection.disconnect(); }

    // Renders the tree and returns the checksum of its preview.
    std::uint64_t render(const Qel::Dictionary& tree) {
        std::unique_lock lock(mutex);
        // The count is noted before the request, so a preview that arrives before the wait begins
        // still ends it: with before = 3, the arrival makes count 4 and the predicate is true at
        // once.
        const int before = count;
        // The slot locks the same mutex, which is not recursive. Holding it across applyParameters
        // would deadlock if the engine delivered its result on this thread.
        lock.unlock();
        engine->applyParameters(tree, std::make_shared<Qel::Progress>());
        lock.lock();
        const bool delivered =
            arrived.wait_for(lock, std::chrono::minutes(2), [&] { return count > before; });
        // After a timeout the test is marked as failed but goes on, and the value returned is that
        // of an earlier preview.
        EXPECT_TRUE(delivered) << "no preview arrived";
        return last;
    }

private:
    // Folds each byte in by xor and multiplication, so the order of bytes matters as well as their
    // values; unsigned overflow wraps by definition. Only Width * 3 bytes of a row are read,
    // whatever RowBytes says: at a width of 100 that is 300 bytes, and padding behind them cannot
    // make equal pictures differ.
    static std::uint64_t checksum(const Qel::PixelData& pixels) {
        std::uint64_t hash = 1469598103934665603ull;
        for (int y = 0; y < pixels.Height(); ++y) {
            const auto* row = static_cast<const std::uint8_t*>(pixels.Buffer(0)) +
                              static_cast<std::size_t>(pixels.RowBytes(0)) * y;
            for (int x = 0; x < pixels.Width() * 3; ++x) hash = (hash ^ row[x]) * 1099511628211ull;
        }
        return hash;
    }

    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine;
    boost::signals2::connection connection;
    std::mutex mutex;
    std::condition_variable arrived;
    int count = 0;
    std::uint64_t last = 0;
};

class BuiltInPresetRender
    : public ::testing::TestWithParam<ApplicationConfiguration::ApplicationType> {};

TEST_P(BuiltInPresetRender, EveryPresetChangesThePreview) {
    presettest::PresetWorld world(GetParam());
    Qel::Progress loading;
    // loadImage returns an error text; an empty one means the image is loaded.
    ASSERT_EQ(world.plugin->getImageContainer()->loadImage(KAV_SAMPLES_DIR "/coffee.jpg", "Quillon",
                                                           loading),
              "");
    PreviewRenders renders(world.plugin->getProcessingEngine());
    // Each tree the filter controller hands on is rendered before the call returns, so no preview
    // of applyPreset is still pending when the test renders the next tree itself. The hook is
    // installed before the presets controller exists.
    world.filter->forward = [&](const Qel::Dictionary& tree,
                                const std::shared_ptr<Qel::Progress>&) { renders.render(tree); };
    const auto controller = world.makeController();

    const Qel::Dictionary neutral{{world.filter->activationKey, Qel::Value(true)},
                                  {"SelectiveTonalControlActive", Qel::Value(true)}};
    const std::uint64_t neutralPreview = renders.render(neutral);
    // The comparison below means something only if equal settings give equal checksums; otherwise
    // every preset would appear to change the picture.
    ASSERT_EQ(renders.render(neutral), neutralPreview) << "renders are not repeatable";

    const std::vector<ui::preset::Preset> presets = controller->model().getCurrentPresetData();
    // Keeps the loop from passing without having tested anything, should the list come back empty
    // or short.
    ASSERT_GE(presets.size(), 10u);
    for (const ui::preset::Preset& preset : presets) {
        controller->applyPreset(preset.name);
        // A preset whose corrections did not reach the filter ends the test, since its render
        // would say nothing. One that merely looks neutral is recorded, and the remaining presets
        // are still tried.
        ASSERT_EQ(world.filter->current, preset.corrections) << preset.name.toStdString();
        EXPECT_NE(renders.render(world.filter->current), neutralPreview)
            << preset.name.toStdString();
    }
}

// Runs the test once for each filter, with a world of its own.
INSTANTIATE_TEST_SUITE_P(BothFilters, BuiltInPresetRender,
                         ::testing::Values(ApplicationConfiguration::Palvex,
                                           ApplicationConfiguration::Quillon));

}  // namespace
