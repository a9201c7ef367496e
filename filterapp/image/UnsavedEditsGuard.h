#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <optional>

class QQmlEngine;

namespace ui::image {

class ImageContainerUIController;

// Asks before edits not yet saved are dropped, when the stand-alone program opens other files in
// place of the open ones or ends. One popup asks whether to save them ("Save", or "Save All" when
// files other than the one shown hold edits), to drop them ("Don't Save") or to stay
// ("Cancel", the window's close button or Escape), every time. A save that succeeds is followed
// by what was asked for; a failed one is reported and the question comes again. Under a host,
// and without unsaved edits, nothing is asked. GUI thread only.
class UnsavedEditsGuard : public QObject {
    Q_OBJECT
public:
    explicit UnsavedEditsGuard(ImageContainerUIController& files, QObject* parent = nullptr);

    // Publishes the guard under `name`.
    void registerProperties(QQmlEngine& engine, const QString& name);

    // Opens the files in place of the open ones, once their edits are saved or dropped.
    Q_INVOKABLE void openFiles(const QList<QUrl>& urls);
    // True when the program may end now; otherwise the user is asked, and the program ends once
    // the edits are saved or dropped.
    Q_INVOKABLE bool mayQuit();

private:
    // What waits for the user's answer: the files to open, or none for ending the program.
    struct Request {
        std::optional<QList<QUrl>> filesToOpen;
    };

    // True when nothing would be lost; otherwise asks and carries out the request after the
    // answer.
    bool askUnlessSaved(const Request& request);
    void carryOut(const Request& request);
    void saveThenCarryOut(const Request& request, bool all);
    void savesEnded(bool allSaved);
    void reopenedAfterSave();

    ImageContainerUIController& files;
    // The request waiting for a save to end, and for the file written over to be opened again.
    std::optional<Request> afterSave;
    bool waitingForReopen = false;
};

}  // namespace ui::image
