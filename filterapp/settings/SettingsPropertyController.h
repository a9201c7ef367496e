#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QSettings>
#include <QVariant>

#include "settings/IPropertyController.h"

namespace ui::settings {

class SettingsPropertyModel;

// A preference chosen among the rows of a model; the settings store keeps the row index.
class SettingsPropertyController : public QObject, public IPropertyController {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QAbstractListModel* model READ getModel NOTIFY modelChanged)
public:
    // Takes ownership of `model`. Nothing is read from the store until restore().
    SettingsPropertyController(QSettings& settings, SettingsPropertyModel* model, int defaultIndex,
                               const QString& key, bool resettable, QObject* parent = nullptr);
    ~SettingsPropertyController() override;

    int currentIndex() const;
    // Selects an existing row (announced even when it is already current); other indexes are
    // ignored.
    void setCurrentIndex(int index);
    // The value of the current row, invalid when it is not a row.
    QVariant currentValue() const;
    QAbstractListModel* getModel() const;

    void save() const override;
    void restore() override;
    void confirm() override;
    void rollback() override;
    void reset() override;

Q_SIGNALS:
    void currentIndexChanged(int index);
    void modelChanged();
    void currentIndexConfirmed(int index, QVariant value);

private:
    bool rowExists(int index) const;
    QVariant valueAt(int index) const;

    QSettings& settings;
    SettingsPropertyModel* model;
    int defaultIndex;
    int currentIndexValue;
    int confirmedIndex;
    QString key;
    bool resettable;
};

}  // namespace ui::settings
