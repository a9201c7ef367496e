#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <Qt>

class QQuickWindow;

namespace ui::uitest {

// Delivers input to a window as the platform would, so that its items see
// what a mouse, a keyboard or a drag from a file manager would give them. Positions are in the
// window's scene coordinates. GUI thread only.
class InputEvents {
public:
    explicit InputEvents(QQuickWindow& window) : window(window) {}

    void mouseClick(QPointF position, Qt::MouseButton button);
    // Two clicks in quick succession, which the items see as a double-click.
    void mouseDoubleClick(QPointF position, Qt::MouseButton button);
    // Presses at `from`, moves in `steps` equal steps to `to` with the button held, releases;
    // the press and the release with `modifiers` held.
    void mouseDrag(QPointF from, QPointF to, int steps, Qt::KeyboardModifiers modifiers);
    // Keys go to the window once it has the keyboard focus; false, with nothing typed, when it
    // did not take the focus within kFocusTimeLimit.
    static constexpr int kFocusTimeLimit = 20000;  // ms, within a call's 30 s
    // `key` with `modifiers` pressed and released.
    bool keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers);
    // Types `text` one character at a time.
    bool inputText(const QString& text);
    // Drags `urls` in at `position` and drops them; true when an item accepted the drop.
    bool dropUrls(QPointF position, const QList<QUrl>& urls);

private:
    bool takeKeyboardFocus();

    QQuickWindow& window;
};

}  // namespace ui::uitest
