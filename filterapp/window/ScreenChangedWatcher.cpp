/*
 * Finds a window by its object name and passes on its screen changes. The search covers only
 * windows that exist at the call, so startMonitoring must run after the window is created.
 */
#include "window/ScreenChangedWatcher.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ui::window {

ScreenChangedWatcher::ScreenChangedWatcher(QObject* parent) : QObject(parent) {}

bool ScreenChangedWatcher::startMonitoring(const QString& objectName) {
    const QWindowList windows = QGuiApplication::allWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), [&](QWindow* window) {
        return window->objectName() == objectName;
    });
    if (found == windows.end()) return false;
    watchedWindow = *found;
    connect(watchedWindow, &QWindow::screenChanged, this, &ScreenChangedWatcher::screenChanged,
            Qt::DirectConnection);
    // The window's signal tells only of later changes; receivers must be connected beforehand to
    // get this first report.
    Q_EMIT screenChanged(watchedWindow->screen());
    return true;
}

WId ScreenChangedWatcher::getWindowID() const { return watchedWindow ? watchedWindow->winId() : 0; }

}  // namespace ui::window
