/*
 * Holds an edited and a confirmed copy of one boolean beside its stored value. Edits touch only
 * `current`; `confirm` copies it to `confirmed`, `rollback` copies it back, and `save` and
 * `restore` exchange it with the store.
 */
#include "settings/ConfigBoolPropertyController.h"

namespace ui::settings {

ConfigBoolPropertyController::ConfigBoolPropertyController(QSettings& settingsStore,
                                                           const QString& storeKey, bool canReset,
                                                           bool defaultSetting, QObject* parent)
    : QObject(parent),
      settings(settingsStore),
      current(settingsStore.value(storeKey, defaultSetting).toBool()),
      confirmed(current),
      defaultValue(defaultSetting),
      resettable(canReset),
      key(storeKey) {}

bool ConfigBoolPropertyController::currentValue() const { return current; }

void ConfigBoolPropertyController::setCurrentValue(bool value) {
    // Writing the same value emits nothing, which keeps two-way bindings from looping.
    if (value == current) return;
    current = value;
    Q_EMIT currentValueChanged(value);
}

// Writes the edited value even if it has not been confirmed.
void ConfigBoolPropertyController::save() const { settings.setValue(key, current); }

void ConfigBoolPropertyController::restore() {
    current = settings.value(key, defaultValue).toBool();
    confirmed = current;
}

void ConfigBoolPropertyController::confirm() {
    confirmed = current;
    Q_EMIT currentValueConfirmed(confirmed);
}

void ConfigBoolPropertyController::rollback() {
    // With `confirmed` true and `current` false, this goes on to set `current` to true and signal
    // it; equal values need no signal.
    if (current == confirmed) return;
    current = confirmed;
    Q_EMIT currentValueChanged(current);
}

void ConfigBoolPropertyController::reset() {
    if (!resettable) return;
    current = defaultValue;
    confirmed = defaultValue;
}

}  // namespace ui::settings
