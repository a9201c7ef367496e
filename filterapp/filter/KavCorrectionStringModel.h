#pragma once

#include <QString>
#include <QStringList>
#include <QStringListModel>

#include "qelframework/Dictionary.h"

// A plain list of named choices (the grain types) with the selected one. The selection travels in
// the parameter tree as {model name: choice text}. GUI thread only.
class KavCorrectionStringModel : public QStringListModel {
    Q_OBJECT
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    enum Role { EngineKeyRole = Qt::UserRole + 1, LabelRole };

    KavCorrectionStringModel(const QString& modelName, const QStringList& choices,
                             QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString modelName() const;
    int selectedIndex() const;
    // Takes indices below the choice count, negative ones (no selection) included.
    void setSelectedIndex(int index);
    // Selects the choice the tree holds under the model name; a text that is no choice clears
    // the selection.
    void setParameters(const Qel::Dictionary& values);
    // {model name: selected choice}; empty while nothing is selected.
    Qel::Dictionary getData() const;
    void invalidate();

Q_SIGNALS:
    void selectedIndexChanged(int newIndex);

private:
    QString name;
    int selected = 0;
};
