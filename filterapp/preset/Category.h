#pragma once

#include <QObject>
#include <QString>

namespace ui::preset::category {

// A category of the presets panel: a tag and the number of presets carrying it.
class Category : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString category_name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int category_count READ count WRITE setCount NOTIFY countChanged)
public:
    Category(const QString& name, int count, QObject* parent);

    QString name() const;
    void setName(const QString& name);
    int count() const;
    void setCount(int count);

Q_SIGNALS:
    void nameChanged();
    void countChanged();

private:
    QString categoryName;
    int categoryCount;
};

}  // namespace ui::preset::category
