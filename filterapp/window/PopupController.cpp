#include "window/PopupController.h"

#include <spdlog/spdlog.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>
#include <mutex>

namespace ui::window {

PopupController& PopupController::instance() {
    static PopupController controller;
    return controller;
}

PopupController::PopupController(QObject* parent) : QObject(parent) {}

void PopupController::setStorage(QSettings& settingsStore) {
    std::unique_lock lock(mutex);
    storage = &settingsStore;
}

void PopupController::enablePopup(bool enabled) {
    std::unique_lock lock(mutex);
    popupsEnabled = enabled;
}

void PopupController::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

bool PopupController::showAgainAllowed(const QString& key) const {
    // One store object must not be used by two threads at once: exclusive even for reading.
    std::unique_lock lock(mutex);
    return key.isEmpty() || !storage || storage->value(key, true).toBool();
}

void PopupController::displayPopup(const PopupContent& content) {
    bool enabled;
    {
        std::shared_lock lock(mutex);
        enabled = popupsEnabled;
    }
    if (!enabled || !showAgainAllowed(content.showAgainKey)) {
        if (content.callback) content.callback(content.info);
        return;
    }
    {
        std::unique_lock lock(mutex);
        popupQueue.push_back(content);
    }
    processPopups();
}

bool PopupController::isQueueEmpty() const {
    std::shared_lock lock(mutex);
    return popupQueue.empty();
}

void PopupController::reset() {
    std::unique_lock lock(mutex);
    popupQueue.clear();
    visible = false;
    popupsEnabled = true;
}

void PopupController::processPopups() {
    {
        std::unique_lock lock(mutex);
        if (popupQueue.empty() || visible) return;
        PopupContent& front = popupQueue.front();
        switch (front.type) {
            case PopupContent::SHOW_AGAIN_POPUP:
                front.showAgain = true;
                front.inputText = false;
                break;
            case PopupContent::INPUT_TEXT_POPUP:
                front.showAgain = false;
                front.inputText = true;
                break;
            case PopupContent::MESSAGE_POPUP:
                front.showAgain = false;
                front.inputText = false;
                break;
        }
        visible = true;
    }
    Q_EMIT visibleChanged(true);
    Q_EMIT contentChanged();
}

void PopupController::close(bool checkboxState, PopupButtonRoles button) {
    PopupContent front;
    bool wasVisible;
    {
        std::unique_lock lock(mutex);
        if (popupQueue.empty()) return;
        front = std::move(popupQueue.front());
        popupQueue.pop_front();
        wasVisible = visible;
        visible = false;
    }
    if (wasVisible) Q_EMIT visibleChanged(false);
    const bool confirmed = button == DEFAULT_OK_BUTTON;
    if (confirmed || (button != CLOSE_BUTTON && front.saveShowAgainOnCancel)) {
        if (!front.showAgainKey.isEmpty()) {
            std::unique_lock lock(mutex);
            if (storage) storage->setValue(front.showAgainKey, !checkboxState);
        }
        if (confirmed && front.callback) front.callback(front.info);
    }
    processPopups();
}

void PopupController::setInfoText(const QString& text) {
    std::unique_lock lock(mutex);
    if (!popupQueue.empty()) popupQueue.front().info.userText = text;
}

void PopupController::setCheckboxState(bool state) {
    std::unique_lock lock(mutex);
    if (!popupQueue.empty()) popupQueue.front().info.checkBoxState = state;
}

bool PopupController::isVisible() const {
    std::shared_lock lock(mutex);
    return visible;
}

void PopupController::setVisible(bool value) {
    {
        std::unique_lock lock(mutex);
        if (visible == value) return;
        visible = value;
    }
    Q_EMIT visibleChanged(value);
}

PopupContent PopupController::getContent() const {
    {
        std::shared_lock lock(mutex);
        if (!popupQueue.empty()) return popupQueue.front();
    }
    spdlog::warn("Request of content for non-existing popup. Popup queue is empty!");
    return PopupContent();
}

void PopupController::setContent(const PopupContent& content) {
    {
        std::unique_lock lock(mutex);
        if (popupQueue.empty()) return;
        popupQueue.front() = content;
    }
    Q_EMIT contentChanged();
}

}  // namespace ui::window
