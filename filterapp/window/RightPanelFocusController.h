#pragma once

#include <QObject>

class QQmlApplicationEngine;
class QQuickItem;

namespace ui::window {

// Holds the item of the right panel that has the focus, so that the panel can scroll to it.
class RightPanelFocusController : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QQuickItem* focusedItem READ focusedItem WRITE setFocusedItem NOTIFY focusedItemChanged)
public:
    explicit RightPanelFocusController(QObject* parent = nullptr);

    // Publishes the controller as "<name>Controller".
    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    QQuickItem* focusedItem() const;
    void setFocusedItem(QQuickItem* item);

Q_SIGNALS:
    void focusedItemChanged(QQuickItem* item);

private:
    QQuickItem* item = nullptr;
};

}  // namespace ui::window
