/*
 * Mirrors two switches between QML and the clipping manager. A setter stores the value, passes it
 * on and then signals, so QML handlers read the new state.
 */
#include "image/ClippingColorsUIController.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace ui::image {

ClippingColorsUIController::ClippingColorsUIController(
    std::shared_ptr<kav::plugin::logic::IClippingColorsManager> manager, QObject* parent)
    : QObject(parent), clippingManager(std::move(manager)) {}

void ClippingColorsUIController::registerProperties(QQmlApplicationEngine& engine,
                                                    const QString& name) {
    // The context does not take ownership, so this object must outlive its use by QML.
    engine.rootContext()->setContextProperty(name, this);
}

bool ClippingColorsUIController::showHighlights() const { return highlights; }

void ClippingColorsUIController::setShowHighlights(bool show) {
    highlights = show;
    clippingManager->showClippingHighLights(show);
    Q_EMIT highlightsChanged();
}

bool ClippingColorsUIController::showShadows() const { return shadows; }

void ClippingColorsUIController::setShowShadows(bool show) {
    shadows = show;
    clippingManager->showClippingShadows(show);
    Q_EMIT shadowsChanged();
}

void ClippingColorsUIController::reset(bool silent) {
    // Bypasses the setters, which would pass each switch to the manager separately, without
    // `silent`.
    highlights = false;
    Q_EMIT highlightsChanged();
    shadows = false;
    Q_EMIT shadowsChanged();
    clippingManager->reset(silent);
}

}  // namespace ui::image
