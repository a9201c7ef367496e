/*
 * Tests the arithmetic and the signals of NavigatorController, which relates a thumbnail, a cursor
 * rectangle on it and the visible part of the original image. The original size and the system
 * scaling fix the thumbnail; the zoomed size and the preview zone then fix the cursor, whose
 * position maps back to the original. Signals records what is announced from the moment it is
 * built, so where a test constructs it decides which calls count. Many figures use a 6000 x 4000
 * original with a 150 x 100 thumbnail, where one thumbnail pixel stands for 40 original pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "logic/NavigatorController.h"
#include "qelframework/Progress.h"

namespace kav::plugin::logic {
namespace {

// Everything the navigator announced.
struct Signals {
    // The lambdas keep the this pointer, so the object must not be copied or moved and has to
    // outlive every signal it is to receive.
    explicit Signals(NavigatorController& navigator) {
        navigator.backgroundImageSizeUpdate.connect(
            [this](const Qel::Size& size) { backgroundSizes.push_back(size); });
        navigator.cursorSizeUpdate.connect(
            [this](const Qel::Size& size) { cursorSizes.push_back(size); });
        navigator.cursorPositionUpdate.connect(
            [this](const IntPoint& point) { cursorPositions.push_back(point); });
        navigator.enabledUpdate.connect([this](bool enabled) { enabledStates.push_back(enabled); });
        navigator.backgroundImageRequest.connect(
            [this](const std::shared_ptr<Qel::Progress>& p) { backgroundRequests.push_back(p); });
        navigator.selectedImageRequest.connect(
            [this](const std::shared_ptr<Qel::Progress>& p) { selectedRequests.push_back(p); });
    }
    std::vector<Qel::Size> backgroundSizes;
    std::vector<Qel::Size> cursorSizes;
    std::vector<IntPoint> cursorPositions;
    std::vector<bool> enabledStates;
    std::vector<std::shared_ptr<Qel::Progress>> backgroundRequests;
    std::vector<std::shared_ptr<Qel::Progress>> selectedRequests;
};

TEST(NavigatorController, FreshController) {
    NavigatorController navigator;
    EXPECT_FALSE(navigator.isEnabled());
    EXPECT_EQ(navigator.getBackgroundImageSize(), (Qel::Size{0, 0}));
    EXPECT_FLOAT_EQ(navigator.getBackgroundImageCorrection(), 1.0F);
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{0, 0, 0, 0}));
    EXPECT_EQ(navigator.getCurrentImageRect(), (Qel::Rect{0, 0, 0, 0}));
    EXPECT_EQ(navigator.getImageScaleLevel(), 0);
}

TEST(NavigatorController, ThumbnailSizeLevelAndCorrection) {
    struct Case {
        Qel::Size original;
        double scaling;
        Qel::Size thumbnail;
        int level;
        float correction;
    };
    // The longer side of the thumbnail is 150 times the scaling. 6000 / 150 = 40 and the largest
    // power of two not above it is 32, so the level is 5 and the correction 32 / 40 = 0.8. With
    // 300 x 200 the ratio is exactly 2, giving level 1 and correction 1.
    const Case cases[] = {
        {{6000, 4000}, 1.0, {150, 100}, 5, 0.8F},
        {{6000, 4000}, 2.0, {300, 200}, 4, 0.8F},
        {{4000, 6000}, 1.0, {100, 150}, 5, 0.8F},
        {{1500, 1500}, 1.0, {150, 150}, 3, 0.8F},
        {{300, 200}, 1.0, {150, 100}, 1, 1.0F},
        // Smaller than the thumbnail: rendered at full size and scaled up, never at
        // a negative level.
        {{128, 128}, 2.0, {300, 300}, 0, 300.0F / 128.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.original.width << "x" << c.original.height << " at " << c.scaling);
        NavigatorController navigator;
        navigator.setOperationSystemScaling(c.scaling);
        navigator.setOriginalImgeSize(c.original);
        EXPECT_EQ(navigator.getBackgroundImageSize(), c.thumbnail);
        EXPECT_EQ(navigator.getImageScaleLevel(), c.level);
        EXPECT_NEAR(navigator.getBackgroundImageCorrection(), c.correction, 1e-5);
    }
}

TEST(NavigatorController, SizeSignalOnlyWhenTheSizeChanges) {
    NavigatorController navigator;
    Signals signals(navigator);
    navigator.setOriginalImgeSize({6000, 4000});
    navigator.setOriginalImgeSize({6000, 4000});
    navigator.setOperationSystemScaling(2.0);
    navigator.setOperationSystemScaling(2.0);
    // Four calls give two signals, as the repeated values leave the thumbnail size unchanged.
    EXPECT_EQ(signals.backgroundSizes, (std::vector<Qel::Size>{{150, 100}, {300, 200}}));
    // Every size setter reports the enabled state; the scaling setter does not.
    EXPECT_EQ(signals.enabledStates, (std::vector<bool>{false, false}));
}

TEST(NavigatorController, CursorAndVisibleRectangle) {
    NavigatorController navigator;
    navigator.setOriginalImgeSize({6000, 4000});
    Signals signals(navigator);
    navigator.setZoomedImageSize({3000, 2000});
    navigator.setPreviewZoneSize({1000, 800});
    EXPECT_TRUE(navigator.isEnabled());
    // The cursor is to the thumbnail as the preview is to the zoomed image: 150 * 1000 / 3000 = 50
    // and 100 * 800 / 2000 = 40. Times 40, that is the visible 2000 x 1600.
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{0, 0, 50, 40}));
    EXPECT_EQ(navigator.getCurrentImageRect(), (Qel::Rect{0, 0, 2000, 1600}));
    // One signal for two setters: with the preview zone still 0 x 0, the first of them announces
    // no cursor size.
    EXPECT_EQ(signals.cursorSizes, (std::vector<Qel::Size>{{50, 40}}));
    EXPECT_EQ(signals.enabledStates, (std::vector<bool>{true, true}));

    navigator.moveCursorTo({30, 20});
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{30, 20, 50, 40}));
    EXPECT_EQ(navigator.getCurrentImageRect(), (Qel::Rect{1200, 800, 2000, 1600}));
    EXPECT_EQ(signals.cursorPositions.back(), (IntPoint{30, 20}));

    // Beyond the edge: pulled back to thumbnail size minus cursor size; the left
    // and top are not clamped.
    navigator.moveCursorTo({140, -5});
    // x is cut to 150 - 50 = 100, while -5 stays.
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{100, -5, 50, 40}));

    navigator.loadSelectedImage(nullptr);
    navigator.loadBackgroundImage(std::make_shared<Qel::Progress>());
    EXPECT_EQ(signals.selectedRequests.size(), 1U);
    EXPECT_EQ(signals.backgroundRequests.size(), 1U);
}

TEST(NavigatorController, CursorSnapsToTheRightAndBottomEdges) {
    NavigatorController navigator;
    navigator.setOriginalImgeSize({6000, 4000});
    navigator.setZoomedImageSize({3000, 2000});
    navigator.setPreviewZoneSize({1010, 808});  // cursor 50.5 × 40.4
    navigator.moveCursorTo({99, 59});           // 0.5 and 0.6 short of the edges
    // The visible part ends exactly at the image's right and bottom edges.
    const Qel::Rect visible = navigator.getCurrentImageRect();
    // The cursor's last position is 150 - 50.5 = 99.5, and 99.5 * 40 = 3980. Without snapping, 99
    // would give 3960 and leave the last 20 columns out of view.
    EXPECT_EQ(visible.x, 3980);
    EXPECT_EQ(visible.x + visible.w, 6000);
    EXPECT_EQ(visible.y + visible.h, 4000);
    navigator.moveCursorTo({97, 50});  // 2.5 short: stays
    EXPECT_EQ(navigator.getCurrentImageRect().x, 3880);
}

TEST(NavigatorController, PanningClampsToTheZoomedImage) {
    NavigatorController navigator;
    navigator.setOriginalImgeSize({6000, 4000});
    navigator.setZoomedImageSize({3000, 2000});
    navigator.setPreviewZoneSize({1000, 800});
    Signals signals(navigator);
    navigator.panImage({-200, -100});  // dragging left and up shows more to the right and below
    // The zoomed image is 3000 / 150 = 20 times the thumbnail, so a drag of -200, -100 moves the
    // cursor by +10, +5.
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{10, 5, 50, 40}));
    navigator.panImage({-100000, -100000});
    EXPECT_EQ(navigator.getCursor(),
              (Qel::Rect{100, 60, 50, 40}));  // |3000-1000|/20, |2000-800|/20
    navigator.panImage({100000, 100000});
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{0, 0, 50, 40}));
    // Each pan is announced with the clamped position, not the requested one.
    EXPECT_EQ(signals.cursorPositions, (std::vector<IntPoint>{{10, 5}, {100, 60}, {0, 0}}));
}

TEST(NavigatorController, NotEnabledWhenTheImageFitsThePreview) {
    NavigatorController navigator;
    navigator.setOriginalImgeSize({6000, 4000});
    Signals signals(navigator);
    navigator.setPreviewZoneSize({1000, 800});
    navigator.setZoomedImageSize({900, 600});
    EXPECT_FALSE(navigator.isEnabled());
    // The whole 900 x 600 image fits into 1000 x 800, so the cursor covers the thumbnail, and
    // neither panning nor a request for the selected image is announced.
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{0, 0, 150, 100}));
    navigator.panImage({-50, -50});
    navigator.loadSelectedImage(nullptr);
    EXPECT_TRUE(signals.cursorSizes.empty());
    EXPECT_TRUE(signals.cursorPositions.empty());
    EXPECT_TRUE(signals.selectedRequests.empty());
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{0, 0, 150, 100}));
}

TEST(NavigatorController, ScalingChangesTheThumbnailButNotTheCursorUntilTheNextSize) {
    NavigatorController navigator;
    navigator.setOriginalImgeSize({6000, 4000});
    navigator.setZoomedImageSize({3000, 2000});
    navigator.setPreviewZoneSize({1000, 800});
    navigator.setOperationSystemScaling(2.0);
    EXPECT_EQ(navigator.getBackgroundImageSize(), (Qel::Size{300, 200}));
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{0, 0, 50, 40}));
    // Setting the same zone again is enough to recompute the cursor: 300 * 1000 / 3000 = 100 and
    // 200 * 800 / 2000 = 80.
    navigator.setPreviewZoneSize({1000, 800});
    EXPECT_EQ(navigator.getCursor(), (Qel::Rect{0, 0, 100, 80}));
}

// A zoomed image narrower than the thumbnail gives a pan step below 1; panning
// must still give finite positions.
TEST(NavigatorController, SmallZoomDoesNotDivideByZero) {
    NavigatorController navigator;
    navigator.setOriginalImgeSize({6000, 4000});
    navigator.setZoomedImageSize({120, 400});
    navigator.setPreviewZoneSize({100, 100});
    ASSERT_TRUE(navigator.isEnabled());
    // The horizontal step is 120 / 150 = 0.8, which would be 0 if cut to a whole number; the
    // vertical one is 400 / 100 = 4.
    navigator.panImage({-10, -30});
    const Qel::Rect cursor = navigator.getCursor();
    EXPECT_GE(cursor.x, 0);
    EXPECT_LE(cursor.x + cursor.w, 150);
    EXPECT_GE(cursor.y, 0);
    EXPECT_LE(cursor.y + cursor.h, 100);
}

TEST(NavigatorController, ResetBySettingZeroSizes) {
    NavigatorController navigator;
    navigator.setOriginalImgeSize({6000, 4000});
    navigator.setZoomedImageSize({3000, 2000});
    navigator.setPreviewZoneSize({1000, 800});
    navigator.moveCursorTo({30, 20});
    // The preview zone keeps its size here. With the zoomed and original sizes at zero, moving the
    // cursor must still give position 0 although there is no size to divide by.
    navigator.setZoomedImageSize({0, 0});
    navigator.setOriginalImgeSize({0, 0});
    navigator.moveCursorTo({0, 0});
    EXPECT_FALSE(navigator.isEnabled());
    const Qel::Rect cursor = navigator.getCursor();
    EXPECT_EQ(cursor.x, 0);
    EXPECT_EQ(cursor.y, 0);
    EXPECT_EQ(navigator.getCurrentImageRect().x, 0);
}

}  // namespace
}  // namespace kav::plugin::logic
