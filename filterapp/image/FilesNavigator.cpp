/*
 * Pairs the list model, which holds the files and the position, with a delayed announcement of the
 * file to load. setFiles() announces at once; nextFile() and prevFile() go through step(), which
 * reports the index immediately and leaves the load to a single-shot timer.
 */
#include "image/FilesNavigator.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "image/FilesNavigatorModel.h"
#include "platform/LocalFileUrl.h"

namespace ui::image {

namespace {
constexpr int kStepDelayMs = 600;
}

FilesNavigator::FilesNavigator(QObject* parent)
    : QObject(parent), files(std::make_unique<FilesNavigatorModel>()) {
    stepTimer.setInterval(kStepDelayMs);
    stepTimer.setSingleShot(true);
    connect(&stepTimer, &QTimer::timeout, this, [this] { Q_EMIT currentFileChanged(); });
}

FilesNavigator::~FilesNavigator() = default;

void FilesNavigator::registerProperties(QQmlEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

void FilesNavigator::setFiles(std::vector<QUrl> newFiles) {
    const int previousCount = files->rowCount();
    // A step through the old list is not to be loaded any more.
    stepTimer.stop();
    // Cleared so that a new list starting with the same file still differs from it below and is
    // announced. With an empty list both URLs are empty, and no index or file signal follows.
    currentFile = QUrl();
    const auto count = newFiles.size();
    files->set(std::move(newFiles));
    if (static_cast<int>(count) != previousCount) Q_EMIT filesCountChanged();
    const QUrl first = files->getCurrentFile();
    if (first == currentFile) return;
    currentFile = first;
    Q_EMIT currentIndexChanged();
    Q_EMIT currentFileChanged();
}

const std::vector<QUrl>& FilesNavigator::getFiles() const { return files->getFiles(); }

unsigned int FilesNavigator::getFilesCount() const {
    return static_cast<unsigned int>(files->rowCount());
}

QUrl FilesNavigator::getCurrentFile() const { return currentFile; }

unsigned int FilesNavigator::getCurrentIndex() const { return files->getIndex(); }

std::optional<unsigned int> FilesNavigator::indexOf(const QUrl& url) const {
    const std::vector<QUrl>& open = getFiles();
    for (std::size_t i = 0; i < open.size(); ++i)
        if (platform::sameLocalFile(open[i], url)) return static_cast<unsigned int>(i);
    return std::nullopt;
}

const FilesNavigatorModel& FilesNavigator::model() const { return *files; }

void FilesNavigator::nextFile() { step(files->next()); }

void FilesNavigator::prevFile() { step(files->previous()); }

void FilesNavigator::step(const QUrl& file) {
    // At either end of the list the model returns the file already current: nothing is signalled,
    // and a running timer is left alone.
    if (file == currentFile) return;
    currentFile = file;
    Q_EMIT currentIndexChanged();
    // Starting a running timer restarts it: steps at 0 and 400 ms give one load, at 1000 ms.
    stepTimer.start();
}

}  // namespace ui::image
