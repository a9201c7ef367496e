/*
 * Keeps a flag that tells whether the watched window's focus item lies in one of the named parts.
 * Changes of window, parts or focus all lead to refresh(), which recomputes the flag.
 */
#include "window/KeyScope.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml>

namespace ui::window {

KeyScope::KeyScope(QObject* parent) : QObject(parent) {}

void KeyScope::registerType() { qmlRegisterType<KeyScope>("KeyScope", 1, 0, "KeyScope"); }

QObject* KeyScope::windowObject() const { return watched; }

void KeyScope::setWindow(QObject* window) {
    // Without this, focus changes in the previous window would keep triggering refreshes.
    disconnect(focusConnection);
    watched = qobject_cast<QQuickWindow*>(window);
    if (watched != nullptr) {
        focusConnection =
            connect(watched, &QQuickWindow::activeFocusItemChanged, this, &KeyScope::refresh);
    }
    refresh();
}

QStringList KeyScope::parts() const { return names; }

void KeyScope::setParts(const QStringList& partNames) {
    names = partNames;
    refresh();
}

bool KeyScope::active() const { return isActive; }

void KeyScope::refresh() {
    const bool now = watched != nullptr && inParts(watched->activeFocusItem());
    // Focus moving within the same part changes nothing, so bindings are not notified.
    if (now == isActive) return;
    isActive = now;
    Q_EMIT activeChanged();
}

bool KeyScope::inParts(const QQuickItem* item) const {
    // Qt Quick's text fields, those of the controls included, derive from these two.
    if (item == nullptr || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return false;
    // Starts at the focus item itself, so a part that holds the focus directly counts too.
    for (; item != nullptr; item = item->parentItem()) {
        if (names.contains(item->objectName())) return true;
    }
    return false;
}

}  // namespace ui::window
