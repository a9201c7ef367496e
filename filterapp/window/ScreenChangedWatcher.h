#pragma once

#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace ui::window {

// Reports every change of the screen that shows the window of a given object name.
class ScreenChangedWatcher : public QObject {
    Q_OBJECT
public:
    explicit ScreenChangedWatcher(QObject* parent = nullptr);

    // Watches the first window named `objectName` and reports its current screen at once; false
    // (and nothing watched) when no window carries the name.
    bool startMonitoring(const QString& objectName);
    // Native identifier of the watched window, 0 when none is watched.
    WId getWindowID() const;

Q_SIGNALS:
    void screenChanged(QScreen* newScreen);

private:
    QPointer<QWindow> watchedWindow;
};

}  // namespace ui::window
