#pragma once

#include <boost/signals2/signal.hpp>
#include <cstdint>
#include <memory>

namespace Qel {
class Progress;
}

namespace kav::plugin::logic {

// An engine zoom level n stands for the scale 1 / 2^n; 0 is full size.
enum ZoomLevel : uint32_t {};

// The engine zoom level that the preview uses.
class IZoomController {
public:
    virtual ~IZoomController() = default;
    // Makes the level current; emits `zoomChanged` only when it differs.
    virtual void zoomImage(ZoomLevel level, const std::shared_ptr<Qel::Progress>& progress) = 0;
    virtual ZoomLevel getCurrentZoomLevel() const = 0;
    // The first level at which the longer side no longer exceeds `target`,
    // keeping the shorter side at 72 pixels or more, at most `maximum`.
    virtual ZoomLevel closestZoomLevel(uint32_t width, uint32_t height, double target,
                                       uint32_t maximum) const = 0;
    virtual float zoomLevelToScale(ZoomLevel level) const = 0;
    // Level 0, silently.
    virtual void reset() = 0;
    // The given level, silently.
    virtual void init(ZoomLevel level) = 0;

    boost::signals2::signal<void(ZoomLevel, const std::shared_ptr<Qel::Progress>&)> zoomChanged;
    boost::signals2::signal<void()> zoomUpdate;
};

}  // namespace kav::plugin::logic
