/*
 * Remembers the requested rectangle before raising the render request, so whatever handles the
 * request already reads the new one.
 */
#include "logic/SubImageController.h"

namespace kav::plugin::logic {

void SubImageController::loadRect(const Qel::Rect& rect,
                                  const std::shared_ptr<Qel::Progress>& progress) {
    m_currentSubImageRect = rect;
    subImageRequest(progress);
}

const Qel::Rect& SubImageController::getCurrentSubImageRect() const {
    return m_currentSubImageRect;
}

}  // namespace kav::plugin::logic
