#pragma once

#include <QObject>
#include <QPoint>

class QEvent;
class QQmlApplicationEngine;

namespace ui::common {

// Sees every event of the application before it is delivered and reports each completed mouse
// click anywhere, with its global position, so that QML items can end an edit when the user
// clicks elsewhere.
class GlobalEventNotifier : public QObject {
    Q_OBJECT
public:
    explicit GlobalEventNotifier(QObject* parent = nullptr);

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    // Called by the application for every event; `receiver` is not used. One event is offered
    // once per object it is delivered to and counts once.
    void newEventReceived(QObject* receiver, QEvent* event);

    // Produces a crash report on demand: in debug builds it throws; other builds only log.
    Q_INVOKABLE void simulateCrash();

Q_SIGNALS:
    void mouseClickDetected(QPoint globalPos);

private:
    bool pressed = false;
    QPoint lastPosition{-1, -1};
    int lastType = 0;
};

}  // namespace ui::common
