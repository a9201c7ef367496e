#pragma once

#include "logic/ISubImageController.h"

namespace kav::plugin::logic {

class SubImageController : public ISubImageController {
public:
    // Stores the rectangle, whatever its values, and asks for its render.
    void loadRect(const Qel::Rect& rect, const std::shared_ptr<Qel::Progress>& progress) override;
    const Qel::Rect& getCurrentSubImageRect() const override;

private:
    Qel::Rect m_currentSubImageRect;
};

}  // namespace kav::plugin::logic
