#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <Qt>

class QQuickWindow;

namespace ui::uitest {

// Delivers input to a window as the Qt events the platform would give it, so that its items see
// what a mouse, a keyboard or a drag from a file manager would give them. Positions are in the
// window's scene coordinates. GUI thread only.
class InputEvents {
public:
    explicit InputEvents(QQuickWindow& window) : window(window) {}

    void mouseClick(QPointF position, Qt::MouseButton button);
    // Presses at `from`, moves in `steps` equal steps to `to` with the button held, releases.
    void mouseDrag(QPointF from, QPointF to, int steps);
    // `key` with `modifiers` pressed and released; `text` is what the key types, if anything.
    void keyClick(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // Types `text` one character at a time.
    void inputText(const QString& text);
    // Drags `urls` in at `position` and drops them; true when an item accepted the drop.
    bool dropUrls(QPointF position, const QList<QUrl>& urls);

private:
    void mouse(QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons);

    QQuickWindow& window;
};

}  // namespace ui::uitest
