#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <vector>

#include "common/AbstractListModel.h"

// A read-only list of labelled integer choices built from a "UImodel" model of the
// correction-model file (Quillon's border types), shown by QML in a combo box. GUI thread only.
class UICorrectionParameterModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct ModelData {
        QString uiname;  // as written in the file
        QVariant value;  // int
        bool specialUIbehavior = false;
        bool operator==(const ModelData& other) const = default;
    };

    UICorrectionParameterModel(const QJsonObject& model, const QString& modelName);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString modelName() const;

private:
    ui::common::AbstractListModel<std::vector<ModelData>> rows;
    QString name;
};
