// Runs the QML tests of the history list against a real history controller whose neighbours
// record what they are asked to do.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <memory>

#include "HistoryTestSupport.h"
#include "QuickTestSetup.h"
#include "history/ControlPointHistoryCommand.h"
#include "history/FilterParameterCommand.h"
#include "history/FilterResetCommand.h"
#include "history/HistoryCommandController.h"
#include "history/InitialStateCommand.h"
#include "history/OriginalImageCommand.h"

using historytest::state;
using ui::history::HistoryCommandController;

// The history a test starts from, published to QML as "HistoryFixture".
class HistoryFixture : public QObject {
    Q_OBJECT
public:
    HistoryFixture() {
        filter->uiNames[{QStringLiteral("GlobalAdj"), 0}] = QStringLiteral("Brightness");
        filter->units[{QStringLiteral("GlobalAdj"), 0}] = QStringLiteral("%");
    }

    // A newly opened image and three edits:
    // "Original Image", "000 Neutral", "Brightness 25%", "Add Control Point 1", "Reset".
    Q_INVOKABLE void reset() {
        history.createStacks(1);
        history.addHistoryCommand(new ui::history::OriginalImageCommand(filter, history));
        history.addHistoryCommand(new ui::history::InitialStateCommand(filter, state(0), history));
        Qel::Dictionary brightness = state(1);
        brightness.SetValueForKey("GlobalAdj", Qel::Value(25.0));
        history.addHistoryCommand(new ui::history::FilterParameterCommand(
            QStringLiteral("GlobalAdj"), brightness, filter->current, 0, filter, history));
        history.addHistoryCommand(new ui::history::ControlPointHistoryCommand(
            HistoryCommandController::CP_ADD, {1}, history, filter, state(2), filter->current));
        history.addHistoryCommand(
            new ui::history::FilterResetCommand(state(3), filter->current, filter, history));
        engine->inputUpdates.clear();
    }

    // `count` more resets after the history that reset() makes.
    Q_INVOKABLE void addEdits(int count) {
        for (int i = 0; i < count; ++i)
            history.addHistoryCommand(new ui::history::FilterResetCommand(
                state(4 + i), filter->current, filter, history));
    }

    // The step of the tree the before view was last asked to show; -2 when none was asked for.
    Q_INVOKABLE int lastComparisonStep() const {
        return engine->inputUpdates.empty() ? -2 : historytest::stepOf(engine->inputUpdates.back());
    }
    Q_INVOKABLE int comparisonRequests() const { return int(engine->inputUpdates.size()); }

    std::shared_ptr<historytest::RecordingEngine> engine =
        std::make_shared<historytest::RecordingEngine>();
    std::shared_ptr<historytest::RecordingFilterController> filter =
        std::make_shared<historytest::RecordingFilterController>();
    HistoryCommandController history{engine, historytest::shippedCategories()};
};

class Setup : public kavtest::QuickTestSetup {
protected:
    void prepare() override { fixture = std::make_unique<HistoryFixture>(); }

    void publish(QQmlEngine& engine) override {
        // The shell registers these for the program.
        qmlRegisterUncreatableType<HistoryCommandController>("ui.history", 1, 0, "Command",
                                                             "Can not create CommandID in QML");
        qRegisterMetaType<HistoryCommandController::CommandID>(
            "ui::history::HistoryCommandController::CommandID");
        QQmlContext* context = engine.rootContext();
        context->setContextProperty(QStringLiteral("HistoryFixture"), fixture.get());
        context->setContextProperty(QStringLiteral("HistoryCommandController"), &fixture->history);
        context->setContextProperty(
            QStringLiteral("HistoryCommandControllerModel"),
            const_cast<ui::history::HistoryModel*>(&fixture->history.model()));
    }

    void finish() override { fixture.reset(); }

private:
    std::unique_ptr<HistoryFixture> fixture;
};

kavtest::QuickTestProgram kavtest::quickTestProgram() {
    return {"history_list", QUICK_TEST_SOURCE_DIR, std::make_unique<Setup>()};
}

#include "HistoryListTest.moc"
