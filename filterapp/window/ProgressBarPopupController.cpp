/*
 * Holds the text, value and visibility of the progress popup under one mutex. The setters emit a
 * signal only for a real change, and after releasing the mutex, so that a directly connected slot
 * can call the getters without a deadlock. displayProgressBar prepares a new run, and setProgress
 * ends it when auto-hide is on.
 */
#include "window/ProgressBarPopupController.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "window/FuzzyCompare.h"

namespace ui::window {

ProgressBarPopupController::ProgressBarPopupController(QObject* parent) : QObject(parent) {}

void ProgressBarPopupController::registerProperties(QQmlApplicationEngine& engine,
                                                    const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

void ProgressBarPopupController::displayProgressBar(const QString& text, bool autoHide) {
    setAutoHide(autoHide);
    setProgress(0.0f);
    setText(text);
    // Visibility comes last, so that the popup appears with its text and bar already reset.
    setVisible(true);
}

void ProgressBarPopupController::setProgress(float value) {
    bool hide = false;
    {
        std::lock_guard lock(mutex);
        if (fuzzyEqualFloat(value, progressValue)) return;
        progressValue = value;
        // With auto-hide on and the popup visible, going from 0.5 to 1.0 emits
        // progressChanged(1.0), then visibleChanged(false). Repeating 1.0 returns at the
        // comparison above, so switching auto-hide on afterwards does not hide a finished popup.
        if (autoHideValue && fuzzyEqualFloat(progressValue, 1.0f) && visibleValue) {
            visibleValue = false;
            hide = true;
        }
    }
    Q_EMIT progressChanged(value);
    if (hide) Q_EMIT visibleChanged(false);
}

void ProgressBarPopupController::setText(const QString& value) {
    {
        std::lock_guard lock(mutex);
        if (value == textValue) return;
        textValue = value;
    }
    Q_EMIT textChanged(value);
}

void ProgressBarPopupController::setVisible(bool value) {
    {
        std::lock_guard lock(mutex);
        if (value == visibleValue) return;
        visibleValue = value;
    }
    Q_EMIT visibleChanged(value);
}

void ProgressBarPopupController::hideProgressBarWindow() { setVisible(false); }

void ProgressBarPopupController::setAutoHide(bool value) {
    std::lock_guard lock(mutex);
    autoHideValue = value;
}

bool ProgressBarPopupController::visible() const {
    std::lock_guard lock(mutex);
    return visibleValue;
}

QString ProgressBarPopupController::text() const {
    std::lock_guard lock(mutex);
    return textValue;
}

float ProgressBarPopupController::progress() const {
    std::lock_guard lock(mutex);
    return progressValue;
}

bool ProgressBarPopupController::autoHide() const {
    std::lock_guard lock(mutex);
    return autoHideValue;
}

}  // namespace ui::window
