/*
 * Turns the "parameters" array of a JSON model into rows once, at construction, and serves them to
 * QML through a shared list helper. Each role is a name paired with a function that computes its
 * value from a row, so the Qt model methods mostly forward to that helper.
 */
#include "filter/UICorrectionParameterModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>

namespace {

const QString kParameters = QStringLiteral("parameters");
const QString kUiName = QStringLiteral("uiname");
const QString kDefaultValue = QStringLiteral("defaultValue");
const QString kSpecialBehavior = QStringLiteral("specialUIbehavior");

using ModelData = UICorrectionParameterModel::ModelData;

std::vector<ModelData> getUIModelInfo(const QJsonObject& model) {
    std::vector<ModelData> rows;
    // A missing or non-array "parameters" entry reads as an empty array and gives a model without
    // rows.
    for (const QJsonValue& element : model.value(kParameters).toArray()) {
        const QJsonObject row = element.toObject();
        const QString uiname = row.value(kUiName).toString();
        // toString gives a null string when the entry is missing or not a string; such a row is
        // skipped and the others keep their order.
        if (uiname.isNull()) {
            qDebug() << "Failed to readout parameter from config value [" << row << "] skipping it";
            continue;
        }
        // toInt falls back to 0 for a missing value, a text or a number with a fraction, so 1.5
        // becomes 0.
        rows.push_back(ModelData{uiname, row.value(kDefaultValue).toInt(0),
                                 row.value(kSpecialBehavior).toBool(false)});
    }
    return rows;
}

}  // namespace

UICorrectionParameterModel::UICorrectionParameterModel(const QJsonObject& model,
                                                       const QString& modelName)
    : rows({{"engineKey", [](const ModelData& row) { return QVariant(row.uiname); }},
            {"label",
             [](const ModelData& row) {
                 // The translation is looked up at each read with the file's text as the key, so
                 // the label follows the installed translator while "engineKey" stays the same in
                 // every language.
                 return QVariant(QCoreApplication::translate("UICorrectionParameterModel",
                                                             row.uiname.toUtf8().constData()));
             }},
            {"value", [](const ModelData& row) { return row.value; }},
            {"specialUIbehavior",
             [](const ModelData& row) { return QVariant(row.specialUIbehavior); }}}) {
    rows.setItems(getUIModelInfo(model), *this);
    name = modelName;
}

int UICorrectionParameterModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : rows.rowCount();
}

QVariant UICorrectionParameterModel::data(const QModelIndex& index, int role) const {
    return rows.data(index, role);
}

QHash<int, QByteArray> UICorrectionParameterModel::roleNames() const { return rows.roleNames(); }

QString UICorrectionParameterModel::modelName() const { return name; }
