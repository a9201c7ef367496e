#pragma once

#include <QObject>
#include <deque>
#include <shared_mutex>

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
    enum PopupButtonRoles { CLOSE_BUTTON = -1, DEFAULT_OK_BUTTON = 0, CANCEL_BUTTON = 1 };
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

    bool isVisible() const;
    void setVisible(bool visible);
    PopupContent getContent() const;
    void setContent(const PopupContent& content);

    Q_INVOKABLE void setInfoText(const QString& text);
    Q_INVOKABLE void setCheckboxState(bool state);
    // The user left the front popup with `button` (its index, CLOSE_BUTTON for the window's close
    // button or Escape) and the "Do not show again" box in `checkboxState`.
    Q_INVOKABLE void close(bool checkboxState,
                           ui::window::PopupController::PopupButtonRoles button);

Q_SIGNALS:
    void visibleChanged(bool visible);
    void contentChanged();

private:
    void processPopups();
    bool showAgainAllowed(const QString& key) const;

    mutable std::shared_mutex mutex;
    std::deque<PopupContent> popupQueue;
    QSettings* storage = nullptr;
    bool visible = false;
    bool popupsEnabled = true;
};

}  // namespace ui::window
