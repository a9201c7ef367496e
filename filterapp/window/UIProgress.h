#pragma once

#include <QString>
#include <memory>
#include <mutex>

#include "window/WaitingProgress.h"

namespace ui {

namespace window {
class ProgressBarPopupController;
}

// A waiting progress that also shows its value and the translated names of the work's steps in
// the shared progress popup.
class UIProgress : public WaitingProgress {
public:
    UIProgress(const QString& text, std::shared_ptr<window::ProgressBarPopupController> controller);

    // Shows the step name translated in the context "QObject"; the framework's own step
    // bookkeeping is not run.
    void SetCurrentStep(const std::string& name) override;

protected:
    void onProgressAction(double amount) override;

private:
    QString currentText() const;

    mutable std::mutex textMutex;
    QString stepText;
    std::shared_ptr<window::ProgressBarPopupController> progressBarController;
};

}  // namespace ui
