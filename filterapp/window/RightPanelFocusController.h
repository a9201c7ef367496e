#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQmlApplicationEngine;

namespace ui::window {

// Holds the item of the right panel that has the focus, so that the panel can scroll to it. The
// item belongs to QML, which may destroy it at any time (a slider list makes new sliders whenever
// its model is reset): once destroyed, it reads as none.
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
    QPointer<QQuickItem> item;
};

}  // namespace ui::window
