/*
 * Passes step names and progress to the popup controller. The step text has its own mutex, which
 * is released before the controller is called, so the two locks are not held together.
 */
#include "window/UIProgress.h"

#include <QCoreApplication>

#include "window/ProgressBarPopupController.h"

namespace ui {

UIProgress::UIProgress(const QString& text,
                       std::shared_ptr<window::ProgressBarPopupController> controller)
    : stepText(text), progressBarController(std::move(controller)) {}

void UIProgress::SetCurrentStep(const std::string& name) {
    const QString translated = QCoreApplication::translate("QObject", name.c_str());
    {
        std::lock_guard lock(textMutex);
        stepText = translated;
    }
    progressBarController->setText(translated);
}

void UIProgress::onProgressAction(double) {
    progressBarController->setText(currentText());
    // The value shown comes from ProgressValue(), not from the amount passed in.
    progressBarController->setProgress(static_cast<float>(ProgressValue()));
}

QString UIProgress::currentText() const {
    std::lock_guard lock(textMutex);
    return stepText;
}

}  // namespace ui
