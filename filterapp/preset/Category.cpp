/*
 * Holds a tag name and its preset count for property bindings, and signals a change only when the
 * value differs.
 */
#include "preset/Category.h"

namespace ui::preset::category {

Category::Category(const QString& name, int count, QObject* parent)
    : QObject(parent), categoryName(name), categoryCount(count) {}

QString Category::name() const { return categoryName; }

void Category::setName(const QString& name) {
    // Without this test a binding that writes the name back would trigger itself again.
    if (name == categoryName) return;
    categoryName = name;
    Q_EMIT nameChanged();
}

int Category::count() const { return categoryCount; }

void Category::setCount(int count) {
    if (count == categoryCount) return;
    categoryCount = count;
    Q_EMIT countChanged();
}

}  // namespace ui::preset::category
