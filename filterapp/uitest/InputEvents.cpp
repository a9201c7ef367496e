#include "uitest/InputEvents.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <QCoreApplication>
#include <QDropEvent>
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

void InputEvents::keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    activate();
    // The press may close and destroy the window (Return in a dialog); the release goes only to
    // a window that is still there.
    const QPointer<QQuickWindow> target(&window);
    QTest::keyPress(&window, key, modifiers);
    if (target) QTest::keyRelease(target.data(), key, modifiers);
}

void InputEvents::inputText(const QString& text) {
    activate();
    for (const QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        const Qt::KeyboardModifiers modifiers =
            character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, &window, key, QString(character), modifiers);
    }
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

void InputEvents::activate() {
    // Window shortcuts only see keys of the active window.
    if (!window.isActive()) window.requestActivate();
}

}  // namespace ui::uitest
