// Runs the QML tests of the presets panel (qml/tst_*.qml) against a real presets controller on a
// home folder of its own, the real history, the real processing side with a photograph loaded,
// the real thumbnail provider and the real popup queue. Any QML warning fails the run.

#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QtTest>
#include <memory>

#include "PresetTestSupport.h"
#include "QuickTestSetup.h"
#include "app/UiController.h"
#include "common/UIContext.h"
#include "history/FilterParameterCommand.h"
#include "history/PresetCommand.h"
#include "image/AsyncPixmapProvider.h"
#include "logic/KavPlugin.h"
#include "preset/PresetQmlTypes.h"
#include "qelframework/Progress.h"
#include "window/PopupController.h"
#include "window/ScalingProvider.h"

namespace {

// What the QML tests read of the controller's neighbours.
class PresetsFixture : public QObject {
    Q_OBJECT
public:
    explicit PresetsFixture(presettest::PresetWorld& presetWorld) : world(presetWorld) {}

    // The name of the preset the newest history entry applied; empty when it applied none.
    Q_INVOKABLE QString lastAppliedPreset() const {
        const auto* command =
            dynamic_cast<const ui::history::PresetCommand*>(world.history->getLastCommand());
        return command ? command->name() : QString();
    }
    // Another edit, as a slider move records it.
    Q_INVOKABLE void recordOtherEdit() {
        world.history->addHistoryCommand(new ui::history::FilterParameterCommand(
            QStringLiteral("GlobalAdj"), Qel::Dictionary{{"contrast", Qel::Value(++edits)}},
            world.filter->current, 0, world.filter, *world.history));
    }
    Q_INVOKABLE bool customPresetFileExists(const QString& name) const {
        return presettest::fs::exists(world.userPresets() / (name.toStdString() + ".json"));
    }

private:
    presettest::PresetWorld& world;
    int edits = 0;
};

class Setup : public kavtest::QuickTestSetup {
protected:
    void prepare() override {
        ui::UiController::registerQmlTypes();
        ui::preset::registerPresetQmlTypes();
        world = std::make_unique<presettest::PresetWorld>();
        presettest::writeFile(world->userPresets() / "mine.json",
                              presettest::presetText("Mine", R"({"QuillonActive": true})"));
        world->settings->setValue(QStringLiteral("showApplyPresetPopup"), false);
        ui::window::PopupController::instance().enablePopup(true);
        context = std::make_unique<ui::UIContext>(&receiver);
        world->plugin = kav::plugin::logic::createKavPlugin(
            kav::plugin::logic::createDefaultEngineConfiguration(), "Quillon Pro 3", "3", *context);
        loadPhotograph();
        controller = std::shared_ptr<ui::preset::PresetsController>(world->makeController());
        fixture = std::make_unique<PresetsFixture>(*world);
    }

    void publish(QQmlEngine& engine) override {
        QQmlContext* root = engine.rootContext();
        root->setContextProperty(QStringLiteral("ScalingProvider"), &scaling);
        root->setContextProperty(QStringLiteral("PopupController"),
                                 &ui::window::PopupController::instance());
        root->setContextProperty(QStringLiteral("PresetsController"), controller.get());
        root->setContextProperty(QStringLiteral("PresetsModel"),
                                 const_cast<ui::preset::PresetsModel*>(&controller->model()));
        root->setContextProperty(QStringLiteral("PresetsPanelModel"), &controller->panelRows());
        root->setContextProperty(QStringLiteral("HistoryCommandController"), world->history.get());
        root->setContextProperty(QStringLiteral("PresetsFixture"), fixture.get());
        engine.addImageProvider(
            QStringLiteral("asyncImageProviderMap"),
            new ui::image::AsyncPixmapProvider(world->plugin->getProcessingEngine(), controller));
    }

    void finish() override {
        fixture.reset();
        controller.reset();
        world.reset();
        context.reset();
    }

private:
    void loadPhotograph() {
        std::unique_ptr<QThread> loader(QThread::create([this] {
            Qel::Progress progress;
            world->plugin->getImageContainer()->loadImage(KAV_SAMPLES_DIR "/coffee.jpg", "Quillon",
                                                          progress);
        }));
        loader->start();
        // The load calls onto this thread, which must serve it meanwhile.
        if (!QTest::qWaitFor([&] { return loader->isFinished(); }, 120000))
            qFatal("The photograph did not load");
        loader->wait();
    }

    QObject receiver;
    ui::window::ScalingProvider scaling{1.0, 1.0};
    std::unique_ptr<presettest::PresetWorld> world;
    std::unique_ptr<ui::UIContext> context;
    std::shared_ptr<ui::preset::PresetsController> controller;
    std::unique_ptr<PresetsFixture> fixture;
};

}  // namespace

kavtest::QuickTestProgram kavtest::quickTestProgram() {
    return {"preset_qml", QUICK_TEST_SOURCE_DIR, std::make_unique<Setup>()};
}

#include "PresetsQmlTest.moc"
