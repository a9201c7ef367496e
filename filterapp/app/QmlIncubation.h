#pragma once

class QQmlEngine;

namespace ui {

// Finishes the objects the engine is still making in steps (delegates of views), for at most ten
// seconds: Qt leaks those still being made when the engine is destroyed.
void finishIncubation(QQmlEngine& engine);

}  // namespace ui
