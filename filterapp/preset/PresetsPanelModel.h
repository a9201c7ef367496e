#pragma once

#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>

#include "preset/Preset.h"

namespace ui::preset {

class PresetsModel;

// The presets the panel's grid shows, in the order it shows them: the rows of one section that
// its favourite and recently used filters leave visible, for the built-in section only those of
// the chosen category, in the presets model's order, or newest first while the section shows
// only its recently used presets. The panel binds its section and category; the rows keep the
// presets model's roles. GUI thread only.
class PresetsPanelModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    explicit PresetsPanelModel(PresetsModel& presets, QObject* parent = nullptr);

    int section() const;
    void setSection(int section);
    QString category() const;
    void setCategory(const QString& category);

    // The presets model's row of a shown row; -1 for a row not shown.
    Q_INVOKABLE int sourceRow(int row) const;
    // The shown row of a presets model's row; -1 when it is not shown.
    Q_INVOKABLE int rowOfSource(int sourceRow) const;

Q_SIGNALS:
    void sectionChanged();
    void categoryChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Takes the presets model's list of rows to show again and filters and orders by it.
    void refresh();

    PresetsModel& presets;
    Preset::Type shownSection = Preset::DEFAULT;
    QString shownCategory;
    // Position of each row in the presets model's list of rows to show.
    QHash<int, int> rank;
};

}  // namespace ui::preset
