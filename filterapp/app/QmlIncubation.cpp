/*
 * Drives the engine's incubation controller by hand, in slices of 50 ms so that the deadline is
 * looked at between them.
 */
#include "app/QmlIncubation.h"

#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQmlIncubationController>

namespace ui {

void finishIncubation(QQmlEngine& engine) {
    QQmlIncubationController* incubation = engine.incubationController();
    if (incubation == nullptr) return;
    const QDeadlineTimer deadline(10000);
    while (incubation->incubatingObjectCount() > 0 && !deadline.hasExpired())
        incubation->incubateFor(50);
}

}  // namespace ui
