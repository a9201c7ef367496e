/*
 * Lists the engine's preset entries for one model name, read once at construction, and tracks the
 * selected one as a row index. In the parameter tree the selection is the entry's key, so getData
 * turns the row into a key and setParameters searches for the row of a key. Both ways of changing
 * the selection announce it only when the index really differs.
 */
#include "filter/KavCorrectionPresetsModel.h"

#include <QCoreApplication>

KavCorrectionPresetsModel::KavCorrectionPresetsModel(const QString& correctionName,
                                                     const QString& groupName,
                                                     const QString& modelName, QObject* parent)
    : QAbstractListModel(parent),
      correctionName(correctionName),
      group(groupName),
      name(modelName) {
    Qel::KavGetPartialPresetEntries(modelName.toStdString(), entries);
}

int KavCorrectionPresetsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries.size());
}

QVariant KavCorrectionPresetsModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= rowCount())
        return QVariant();
    const Qel::KavPartialPresetEntry& entry = entries[static_cast<std::size_t>(index.row())];
    switch (role) {
        case EngineKeyRole:
            return QString::fromStdString(entry.key);
        case LabelRole:
            // The key doubles as the source text for translation, so an entry without a
            // translation shows its key.
            return QCoreApplication::translate("KavCorrectionPresetsModel", entry.key.c_str());
        case HeaderRole:
            return QCoreApplication::translate("KavCorrectionPresetsModel", entry.header.c_str());
        case IconUrlRole:
            // Without an icon name the role stays empty, rather than giving a path that ends in a
            // bare ".svg".
            if (entry.iconName.empty()) return QVariant();
            return QStringLiteral("qrc:/res/images/rightPanel/filter/%1.svg")
                .arg(QString::fromStdString(entry.iconName));
        default:
            return QVariant();
    }
}

QHash<int, QByteArray> KavCorrectionPresetsModel::roleNames() const {
    return {{EngineKeyRole, "engineKey"},
            {LabelRole, "label"},
            {HeaderRole, "header"},
            {IconUrlRole, "iconUrl"}};
}

QString KavCorrectionPresetsModel::modelName() const { return name; }

QString KavCorrectionPresetsModel::correctionNameParams() const { return correctionName; }

QString KavCorrectionPresetsModel::groupName() const { return group; }

int KavCorrectionPresetsModel::selectedIndex() const { return selected; }

void KavCorrectionPresetsModel::setSelectedIndex(int index) {
    // Only the upper bound is refused: with 3 entries, 3 is ignored while -1 is stored and clears
    // the selection.
    if (index >= rowCount() || index == selected) return;
    selected = index;
    Q_EMIT selectedIndexChanged(selected);
}

void KavCorrectionPresetsModel::setParameters(const Qel::Dictionary& values) {
    const std::string key = values.GetValueForKey(name.toStdString()).AsString();
    // An empty key is not searched for, and the selection stays as it was.
    if (key.empty()) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The first entry with the key wins. When none matches, the loop runs out and the
        // selection is untouched.
        if (entries[i].key != key) continue;
        if (static_cast<int>(i) != selected) {
            selected = static_cast<int>(i);
            Q_EMIT selectedIndexChanged(selected);
        }
        return;
    }
}

Qel::Dictionary KavCorrectionPresetsModel::getData() const {
    Qel::Dictionary data;
    // Covers a cleared selection and also an empty list, where the initial index 0 names no entry.
    if (selected < 0 || selected >= rowCount()) return data;
    data.SetValueForKey(name.toStdString(),
                        Qel::Value(entries[static_cast<std::size_t>(selected)].key));
    return data;
}

void KavCorrectionPresetsModel::invalidate() {
    // The reset makes views read the rows again; the selected index is kept and not announced.
    beginResetModel();
    endResetModel();
}

int KavCorrectionPresetsModel::getIconRoleId() const { return IconUrlRole; }
