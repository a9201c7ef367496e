// Readers on other threads (image loading, usage events) read the history while the GUI thread
// pushes, undoes and switches files. Run under ThreadSanitizer as well (a GoogleTest, so that no
// thread of the Qt test library, which ThreadSanitizer cannot see into, runs beside it).

#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <thread>

#include "HistoryTestSupport.h"
#include "history/FilterResetCommand.h"
#include "history/HistoryCommandController.h"
#include "history/InitialStateCommand.h"
#include "history/OriginalImageCommand.h"
#include "history/PresetCommand.h"

using historytest::state;
using historytest::stepOf;
using ui::history::HistoryCommandController;

namespace {

// What a reader saw that does not fit together; empty when every read was whole.
struct ReaderReport {
    long reads = 0;
    long presetReads = 0;
    QStringList faults;
};

ReaderReport readUntil(const HistoryCommandController& history, const std::atomic<bool>& stop) {
    ReaderReport report;
    while (!stop.load() || report.reads == 0) {
        const int comparison = stepOf(history.getComparisonCommand());
        const ui::history::HistorySnapshot snapshot = history.getSnapshot();
        ++report.reads;
        if (comparison < -1 || stepOf(snapshot.comparisonState) < -1)
            report.faults << QStringLiteral("comparison tree of no edit");
        if (!snapshot.preset) continue;
        ++report.presetReads;
        // A preset entry "Preset n" of category "Category n" applies the state n: the three
        // parts of one snapshot come from one moment.
        const int step = stepOf(snapshot.currentState);
        if (snapshot.preset->name != QStringLiteral("Preset %1").arg(step) ||
            snapshot.preset->category != QStringLiteral("Category %1").arg(step))
            report.faults << snapshot.preset->name + QLatin1Char('/') + snapshot.preset->category +
                                 QStringLiteral(" with state %1").arg(step);
    }
    return report;
}

}  // namespace

TEST(HistorySnapshotTest, FollowsEveryChangeOnTheGuiThread) {
    auto filter = std::make_shared<historytest::RecordingFilterController>();
    HistoryCommandController history(nullptr, historytest::shippedCategories());
    EXPECT_FALSE(history.getSnapshot().preset.has_value());
    history.addHistoryCommand(new ui::history::OriginalImageCommand(filter, history));
    history.addHistoryCommand(new ui::history::InitialStateCommand(filter, state(0), history));
    history.addHistoryCommand(new ui::history::PresetCommand(QStringLiteral("Preset 5"),
                                                             QStringLiteral("Category 5"), state(5),
                                                             state(0), filter, history));
    ui::history::HistorySnapshot snapshot = history.getSnapshot();
    EXPECT_EQ(stepOf(snapshot.comparisonState), 0);
    EXPECT_EQ(stepOf(snapshot.currentState), 5);
    ASSERT_TRUE(snapshot.preset.has_value());
    EXPECT_EQ(snapshot.preset->name.toStdString(), "Preset 5");
    EXPECT_EQ(snapshot.preset->category.toStdString(), "Category 5");

    // One more edit: the current row no longer applies a preset.
    history.addHistoryCommand(
        new ui::history::FilterResetCommand(state(6), state(5), filter, history));
    snapshot = history.getSnapshot();
    EXPECT_EQ(stepOf(snapshot.currentState), 6);
    EXPECT_FALSE(snapshot.preset.has_value());
    history.undo();
    EXPECT_TRUE(history.getSnapshot().preset.has_value());
    history.setComparisonIndex(2);
    EXPECT_EQ(stepOf(history.getComparisonCommand()), 5);
    // While a load runs the shell blocks the controller's signals; the snapshot still moves.
    history.blockSignals(true);
    history.createStacks(2);
    EXPECT_EQ(history.getSnapshot().currentState, Qel::Dictionary());
    history.addHistoryCommand(new ui::history::OriginalImageCommand(filter, history));
    history.addHistoryCommand(new ui::history::InitialStateCommand(filter, state(7), history));
    EXPECT_EQ(stepOf(history.getComparisonCommand()), 7);
}

TEST(HistorySnapshotTest, ReadersWhileTheGuiThreadEdits) {
    auto filter = std::make_shared<historytest::RecordingFilterController>();
    HistoryCommandController history(nullptr, historytest::shippedCategories());
    history.createStacks(3);
    std::atomic<bool> stop{false};
    ReaderReport report;
    std::thread reader([&] { report = readUntil(history, stop); });

    int step = 0;
    for (int round = 0; round < 30; ++round) {
        const unsigned stack = unsigned(round % 3);
        history.setActiveStack(stack);
        if (history.isActiveStackEmpty()) {
            history.addHistoryCommand(new ui::history::OriginalImageCommand(filter, history));
            history.addHistoryCommand(
                new ui::history::InitialStateCommand(filter, state(++step), history));
        }
        for (int edit = 0; edit < 10; ++edit) {
            ++step;
            if (edit % 3 == 0)
                history.addHistoryCommand(new ui::history::PresetCommand(
                    QStringLiteral("Preset %1").arg(step), QStringLiteral("Category %1").arg(step),
                    state(step), filter->current, filter, history));
            else
                history.addHistoryCommand(new ui::history::FilterResetCommand(
                    state(step), filter->current, filter, history));
        }
        history.undoGroup(history.currentIndex() - 4);
        history.setComparisonIndex(unsigned(round % 5));
        history.redo();
        if (round % 10 == 9) history.clearHistory(false);
    }
    history.createStacks(1);
    stop = true;
    reader.join();
    EXPECT_EQ(report.faults.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(report.reads, 0);
}
