/*
 * Declares how a navigator view and the code behind it talk to each other. The view passes in
 * sizes, the system scaling and cursor moves through the methods, and learns of changes by
 * connecting to the public signals. The two load methods and the two request signals carry the
 * same kind of shared progress, so one progress object can follow a request from caller to
 * listener.
 */
#pragma once

#include <boost/signals2/signal.hpp>
#include <memory>

#include "qelframework/Geometry.h"

namespace Qel {
// Declared without its header because only references to `shared_ptr<Progress>` appear here; code
// that calls into a progress must include the full type.
class Progress;
}

namespace kav::plugin::logic {

using IntPoint = Qel::VecBase2D_T<int, Qel::Details::PointTag>;

// Geometry of the navigator thumbnail (the background image) and of its cursor,
// the part of the zoomed image that the preview zone shows. Signals fire
// synchronously on the caller's thread.
class INavigatorController {
public:
    virtual ~INavigatorController() = default;

    virtual void loadBackgroundImage(const std::shared_ptr<Qel::Progress>& progress) = 0;
    virtual int32_t getImageScaleLevel() const = 0;
    virtual void loadSelectedImage(const std::shared_ptr<Qel::Progress>& progress) = 0;
    virtual bool isEnabled() const = 0;
    // Returned by value, so the rectangle is a snapshot that does not follow later moves.
    virtual Qel::Rect getCursor() const = 0;
    virtual void setOriginalImgeSize(const Qel::Size& size) = 0;
    virtual void setZoomedImageSize(const Qel::Size& size) = 0;
    virtual void setPreviewZoneSize(const Qel::Size& size) = 0;
    virtual void setOperationSystemScaling(double scaling) = 0;
    virtual Qel::Rect getCurrentImageRect() const = 0;
    virtual void moveCursorTo(const IntPoint& point) = 0;
    virtual float getBackgroundImageCorrection() const = 0;
    virtual void panImage(const IntPoint& delta) = 0;
    virtual Qel::Size getBackgroundImageSize() const = 0;

    boost::signals2::signal<void(const std::shared_ptr<Qel::Progress>&)> backgroundImageRequest;
    boost::signals2::signal<void(const std::shared_ptr<Qel::Progress>&)> selectedImageRequest;
    boost::signals2::signal<void(const IntPoint&)> cursorPositionUpdate;
    boost::signals2::signal<void(const Qel::Size&)> cursorSizeUpdate;
    boost::signals2::signal<void(const Qel::Size&)> backgroundImageSizeUpdate;
    boost::signals2::signal<void(bool)> enabledUpdate;
};

}  // namespace kav::plugin::logic
