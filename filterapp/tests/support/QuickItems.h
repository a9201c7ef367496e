#pragma once

#include <QQuickItem>
#include <QString>

namespace kavtest {

// An item below `root` in the visual tree, which also holds the items that Repeaters, Loaders
// and popups made; null when none has the object name `name`.
QQuickItem* findItem(QQuickItem* root, const QString& name);

}  // namespace kavtest
