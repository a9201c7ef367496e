/*
 * Holds the zoom level, announces changes to it, and picks the level that suits a target size.
 * zoomImage raises zoomChanged, while init and reset set the level silently.
 */
#include "logic/ZoomController.h"

#include <algorithm>
#include <cmath>

namespace kav::plugin::logic {

namespace {
constexpr double kMinimumShorterSide = 72.0;
}

void ZoomController::zoomImage(ZoomLevel level, const std::shared_ptr<Qel::Progress>& progress) {
    // The exchange stores and compares in one step, so of two threads asking for the same new
    // level one announces it.
    if (m_level.exchange(level) != level) {
        zoomChanged(level, progress);
    }
}

ZoomLevel ZoomController::getCurrentZoomLevel() const { return ZoomLevel(m_level.load()); }

// 6000 x 4000 with target 1000 halves to 3000, 1500, 750 and gives level 3. 10000 x 200 stops at
// level 1, as level 2 would leave a shorter side of 50.
ZoomLevel ZoomController::closestZoomLevel(uint32_t width, uint32_t height, double target,
                                           uint32_t maximum) const {
    uint32_t longer = std::max(width, height);
    const double shorter = std::min(width, height);
    uint32_t level = 0;
    // Once the longer side has reached 0 halving changes nothing more; the
    // shorter-side test stops the loop long before for any real target.
    while (static_cast<double>(longer) > target && longer > 0) {
        if (shorter / std::ldexp(1.0, static_cast<int>(level) + 1) < kMinimumShorterSide) {
            break;
        }
        longer /= 2;
        ++level;
    }
    return ZoomLevel(std::min(level, maximum));
}

float ZoomController::zoomLevelToScale(ZoomLevel level) const {
    return 1.0F / std::ldexp(1.0F, static_cast<int>(level));
}

void ZoomController::reset() { m_level = 0; }

void ZoomController::init(ZoomLevel level) { m_level = level; }

}  // namespace kav::plugin::logic
