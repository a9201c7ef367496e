// Runs the QML tests of the image files' pieces (qml-files/tst_*.qml) against the real controller
// on the real processing side. Any QML warning fails the run.

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>

#include "ImageFilesFixture.h"
#include "ProgramRun.h"
#include "QuickTestSetup.h"
#include "image/FilesNavigator.h"
#include "image/UnsavedEditsGuard.h"

namespace {

// What the QML tests need besides the controllers: photographs to open, and how many loads ended.
class FilesProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int loadsEnded READ loadsEnded NOTIFY loadsEndedChanged)
public:
    FilesProbe(filestest::FilesStack& filesStack, QString folderPath)
        : stack(filesStack), folder(std::move(folderPath)) {
        connect(stack.files.get(), &ui::image::ImageContainerUIController::imagePreprocessed, this,
                &FilesProbe::loadsEndedChanged);
        connect(stack.files.get(), &ui::image::ImageContainerUIController::imageLoadFailed, this,
                &FilesProbe::loadsEndedChanged);
    }

    int loadsEnded() const { return stack.loadsEnded(); }

    // A copy of the sample photograph under the name, in a subfolder when the name has one; a
    // name ending in ".tif" gets a TIFF.
    Q_INVOKABLE QUrl photograph(const QString& name) const {
        const QString target = QDir(folder).filePath(name);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFileInfo::exists(target)) {
            kavtest::runTool("convert '" KAV_SAMPLES_DIR "/coffee.jpg' '" + target.toStdString() +
                             "'");
        }
        return QUrl::fromLocalFile(target);
    }
    Q_INVOKABLE QUrl folderOf(const QString& name) const {
        return QUrl::fromLocalFile(QFileInfo(QDir(folder).filePath(name)).path());
    }
    // Closes the popups the loads showed.
    Q_INVOKABLE void closePopups() const { stack.takePopups(); }

Q_SIGNALS:
    void loadsEndedChanged();

private:
    filestest::FilesStack& stack;
    QString folder;
};

class FilesQmlSetup : public kavtest::QuickTestSetup {
protected:
    void prepare() override {
        stack = std::make_unique<filestest::FilesStack>();
        probe = std::make_unique<FilesProbe>(*stack, folder.path());
        guard = std::make_unique<ui::image::UnsavedEditsGuard>(*stack->files);
    }

    void publish(QQmlEngine& engine) override {
        stack->files->registerProperties(engine, QStringLiteral("ImageContainer"));
        guard->registerProperties(engine, QStringLiteral("UnsavedEditsGuard"));
        stack->options.registerProperties(engine, QStringLiteral("ImageOptions"));
        engine.rootContext()->setContextProperty(QStringLiteral("FilesProbe"), probe.get());
    }

    void finish() override {
        guard.reset();
        probe.reset();
        stack.reset();
    }

private:
    QTemporaryDir folder;
    std::unique_ptr<filestest::FilesStack> stack;
    std::unique_ptr<FilesProbe> probe;
    std::unique_ptr<ui::image::UnsavedEditsGuard> guard;
};

int runQmlTests(int argc, char** argv) {
    FilesQmlSetup setup;
    return kavtest::runQuickTests(argc, argv, "image_files_qml", QUICK_TEST_SOURCE_DIR "/qml-files",
                                  setup);
}

const filestest::GroupMember imageFilesQmlTestRegistration("qml", runQmlTests);

}  // namespace

#include "ImageFilesQmlTest.moc"
