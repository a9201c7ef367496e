/*
 * Extends a Qt string list with a selected row and with separate roles for the raw choice and its
 * translated label. The raw text is what getData writes to the parameter tree and what
 * setParameters looks up, so translation never affects stored values.
 */
#include "filter/KavCorrectionStringModel.h"

#include <QCoreApplication>

KavCorrectionStringModel::KavCorrectionStringModel(const QString& modelName,
                                                   const QStringList& choices, QObject* parent)
    : QStringListModel(parent), name(modelName) {
    setStringList(choices);
}

QVariant KavCorrectionStringModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= rowCount())
        return QVariant();
    const QString choice = stringList().at(index.row());
    switch (role) {
        case EngineKeyRole:
            return choice;
        case LabelRole:
            // The temporary byte array lives until the end of the full expression, so the pointer
            // stays valid during the call.
            return QCoreApplication::translate("KavCorrectionStringModel",
                                               choice.toUtf8().constData());
        default:
            return QVariant();
    }
}

QHash<int, QByteArray> KavCorrectionStringModel::roleNames() const {
    return {{EngineKeyRole, "engineKey"}, {LabelRole, "label"}};
}

QString KavCorrectionStringModel::modelName() const { return name; }

int KavCorrectionStringModel::selectedIndex() const { return selected; }

void KavCorrectionStringModel::setSelectedIndex(int index) {
    if (index >= rowCount() || index == selected) return;
    selected = index;
    Q_EMIT selectedIndexChanged(selected);
}

// A text that is not among the choices makes indexOf return -1, which setSelectedIndex accepts as
// no selection; getData then returns an empty dictionary. An empty text returns early and keeps
// the selection.
void KavCorrectionStringModel::setParameters(const Qel::Dictionary& values) {
    const std::string text = values.GetValueForKey(name.toStdString()).AsString();
    if (text.empty()) return;
    // The choices were made from UTF-8 text and getData writes UTF-8, so the text is read back
    // the same way.
    setSelectedIndex(static_cast<int>(stringList().indexOf(QString::fromStdString(text))));
}

Qel::Dictionary KavCorrectionStringModel::getData() const {
    Qel::Dictionary data;
    // at() needs a valid position, and the initial index 0 is not one while the list is empty.
    if (selected < 0 || selected >= rowCount()) return data;
    data.SetValueForKey(name.toStdString(), Qel::Value(stringList().at(selected).toStdString()));
    return data;
}

void KavCorrectionStringModel::invalidate() {
    beginResetModel();
    endResetModel();
}
