/*
 * Keeps modal popups in a queue and presents the front one to QML, which answers through close.
 * displayPopup first checks the settings store: a silenced popup gets its remembered answer
 * through a callback at once, any other is queued and announced by processPopups when none is
 * visible. close takes the front popup off, stores the choice, runs the callback and calls
 * processPopups for the next one. One mutex guards the queue, the flags and the use of the store;
 * it is released before signals and callbacks, because these may call back into the controller and
 * the mutex is not recursive.
 */
#include "window/PopupController.h"

#include <spdlog/spdlog.h>

#include <QDesktopServices>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>
#include <QUrl>
#include <mutex>
#include <vector>

#include "window/PopupKeys.h"

namespace ui::window {
namespace {

// The value a popup's key holds when the user silenced it with its alternative answer; false
// silences it with its first answer.
const QString kAlternativeAnswer = QStringLiteral("alternative");

// Sets the flags QML reads from a popup's type.
void applyTypeFlags(PopupContent& content) {
    // Both flags are overwritten in each case, so values the caller put into them do not count.
    switch (content.type) {
        case PopupContent::SHOW_AGAIN_POPUP:
            content.showAgain = true;
            content.inputText = false;
            break;
        case PopupContent::INPUT_TEXT_POPUP:
            content.showAgain = false;
            content.inputText = true;
            break;
        case PopupContent::MESSAGE_POPUP:
            content.showAgain = false;
            content.inputText = false;
            break;
    }
}

}  // namespace

PopupController& PopupController::instance() {
    static PopupController controller;
    return controller;
}

PopupController::PopupController(QObject* parent) : QObject(parent) {}

// The store is kept by pointer and not owned, so it must outlive its use here. Until one is set,
// no choice is remembered.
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

PopupController::Remembered PopupController::rememberedAnswer(const QString& key) const {
    if (key.isEmpty()) return Remembered::Show;
    // One store object must not be used by two threads at once: exclusive even for reading.
    std::unique_lock lock(mutex);
    if (!storage) return Remembered::Show;
    // A missing key reads as true, so a popup that was never silenced shows.
    const QVariant value = storage->value(key, true);
    // The text is compared before toBool, because QVariant converts a string such as "alternative"
    // to true, which would read as Show.
    if (value.toString() == kAlternativeAnswer) return Remembered::AlternativeAnswer;
    return value.toBool() ? Remembered::Show : Remembered::FirstAnswer;
}

void PopupController::displayPopup(const PopupContent& content) {
    bool enabled;
    {
        std::shared_lock lock(mutex);
        enabled = popupsEnabled;
    }
    // With popups switched off, the first answer is taken without reading the store.
    const Remembered remembered =
        enabled ? rememberedAnswer(content.showAgainKey) : Remembered::FirstAnswer;
    // A remembered alternative without an alternative callback falls through to the ordinary
    // callback below.
    if (remembered == Remembered::AlternativeAnswer && content.alternativeCallback) {
        content.alternativeCallback(content.info);
        return;
    }
    if (remembered != Remembered::Show) {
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

// The callbacks of the dropped popups are not run.
void PopupController::reset() {
    std::unique_lock lock(mutex);
    popupQueue.clear();
    visible = false;
    popupsEnabled = true;
}

void PopupController::showSilencedAgain() {
    std::unique_lock lock(mutex);
    if (!storage) return;
    // A silenced popup's key holds false or the alternative answer.
    for (const QString& key : popupKeys::all()) {
        if (!storage->contains(key)) continue;
        const QVariant value = storage->value(key);
        // Removing the key is enough, since rememberedAnswer reads a missing key as Show.
        if (value.toString() == kAlternativeAnswer || !value.toBool()) storage->remove(key);
    }
}

// The front popup stays in the queue while it is shown; close removes it. Testing and setting
// visible under one lock lets only one of two threads that queue at once announce a popup.
void PopupController::processPopups() {
    {
        std::unique_lock lock(mutex);
        if (popupQueue.empty() || visible) return;
        applyTypeFlags(popupQueue.front());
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
        // The popup leaves the queue before its callback runs, so a callback that queues another
        // popup finds the state consistent and may show it at once. The processPopups call at the
        // end then finds visible true and does nothing.
        front = std::move(popupQueue.front());
        popupQueue.pop_front();
        wasVisible = visible;
        visible = false;
    }
    if (wasVisible) Q_EMIT visibleChanged(false);
    const bool confirmed = button == DEFAULT_OK_BUTTON;
    const bool alternative = button == CANCEL_BUTTON && front.alternativeCallback;
    // The copies of a popup silenced now, queued behind it: each gets the answer remembered, as
    // one queued after the choice would.
    std::vector<PopupContent> silencedCopies;
    // Leaving by CLOSE_BUTTON stores nothing and runs no callback. With the box ticked, button 1
    // on a popup with an alternative callback stores "alternative", and button 0 stores false.
    // Button 2 stores a choice only with saveShowAgainOnCancel, and runs no callback of the front
    // popup.
    if (confirmed || alternative || (button != CLOSE_BUTTON && front.saveShowAgainOnCancel)) {
        if (!front.showAgainKey.isEmpty()) {
            std::unique_lock lock(mutex);
            if (storage) {
                // Unticked, the popup shows again; ticked, it remembers the answer given.
                const QVariant stored = !checkboxState ? QVariant(true)
                                        : alternative  ? QVariant(kAlternativeAnswer)
                                                       : QVariant(false);
                storage->setValue(front.showAgainKey, stored);
                if (checkboxState) silencedCopies = takeQueued(front.showAgainKey);
            }
        }
        if (confirmed && front.callback) front.callback(front.info);
        if (alternative) front.alternativeCallback(front.info);
    }
    for (const PopupContent& copy : silencedCopies) {
        if (alternative && copy.alternativeCallback) {
            copy.alternativeCallback(copy.info);
        } else if (!alternative && copy.callback) {
            copy.callback(copy.info);
        }
    }
    processPopups();
}

// The caller must hold the exclusive lock. The order of the popups taken and of those left is
// kept; erase already gives the next position, so the iterator advances only past a popup that
// stays.
std::vector<PopupContent> PopupController::takeQueued(const QString& key) {
    std::vector<PopupContent> taken;
    for (auto queued = popupQueue.begin(); queued != popupQueue.end();) {
        if (queued->showAgainKey == key) {
            taken.push_back(std::move(*queued));
            queued = popupQueue.erase(queued);
        } else {
            ++queued;
        }
    }
    return taken;
}

void PopupController::openLink(const QString& address) {
    const QUrl url(address);
    if (QDesktopServices::openUrl(url)) return;
    spdlog::warn("No program opened the link {}", address.toStdString());
    showInFront(PopupContent(
        tr("Unable to open the link"),
        popupText(tr("No program on this computer could open the link. Copy its address and open "
                     "it in a web browser:<br><br>%1"),
                  {url.toString()}),
        {tr("OK")}));
}

void PopupController::showInFront(const PopupContent& content) {
    bool shown;
    {
        std::unique_lock lock(mutex);
        popupQueue.push_front(content);
        // The flags are set here because processPopups, which otherwise sets them, is not called
        // when a popup is already visible.
        applyTypeFlags(popupQueue.front());
        shown = visible;
    }
    if (shown) {
        Q_EMIT contentChanged();
    } else {
        processPopups();
    }
}

// The text goes into the front popup's info, which close later hands to the callback. With an
// empty queue it is dropped.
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

// Hiding this way leaves the front popup queued; a later close then skips visibleChanged, as it
// was already sent.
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
