#include "image/UnsavedEditsGuard.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>

#include "common/ApplicationConfiguration.h"
#include "image/ImageContainerUIController.h"
#include "window/PopupController.h"

namespace ui::image {
namespace {

bool standalone() {
    return ui::common::ApplicationConfiguration::get().host().type() ==
           hostDetector::HostInfo::Standalone;
}

}  // namespace

UnsavedEditsGuard::UnsavedEditsGuard(ImageContainerUIController& container, QObject* parent)
    : QObject(parent), files(container) {
    connect(&files, &ImageContainerUIController::imagesSaved, this, &UnsavedEditsGuard::savesEnded);
    connect(&files, &ImageContainerUIController::imagePreprocessed, this,
            &UnsavedEditsGuard::reopenedAfterSave);
    connect(&files, &ImageContainerUIController::imageLoadFailed, this,
            &UnsavedEditsGuard::reopenedAfterSave);
}

void UnsavedEditsGuard::registerProperties(QQmlEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

void UnsavedEditsGuard::openFiles(const QList<QUrl>& urls) {
    if (askUnlessSaved(Request{urls})) files.setFilesPath(urls);
}

bool UnsavedEditsGuard::mayQuit() { return askUnlessSaved(Request{std::nullopt}); }

bool UnsavedEditsGuard::askUnlessSaved(const Request& request) {
    // A new request replaces one still waiting for a save.
    afterSave.reset();
    waitingForReopen = false;
    if (!standalone()) return true;
    const std::vector<QUrl> unsaved = files.filesWithUnsavedEdits();
    if (unsaved.empty()) return true;
    // "Save" writes the file shown; edits of other files are saved with all open files.
    const bool onlyShown = unsaved.size() == 1 && unsaved.front() == files.currentFilePath();
    QStringList names;
    for (const QUrl& url : unsaved) names.append(url.fileName());
    const QString text =
        onlyShown ? ui::window::popupText(
                        tr("The edits of %1 are not saved yet. Do you want to save them?"),
                        {names.front()})
                  : ui::window::popupText(tr("The edits of these images are not saved yet: %1. "
                                             "Do you want to save all open images?"),
                                          {names.join(QStringLiteral(", "))});
    const QPointer<UnsavedEditsGuard> self(this);
    // The question guards the user's files: it is asked every time, with no "Do not show again"
    // and no key, so that an answer silenced by an older version is not given any more.
    ui::window::PopupContent content(
        ui::window::PopupContent::MESSAGE_POPUP, tr("Unsaved Edits"), QString(), text, QString(),
        {onlyShown ? tr("Save") : tr("Save All"), tr("Don't Save"), tr("Cancel")},
        [self, request, all = !onlyShown](const ui::window::PopupInfo&) {
            if (self) self->saveThenCarryOut(request, all);
        },
        QString(), QString(), false, false);
    content.alternativeCallback = [self, request](const ui::window::PopupInfo&) {
        if (self) self->carryOut(request);
    };
    ui::window::PopupController::instance().displayPopup(content);
    return false;
}

void UnsavedEditsGuard::carryOut(const Request& request) {
    if (request.filesToOpen) {
        files.setFilesPath(*request.filesToOpen);
    } else {
        QCoreApplication::quit();
    }
}

void UnsavedEditsGuard::saveThenCarryOut(const Request& request, bool all) {
    afterSave = request;
    if (all) {
        files.saveAllKeepingLastEdit();
    } else {
        files.saveKeepingLastEdit(files.currentFilePath());
    }
}

void UnsavedEditsGuard::savesEnded(bool allSaved) {
    if (!afterSave) return;
    // A failed save has said so: the edits stay, and the question comes again, so that the user
    // may drop them, try again or stay.
    if (!allSaved) {
        const Request request = *afterSave;
        if (askUnlessSaved(request)) carryOut(request);
        return;
    }
    if (!afterSave->filesToOpen) {
        afterSave.reset();
        QCoreApplication::quit();
        return;
    }
    // The file written over is opened again first; the new files follow once it is.
    waitingForReopen = true;
}

void UnsavedEditsGuard::reopenedAfterSave() {
    if (!waitingForReopen || !afterSave) return;
    const Request request = *afterSave;
    afterSave.reset();
    waitingForReopen = false;
    carryOut(request);
}

}  // namespace ui::image
