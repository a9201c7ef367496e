/*
 * Keeps two row numbers, the current choice and the last confirmed one: selecting changes the
 * first, confirm() accepts it, and rollback() returns to the accepted one. restore() sets both
 * from the store, whereas save() writes the current row, confirmed or not. With enough rows,
 * default 1 and stored 3, selecting 5 and rolling back gives 3; reset() then gives 1 if the
 * preference is resettable.
 */
#include "settings/SettingsPropertyController.h"

#include "settings/SettingsPropertyModel.h"

namespace ui::settings {

SettingsPropertyController::SettingsPropertyController(QSettings& settingsStore,
                                                       SettingsPropertyModel* ownedModel,
                                                       int defaultRow, const QString& storeKey,
                                                       bool canReset, QObject* parent)
    : QObject(parent),
      settings(settingsStore),
      model(ownedModel),
      defaultIndex(defaultRow),
      currentIndexValue(defaultRow),
      confirmedIndex(defaultRow),
      key(storeKey),
      resettable(canReset) {
    // Makes the model a child, so QObject deletes it together with the controller; the pointer
    // must not be null.
    model->setParent(this);
}

SettingsPropertyController::~SettingsPropertyController() = default;

int SettingsPropertyController::currentIndex() const { return currentIndexValue; }

void SettingsPropertyController::setCurrentIndex(int index) {
    if (!rowExists(index)) return;
    currentIndexValue = index;
    Q_EMIT currentIndexChanged(index);
}

QVariant SettingsPropertyController::currentValue() const { return valueAt(currentIndexValue); }

QAbstractListModel* SettingsPropertyController::getModel() const { return model; }

void SettingsPropertyController::save() const { settings.setValue(key, currentIndexValue); }

void SettingsPropertyController::restore() {
    // A stored text that is not a number reads as row 0.
    const int stored = settings.value(key, -1).toInt();
    // A missing key reads as -1 and stops here, leaving both rows as they were and sending no
    // signal.
    if (!rowExists(stored)) return;
    confirmedIndex = stored;
    currentIndexValue = stored;
    Q_EMIT currentIndexChanged(stored);
    Q_EMIT currentIndexConfirmed(stored, valueAt(stored));
}

void SettingsPropertyController::confirm() {
    confirmedIndex = currentIndexValue;
    Q_EMIT currentIndexConfirmed(currentIndexValue, valueAt(currentIndexValue));
}

void SettingsPropertyController::rollback() {
    if (currentIndexValue == confirmedIndex) return;
    currentIndexValue = confirmedIndex;
    Q_EMIT currentIndexChanged(currentIndexValue);
}

void SettingsPropertyController::reset() {
    // The confirmed row is left alone, so a reset can be rolled back until confirm() is called.
    if (!resettable || currentIndexValue == defaultIndex) return;
    currentIndexValue = defaultIndex;
    Q_EMIT currentIndexChanged(currentIndexValue);
}

bool SettingsPropertyController::rowExists(int index) const {
    return index >= 0 && index < model->rowCount();
}

QVariant SettingsPropertyController::valueAt(int index) const {
    // This is the model's "value" role, 258; a number that is not a row gives an invalid QVariant.
    return model->data(model->index(index), Qt::UserRole + 2);
}

}  // namespace ui::settings
