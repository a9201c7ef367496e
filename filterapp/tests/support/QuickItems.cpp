/*
 * Searches depth first: a match inside an earlier child wins over a later sibling, and `root`
 * itself is not compared.
 */
#include "QuickItems.h"

namespace kavtest {

QQuickItem* findItem(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

}  // namespace kavtest
