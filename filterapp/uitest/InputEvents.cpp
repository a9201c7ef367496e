#include "uitest/InputEvents.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QQuickWindow>

namespace ui::uitest {

// Mouse and key input goes the way the platform's own does (Qt's window-system interface), so
// that shortcuts, double-click detection and the application's button state see it as real
// input; QtTest offers that way publicly. Drops have no such way and go to the window at once.

void InputEvents::mouseClick(QPointF position, Qt::MouseButton button) {
    const QPoint at = position.toPoint();
    QTest::mouseMove(&window, at);
    QTest::mouseClick(&window, button, Qt::NoModifier, at);
}

void InputEvents::mouseDoubleClick(QPointF position, Qt::MouseButton button) {
    const QPoint at = position.toPoint();
    QTest::mouseMove(&window, at);
    QTest::mouseDClick(&window, button, Qt::NoModifier, at);
}

void InputEvents::mouseDrag(QPointF from, QPointF to, int steps, Qt::KeyboardModifiers modifiers) {
    QTest::mouseMove(&window, from.toPoint());
    QTest::mousePress(&window, Qt::LeftButton, modifiers, from.toPoint());
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&window, (from + (to - from) * step / steps).toPoint());
    QTest::mouseRelease(&window, Qt::LeftButton, modifiers, to.toPoint());
}

bool InputEvents::keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!takeKeyboardFocus()) return false;
    // The press may close and destroy the window (Return in a dialog); the release goes only to
    // a window that is still there.
    const QPointer<QQuickWindow> target(&window);
    QTest::keyPress(&window, key, modifiers);
    if (target) QTest::keyRelease(target.data(), key, modifiers);
    return true;
}

bool InputEvents::inputText(const QString& text) {
    if (!takeKeyboardFocus()) return false;
    for (const QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        const Qt::KeyboardModifiers modifiers =
            character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, &window, key, QString(character), modifiers);
    }
    return true;
}

bool InputEvents::dropUrls(QPointF position, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = position.toPoint();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

bool InputEvents::takeKeyboardFocus() {
    // Shortcuts take a key by the window that has the keyboard focus, whichever window the key is
    // sent to. A dialog counts as active (QWindow::isActive) while its parent has the focus, and
    // the keys typed into it then fire the parent's one-letter shortcuts ("L" folds the left
    // panel) instead of reaching its field: the window itself must have the focus first. The
    // window system grants it a moment after the request, later under load.
    if (QGuiApplication::focusWindow() == &window) return true;
    window.requestActivate();
    const QPointer<QQuickWindow> target(&window);
    return QTest::qWaitFor([&] { return !target || QGuiApplication::focusWindow() == target; },
                           kFocusTimeLimit) &&
           target;
}

}  // namespace ui::uitest
