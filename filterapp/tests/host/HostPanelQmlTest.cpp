// Runs the QML tests of the host bottom panel (qml/tst_*.qml) against the real host control on the
// real processing side, in the host that detection finds for the process (ctest also runs it as
// the child of the host launchers). Any QML warning fails the run.

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "ImageFilesFixture.h"
#include "QuickTestSetup.h"
#include "TestHome.h"
#include "common/ApplicationConfiguration.h"
#include "host/HostApplicationControl.h"
#include "window/PopupController.h"
#include "window/ScalingProvider.h"

namespace {

using ui::common::ApplicationConfiguration;

// The home folder of the whole run, made before the application reads its settings.
kavtest::TestHome home;

// The last-edit controller as the panel calls it: records each call and whether the host control
// had already acted on an Apply (it queues a popup when the host cannot take the result).
class LastEditRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(int calls MEMBER calls)
    Q_PROPERTY(bool calledAfterApply MEMBER calledAfterApply)
public:
    Q_INVOKABLE bool saveLastEdit() {
        ++calls;
        const auto& popups = ui::window::PopupController::instance();
        calledAfterApply = calledAfterApply || popups.isVisible() || !popups.isQueueEmpty();
        return true;
    }

    int calls = 0;
    bool calledAfterApply = false;
};

// What the QML tests set and read besides the panel: the host record, the open files and the
// popups the control queued.
class PanelProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString hostName READ hostName CONSTANT)
    Q_PROPERTY(int hostType READ hostType CONSTANT)
public:
    PanelProbe(filestest::FilesStack& filesStack, QString folderPath)
        : stack(filesStack), folder(std::move(folderPath)) {}

    QString hostName() const { return ApplicationConfiguration::get().host().name(); }
    int hostType() const { return ApplicationConfiguration::get().host().type(); }

    // Records the host's file under the name, as the host load does.
    Q_INVOKABLE void setHostFile(const QString& name) {
        ApplicationConfiguration::get().setHostInfo(name, QDir(folder).filePath(name), false);
    }
    // Opens that many copies of the sample photograph; false when the load did not end.
    Q_INVOKABLE bool openCopies(int count) {
        QList<QUrl> urls;
        for (int i = 0; i < count; ++i) {
            const QString target = QDir(folder).filePath(QStringLiteral("copy%1.jpg").arg(i));
            if (!QFileInfo::exists(target))
                QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"), target);
            urls.append(QUrl::fromLocalFile(target));
        }
        return stack.open(urls);
    }
    // The titles of the popups shown so far; each is closed.
    Q_INVOKABLE QStringList takePopupTitles() {
        QStringList titles;
        for (const filestest::ShownPopup& popup : stack.takePopups()) titles << popup.title;
        return titles;
    }

private:
    filestest::FilesStack& stack;
    QString folder;
};

class PanelQmlSetup : public kavtest::QuickTestSetup {
protected:
    void prepare() override {
        ApplicationConfiguration::get().setApplicationType(ApplicationConfiguration::Palvex);
        std::fprintf(stderr, "Host: %s\n",
                     qPrintable(QString(ApplicationConfiguration::get().host())));
        stack = std::make_unique<filestest::FilesStack>();
        const std::shared_ptr<ui::image::ImageContainerUIController> files(
            stack->files.get(), [](ui::image::ImageContainerUIController*) {});
        control = std::make_unique<ui::common::HostApplicationControl>(
            stack->plugin, stack->progressPopup, stack->filter, stack->statistics, files);
        probe = std::make_unique<PanelProbe>(*stack, folder.path());
    }

    void publish(QQmlEngine& engine) override {
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/Geometry.qml")), "Geometry", 1,
                                 0, "Geometry");
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/Fonts.qml")), "Fonts", 1, 0,
                                 "Fonts");
        QQmlContext* root = engine.rootContext();
        root->setContextProperty(QStringLiteral("ScalingProvider"), &scaling);
        root->setContextProperty(QStringLiteral("HostAppControl"), control.get());
        root->setContextProperty(QStringLiteral("LastEditController"), &lastEdit);
        root->setContextProperty(QStringLiteral("PanelProbe"), probe.get());
    }

    void finish() override {
        probe.reset();
        control.reset();
        stack.reset();
    }

private:
    QTemporaryDir folder;
    ui::window::ScalingProvider scaling{3.0, 1.0};
    LastEditRecorder lastEdit;
    std::unique_ptr<filestest::FilesStack> stack;
    std::unique_ptr<ui::common::HostApplicationControl> control;
    std::unique_ptr<PanelProbe> probe;
};

}  // namespace

kavtest::QuickTestProgram kavtest::quickTestProgram() {
    return {"host_panel_qml", QUICK_TEST_SOURCE_DIR, std::make_unique<PanelQmlSetup>()};
}

#include "HostPanelQmlTest.moc"
