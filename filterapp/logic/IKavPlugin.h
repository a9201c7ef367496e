/*
 * Gives callers a single abstract object from which to fetch the parts that do the work on an
 * image. It declares no data, only const getters, so whatever implements it decides when the parts
 * are created and how they are wired together. Each getter returns a `shared_ptr`, so a caller
 * that keeps one keeps that part alive, even after letting go of this object.
 */
#pragma once

#include <memory>

#include "logic/IClippingColorsManager.h"
#include "logic/IColorProfileManager.h"
#include "logic/ICoordinateConverter.h"
#include "logic/IExifDecoder.h"
#include "logic/IImageContainer.h"
#include "logic/ILastEditController.h"
#include "logic/INavigatorController.h"
#include "logic/IProcessingEngine.h"
#include "logic/ISubImageController.h"
#include "logic/IZoomController.h"

namespace kav::plugin::logic {

// The one way into the processing side: hands out its logic objects.
class IKavPlugin {
public:
    // Virtual, so deleting an implementation through a pointer to this interface runs its own
    // destructor.
    virtual ~IKavPlugin() = default;
    virtual std::shared_ptr<IImageContainer> getImageContainer() const = 0;
    virtual std::shared_ptr<IProcessingEngine> getProcessingEngine() const = 0;
    virtual std::shared_ptr<IZoomController> getZoomController() const = 0;
    virtual std::shared_ptr<ISubImageController> getSubImageController() const = 0;
    virtual std::shared_ptr<INavigatorController> getNavigatorController() const = 0;
    virtual std::shared_ptr<IExifDecoder> getExifDecoder() const = 0;
    virtual std::shared_ptr<IColorProfileManager> getColorProfileManager() const = 0;
    virtual std::shared_ptr<IClippingColorsManager> getClippingColorsManager() const = 0;
    virtual std::shared_ptr<ILastEditController> getLastEditController() const = 0;
    virtual std::shared_ptr<ICoordinateConverter> getCoordinateConverter() const = 0;
};

}  // namespace kav::plugin::logic
