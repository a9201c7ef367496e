#pragma once

#include <QObject>
#include <deque>
#include <shared_mutex>
#include <vector>

#include "window/PopupContent.h"

class QQmlApplicationEngine;
class QSettings;

namespace ui::window {

// The process-wide queue of modal popups. QML shows the front popup while `visible` is true; the
// user's "Do not show again" choice is kept in the settings store under the popup's key. A
// popup's callback runs when the user confirms it (on the GUI thread), or at once on the calling
// thread when popups are switched off or the user silenced that popup.
class PopupController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(
        ui::window::PopupContent content READ getContent WRITE setContent NOTIFY contentChanged)
public:
    // QML passes the index of the button pressed: a third button arrives as 2, which the fixed
    // underlying type keeps a valid value.
    enum PopupButtonRoles : int { CLOSE_BUTTON = -1, DEFAULT_OK_BUTTON = 0, CANCEL_BUTTON = 1 };
    Q_ENUM(PopupButtonRoles)

    static PopupController& instance();
    explicit PopupController(QObject* parent = nullptr);

    void setStorage(QSettings& storage);
    void enablePopup(bool enabled);
    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    // Queues the popup (may be called from any thread).
    void displayPopup(const PopupContent& content);
    bool isQueueEmpty() const;
    // Empties the queue and shows nothing; emits nothing.
    void reset();
    // Forgets every "Do not show again" the store holds for the popups' keys (popupKeys::all), so
    // that each silenced popup shows again.
    void showSilencedAgain();

    bool isVisible() const;
    void setVisible(bool visible);
    PopupContent getContent() const;
    void setContent(const PopupContent& content);

    Q_INVOKABLE void setInfoText(const QString& text);
    Q_INVOKABLE void setCheckboxState(bool state);
    // The user left the front popup with `button` (its index, CLOSE_BUTTON for the window's close
    // button or Escape) and the "Do not show again" box in `checkboxState`. A popup silenced so
    // takes its copies still queued with it, each given the answer remembered.
    Q_INVOKABLE void close(bool checkboxState,
                           ui::window::PopupController::PopupButtonRoles button);
    // Opens a link of a popup, a menu or a window in the program the desktop chooses for it;
    // when none can open it, shows a notice with the address at once (in front of the popup
    // shown, which comes back after it), so that the user can copy it.
    Q_INVOKABLE void openLink(const QString& address);

Q_SIGNALS:
    void visibleChanged(bool visible);
    void contentChanged();

private:
    void processPopups();
    // Puts the popup in front of the queue and shows it now, in place of the one shown.
    void showInFront(const PopupContent& content);
    // Removes the queued popups with the key from the queue and gives them; under the lock.
    std::vector<PopupContent> takeQueued(const QString& key);
    // What the store says of a popup's key: shown, or silenced with the first or the alternative
    // answer.
    enum class Remembered { Show, FirstAnswer, AlternativeAnswer };
    Remembered rememberedAnswer(const QString& key) const;

    mutable std::shared_mutex mutex;
    std::deque<PopupContent> popupQueue;
    QSettings* storage = nullptr;
    bool visible = false;
    bool popupsEnabled = true;
};

}  // namespace ui::window
