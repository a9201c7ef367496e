#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;

namespace ui::image {

class FilesNavigatorModel;

// The open files and which of them is being edited. Steps to the next or previous file show at
// once (`currentIndex`), but the file is loaded (`currentFileChanged`) only 600 ms after the last
// step, so that quick clicks through the list load only the file the user stops at.
class FilesNavigator : public QObject {
    Q_OBJECT
    Q_PROPERTY(unsigned int filesCount READ getFilesCount NOTIFY filesCountChanged)
    Q_PROPERTY(unsigned int currentIndex READ getCurrentIndex NOTIFY currentIndexChanged)
public:
    explicit FilesNavigator(QObject* parent = nullptr);
    ~FilesNavigator() override;

    void registerProperties(QQmlEngine& engine, const QString& name);

    // Replaces the list and makes its first file current; a non-empty list is announced for
    // loading at once, also when it is the list already shown.
    void setFiles(std::vector<QUrl> files);
    const std::vector<QUrl>& getFiles() const;
    unsigned int getFilesCount() const;
    QUrl getCurrentFile() const;
    unsigned int getCurrentIndex() const;
    // The position of the open file that is the file at `url` (the same file on disk, whatever
    // path names it); none when the file is not open or does not exist.
    std::optional<unsigned int> indexOf(const QUrl& url) const;
    const FilesNavigatorModel& model() const;

    Q_INVOKABLE void nextFile();
    Q_INVOKABLE void prevFile();

Q_SIGNALS:
    void filesCountChanged();
    // The current file is to be loaded now.
    void currentFileChanged();
    void currentIndexChanged();

private:
    void step(const QUrl& file);

    std::unique_ptr<FilesNavigatorModel> files;
    QUrl currentFile;
    QTimer stepTimer;
};

}  // namespace ui::image
