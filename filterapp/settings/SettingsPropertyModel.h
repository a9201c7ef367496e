#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace ui::settings {

// The rows of one preference choice, shown by QML in a combo box: role "title" (257) is the
// row's text, role "value" (258) the value it stands for.
class SettingsPropertyModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct ModelData {
        QString name;
        QVariant value;  // invalid for the row "Use last setting"
    };

    explicit SettingsPropertyModel(QObject* parent = nullptr);
    SettingsPropertyModel(const QList<ModelData>& rows, QObject* parent = nullptr);

    void appendValue(const QString& name, const QVariant& value);
    void appendValues(const QList<ModelData>& rows);
    // Adds the row "Use last setting", which carries no value.
    void appendLastUsedValue();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    using Role = std::pair<QByteArray, std::function<QVariant(const ModelData&)>>;
    std::vector<Role> roles;
    QList<ModelData> rows;
};

}  // namespace ui::settings
