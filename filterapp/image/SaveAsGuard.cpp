/*
 * Asks before a save replaces an existing file, and reports the folder once the save is done.
 * saveAs either saves at once or shows a popup, whose Yes saves and whose No emits
 * replaceDeclined. These ways and saveAsked meet in save, which notes the url in pendingSave until
 * the container's imageSavedTo signal brings it back to `saved`. The remaining methods offer the
 * url and name helpers to callers of this object.
 */
#include "image/SaveAsGuard.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <filesystem>
#include <system_error>

#include "image/FilesNavigator.h"
#include "image/ImageContainerUIController.h"
#include "image/SaveFileName.h"
#include "platform/LocalFileUrl.h"
#include "window/PopupController.h"

namespace ui::image {

SaveAsGuard::SaveAsGuard(ImageContainerUIController& container, QObject* parent)
    : QObject(parent),
      files(container),
      entries({QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe"),
               QStringLiteral(".tif"), QStringLiteral(".tiff")}) {
    connect(&files, &ImageContainerUIController::imageSavedTo, this, &SaveAsGuard::saved);
}

void SaveAsGuard::registerProperties(QQmlEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

void SaveAsGuard::saveAs(const QUrl& url) {
    std::error_code error;
    // The overload with an error code returns false on a failed lookup instead of throwing.
    if (!std::filesystem::exists(platform::localFilePath(url), error)) {
        save(url);
        return;
    }
    const std::optional<unsigned int> open = files.getFilesNavigator()->indexOf(url);
    // The image currently shown does not count as open elsewhere, so replacing it brings the
    // shorter question. Indexes start at 0 and the text counts from 1: index 2 of 5 files reads
    // "image 3 of 5".
    const bool openElsewhere = open && *open != files.getFilesNavigator()->getCurrentIndex();
    const QString text =
        openElsewhere
            ? ui::window::popupText(tr("%1 already exists and is also open in this window, as "
                                       "image %2 of %3. If you replace it, it will show the new "
                                       "picture there and its edits will be discarded. Do you "
                                       "want to replace it?"),
                                    {url.fileName(), QString::number(*open + 1),
                                     QString::number(files.getFilesNavigator()->getFilesCount())})
            : ui::window::popupText(tr("%1 already exists. Do you want to replace it?"),
                                    {url.fileName()});
    // The answer comes later, when this object may already be gone; the pointer is then null and
    // the callbacks do nothing. The url is captured by value for the same reason.
    const QPointer<SaveAsGuard> self(this);
    ui::window::PopupContent question(
        ui::window::PopupContent::MESSAGE_POPUP, tr("Replace File"), QString(), text, QString(),
        {tr("Yes"), tr("No")},
        [self, url](const ui::window::PopupInfo&) {
            if (self) self->save(url);
        },
        QString(), QString(), false, false);
    // No goes back to the dialog, as a dialog's own question does; Escape leaves both.
    question.alternativeCallback = [self](const ui::window::PopupInfo&) {
        if (self) Q_EMIT self->replaceDeclined();
    };
    ui::window::PopupController::instance().displayPopup(question);
}

// Skips the check for an existing file that saveAs makes, so the question must have been settled
// before this call.
void SaveAsGuard::saveAsked(const QUrl& url) { save(url); }

void SaveAsGuard::save(const QUrl& url) {
    // Set before the container is called, so that a save which completes within that call is still
    // recognised in `saved`. A later save replaces the url, and only the latest one is reported.
    pendingSave = url;
    files.saveKeepingLastEdit(url);
}

void SaveAsGuard::saved(const QUrl& url) {
    // The signal is ignored for a url other than the one last saved from here, and clearing it
    // afterwards means one report for each save.
    if (url != pendingSave) return;
    pendingSave.clear();
    // Gives the folder as a url string without a closing slash: for /pictures/a.jpg the path part
    // is /pictures.
    Q_EMIT savedInto(url.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash).toString());
}

QUrl SaveAsGuard::fileUrl(const QUrl& folder, const QString& name, bool tiff) const {
    return saveFileUrl(folder, name, tiff);
}

QUrl SaveAsGuard::folderUrl(const QUrl& folder, const QString& name) const {
    return typedFolderUrl(folder, name);
}

bool SaveAsGuard::namesOtherFileType(const QString& name) const {
    // The namespace is needed: inside the class the bare name finds this method first, which would
    // then call itself.
    return image::namesOtherFileType(name);
}

QString SaveAsGuard::suggestedName(const QUrl& file) const { return suggestedSaveName(file); }

QString SaveAsGuard::folderPath(const QUrl& folder) const {
    return QString::fromStdString(platform::localFilePath(folder));
}

QObject* SaveAsGuard::folderEntries() { return &entries; }

}  // namespace ui::image
