#pragma once

#include <QObject>
#include <QUrl>

#include "common/FolderEntriesModel.h"

class QQmlEngine;

namespace ui::image {

class ImageContainerUIController;

// Saves the edit shown to the file chosen in the save dialog. The desktop's own dialogs ask
// before a file is written over; the program's own save dialog, used where the desktop offers
// none, does not, and for it this guard asks once: whether to replace the file, saying so when
// the file is also open in the window (that file then starts afresh from the new pixels). Once
// such a save has written its file, the guard names the file's folder: the folder a save dialog
// starts in next. GUI thread only.
class SaveAsGuard : public QObject {
    Q_OBJECT
    // The entries of the folder the program's save dialog shows: its subfolders and its JPEG and
    // TIFF files (common/FolderEntriesModel.h).
    Q_PROPERTY(QObject* folderEntries READ folderEntries CONSTANT)
public:
    explicit SaveAsGuard(ImageContainerUIController& files, QObject* parent = nullptr);

    // Publishes the guard under `name`.
    void registerProperties(QQmlEngine& engine, const QString& name);

    // Saves to `url` and keeps the settings shown as the last edit. An existing file is written
    // over only once the user has said Yes; No announces replaceDeclined.
    Q_INVOKABLE void saveAs(const QUrl& url);
    // The same for a file the desktop's dialog has chosen, which has asked already.
    Q_INVOKABLE void saveAsked(const QUrl& url);

    // The file named by a save dialog's name field: see saveFileUrl.
    Q_INVOKABLE QUrl fileUrl(const QUrl& folder, const QString& name, bool tiff) const;
    // The existing folder a save dialog's name field names: see typedFolderUrl.
    Q_INVOKABLE QUrl folderUrl(const QUrl& folder, const QString& name) const;
    // Whether the name typed ends in another type's extension: see namesOtherFileType.
    Q_INVOKABLE bool namesOtherFileType(const QString& name) const;
    // The name a save dialog offers for a copy of `file`: see suggestedSaveName.
    Q_INVOKABLE QString suggestedName(const QUrl& file) const;
    // The folder at `folder` as its local path, for a dialog to show.
    Q_INVOKABLE QString folderPath(const QUrl& folder) const;

    QObject* folderEntries();

Q_SIGNALS:
    // The user chose not to replace the file: the dialog opens again for another name.
    void replaceDeclined();
    // A save chosen in a save dialog wrote its file, in `folder` (a URL text).
    void savedInto(const QString& folder);

private:
    void save(const QUrl& url);
    void saved(const QUrl& url);

    ImageContainerUIController& files;
    // The file of the save started last, until it is written.
    QUrl pendingSave;
    common::FolderEntriesModel entries;
};

}  // namespace ui::image
