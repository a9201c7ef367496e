#include "uitest/InputEvents.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QQuickWindow>

namespace ui::uitest {

void InputEvents::mouse(QEvent::Type type, QPointF position, Qt::MouseButton button,
                        Qt::MouseButtons buttons) {
    QMouseEvent event(type, position, position, window.mapToGlobal(position.toPoint()), button,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

void InputEvents::mouseClick(QPointF position, Qt::MouseButton button) {
    mouse(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, position, button, button);
    mouse(QEvent::MouseButtonRelease, position, button, Qt::NoButton);
}

void InputEvents::mouseDrag(QPointF from, QPointF to, int steps) {
    mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= steps; ++step)
        mouse(QEvent::MouseMove, from + (to - from) * step / steps, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void InputEvents::keyClick(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&window, &release);
}

void InputEvents::inputText(const QString& text) {
    for (const QChar character : text) {
        const Qt::KeyboardModifiers modifiers =
            character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        keyClick(character.toUpper().unicode(), modifiers, QString(character));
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

}  // namespace ui::uitest
