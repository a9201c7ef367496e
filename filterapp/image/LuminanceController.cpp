/*
 * Keeps the zone buttons' model and the drawer's marked bands in step. Colours from the JSON
 * parameters build the model, and the drawer reads its overlay colours from that model. Presses
 * and hovers then go to both under the same zone index.
 */
#include "image/LuminanceController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "image/LuminanceDrawer.h"
#include "image/LuminanceModel.h"

namespace ui::luminance {

// The model must stay declared before the drawer, whose constructor reads the colours from it.
LuminanceController::LuminanceController(const QJsonDocument& luminanceParameters, QObject* parent)
    : QObject(parent),
      model(std::make_unique<LuminanceModel>(getVectorOfColors(luminanceParameters))),
      drawer(std::make_shared<ui::image::LuminanceDrawer>(*model)) {}

LuminanceController::~LuminanceController() = default;

// Element n becomes row n and so band n of the drawer. An element that is not an object still adds
// a pair of empty strings, which keeps later indexes in place.
std::vector<std::pair<QString, QString>> LuminanceController::getVectorOfColors(
    const QJsonDocument& luminanceParameters) {
    std::vector<std::pair<QString, QString>> colors;
    for (const QJsonValue& element : luminanceParameters.array()) {
        const QJsonObject zone = element.toObject();
        colors.emplace_back(zone.value(QStringLiteral("zoneColor")).toString(),
                            zone.value(QStringLiteral("overlayColor")).toString());
    }
    return colors;
}

void LuminanceController::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
    engine.rootContext()->setContextProperty(QStringLiteral("LuminanceModel"), model.get());
}

QAbstractListModel* LuminanceController::getModel() const { return model.get(); }

std::shared_ptr<ui::image::LuminanceDrawer> LuminanceController::getLuminanceDrawer() const {
    return drawer;
}

bool LuminanceController::enableLuminance() const { return enabled; }

void LuminanceController::setEnableLuminance(bool enable) {
    if (enable == enabled) {
        return;
    }
    enabled = enable;
    drawer->setEnableLuminance(enable);
    Q_EMIT enableLuminanceChanged();
}

void LuminanceController::activateLuminance(int index, bool value) {
    model->activateLuminance(index, value);
    drawer->activateLuminance(index, value);
}

void LuminanceController::hoverLuminance(int index, bool value) {
    model->hoverLuminance(index, value);
    // With zone 4 pressed, leaving its button returns here and the band stays drawn; unpressed,
    // the call below clears it.
    if (!value && model->data(model->index(index), LuminanceModel::UiPressed).toBool()) {
        return;
    }
    drawer->activateLuminance(index, value);
}

void LuminanceController::reset() {
    if (!enabled) {
        // The drawer is not told here because its own reset, called below, enables it again.
        enabled = true;
        Q_EMIT enableLuminanceChanged();
    }
    model->reset();
    drawer->reset();
}

}  // namespace ui::luminance
