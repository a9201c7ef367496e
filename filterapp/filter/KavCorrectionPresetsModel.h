#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

#include "qelcorrectionengine/Catalogue.h"
#include "qelframework/Dictionary.h"

// The engine's built-in parameter presets of one slider group (for example the toning presets),
// with the selected entry. The selection travels in the parameter tree as {model name: entry key}.
// GUI thread only.
class KavCorrectionPresetsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    enum Role { EngineKeyRole = Qt::UserRole + 1, LabelRole, HeaderRole, IconUrlRole };

    // Lists the entries the engine has for `modelName`.
    KavCorrectionPresetsModel(const QString& correctionName, const QString& groupName,
                              const QString& modelName, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString modelName() const;
    QString correctionNameParams() const;
    QString groupName() const;

    int selectedIndex() const;
    // Takes indices below the entry count, negative ones (no selection) included.
    void setSelectedIndex(int index);
    // Selects the entry whose key the tree holds under the model name; a key that names no
    // entry leaves the selection alone.
    void setParameters(const Qel::Dictionary& values);
    // {model name: key of the selected entry}; empty while nothing (or no entry) is selected.
    Qel::Dictionary getData() const;
    void invalidate();
    Q_INVOKABLE int getIconRoleId() const;

Q_SIGNALS:
    void selectedIndexChanged(int newIndex);

private:
    std::vector<Qel::KavPartialPresetEntry> entries;
    QString correctionName;
    QString group;
    QString name;
    int selected = 0;
};
