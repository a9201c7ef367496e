#include "image/GlobalEventNotifier.h"

#include <spdlog/spdlog.h>

#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <stdexcept>

#include "image/Rounding.h"

namespace ui::common {

GlobalEventNotifier::GlobalEventNotifier(QObject* parent) : QObject(parent) {}

void GlobalEventNotifier::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

void GlobalEventNotifier::newEventReceived(QObject*, QEvent* event) {
    const auto* mouseEvent = dynamic_cast<const QMouseEvent*>(event);
    if (mouseEvent == nullptr) {
        return;
    }
    const QPoint position = ui::image::roundHalfUp(mouseEvent->screenPos());
    const int type = mouseEvent->type();
    if (type == lastType && position == lastPosition) {
        return;
    }
    lastPosition = position;
    lastType = type;
    // A release after any press since start-up completes a click.
    if (type == QEvent::MouseButtonRelease && pressed) {
        Q_EMIT mouseClickDetected(position);
    } else if (type == QEvent::MouseButtonPress) {
        pressed = true;
    }
}

void GlobalEventNotifier::simulateCrash() {
#ifdef NDEBUG
    // Ending the process would lose unsaved work, and no crash reporter runs to record it.
    spdlog::warn("A forced crash report is only offered by debug builds");
#else
    throw std::runtime_error("Forced crash report generation");
#endif
}

}  // namespace ui::common
