/*
 * Gives QML the focused item and signals when a different one is set. The QPointer becomes null by
 * itself when the item is destroyed; focusedItemChanged is not emitted then, so readers must
 * expect a null item.
 */
#include "window/RightPanelFocusController.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>

namespace ui::window {

RightPanelFocusController::RightPanelFocusController(QObject* parent) : QObject(parent) {}

void RightPanelFocusController::registerProperties(QQmlApplicationEngine& engine,
                                                   const QString& name) {
    engine.rootContext()->setContextProperty(name + QStringLiteral("Controller"), this);
}

QQuickItem* RightPanelFocusController::focusedItem() const { return item; }

void RightPanelFocusController::setFocusedItem(QQuickItem* newItem) {
    if (newItem == item) return;
    item = newItem;
    Q_EMIT focusedItemChanged(newItem);
}

}  // namespace ui::window
