/*
 * Declares a boolean preference that QML edits through `currentValue` and that other code drives
 * through the IPropertyController interface.
 */
#pragma once

#include <QObject>
#include <QSettings>

#include "settings/IPropertyController.h"

namespace ui::settings {

// A preference switch stored as a boolean; current and confirmed values are read at
// construction.
class ConfigBoolPropertyController : public QObject, public IPropertyController {
    Q_OBJECT
    Q_PROPERTY(bool currentValue READ currentValue WRITE setCurrentValue NOTIFY currentValueChanged)
public:
    ConfigBoolPropertyController(QSettings& settings, const QString& key, bool resettable,
                                 bool defaultValue, QObject* parent = nullptr);

    bool currentValue() const;
    void setCurrentValue(bool value);

    void save() const override;
    void restore() override;
    void confirm() override;
    void rollback() override;
    void reset() override;

Q_SIGNALS:
    void currentValueChanged(bool currentValue);
    void currentValueConfirmed(bool currentValue);

private:
    // Held by reference, so the store must outlive this object.
    QSettings& settings;
    // Must stay declared after `settings` and before `confirmed`: members initialise in this
    // order, and each of the two is read to initialise the next.
    bool current;
    bool confirmed;
    // Used when the store has no value under `key`, and by `reset`.
    bool defaultValue;
    bool resettable;
    QString key;
};

}  // namespace ui::settings
