#pragma once

#include <boost/signals2/signal.hpp>
#include <memory>

#include "qelframework/Geometry.h"

namespace Qel {
class Progress;
}

namespace kav::plugin::logic {

// The loupe: a rectangle of the full-resolution output image to render.
class ISubImageController {
public:
    virtual ~ISubImageController() = default;
    virtual void loadRect(const Qel::Rect& rect,
                          const std::shared_ptr<Qel::Progress>& progress) = 0;
    virtual const Qel::Rect& getCurrentSubImageRect() const = 0;

    boost::signals2::signal<void(const std::shared_ptr<Qel::Progress>&)> subImageRequest;
    boost::signals2::signal<void()> subImageUpdate;
};

}  // namespace kav::plugin::logic
