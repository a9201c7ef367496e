/*
 * Declares the zoom controller, whose level is one atomic number, so threads can read and change
 * it without a lock.
 */
#pragma once

#include <atomic>

#include "logic/IZoomController.h"

namespace kav::plugin::logic {

class ZoomController : public IZoomController {
public:
    void zoomImage(ZoomLevel level, const std::shared_ptr<Qel::Progress>& progress) override;
    ZoomLevel getCurrentZoomLevel() const override;
    ZoomLevel closestZoomLevel(uint32_t width, uint32_t height, double target,
                               uint32_t maximum) const override;
    float zoomLevelToScale(ZoomLevel level) const override;
    void reset() override;
    void init(ZoomLevel level) override;

private:
    // Level 0 is full scale and each further level halves it.
    std::atomic<uint32_t> m_level{0};
};

}  // namespace kav::plugin::logic
