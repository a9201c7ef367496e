// Usage events sent from several threads at once while the GUI thread moves through the history
// and the sandbox switch flips in the configuration file. Run under ThreadSanitizer as well.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <vector>

#include "HistoryTestSupport.h"
#include "StatisticsTestSupport.h"
#include "UsageServer.h"
#include "history/HistoryCommandController.h"
#include "history/PresetCommand.h"
#include "platform/ConfigValues.h"
#include "statistics/MixpanelEventSender.h"
#include "statistics/StatisticsSender.h"
#include "text/Convert.h"

namespace {

// 8 threads with 50 events each make the 400 requests that are counted at the end.
constexpr int kThreads = 8;
constexpr int kEventsPerThread = 50;
const std::string kProductionToken = "0123456789abcdef0123456789abcdef";
const std::string kSandboxToken = "fedcba9876543210fedcba9876543210";

// Bad Base64 gives a null value and bad JSON a discarded one. Neither is an object, so the
// caller's is_object() check catches both without an exception. The first 10 characters are cut
// off unchecked, and a query shorter than that makes substr throw.
nlohmann::json messageOf(const statisticstest::UsageServer::Request& request) {
    std::string text;
    if (!kav::text::base64Decode(request.query.substr(std::string("ip=1&data=").size()),
                                 kav::text::Base64Padding::Padded, text))
        return nullptr;
    return nlohmann::json::parse(text, nullptr, false);
}

TEST(StatisticsSenderThreadsTest, EventsFromManyThreadsWhileTheSwitchFlips) {
    statisticstest::UsageServer server;
    ASSERT_TRUE(server.started());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KavCollection.cfg"));
    statisticstest::writeConfiguration(
        path,
        {{QStringLiteral("Instrumentation/UsageStatisticsAllowed"), QStringLiteral("1")},
         {QStringLiteral("Instrumentation/MixpanelSandbox"), QStringLiteral("0")},
         {QStringLiteral("Instrumentation/TrackHost"), QString::fromStdString(server.host())},
         {QStringLiteral("Instrumentation/ProductionToken"),
          QString::fromStdString(kProductionToken)},
         {QStringLiteral("Instrumentation/SandboxToken"), QString::fromStdString(kSandboxToken)}});

    auto filter = std::make_shared<historytest::RecordingFilterController>();
    auto history = statisticstest::startedHistory(filter);
    history->addHistoryCommand(new ui::history::PresetCommand(
        QStringLiteral("Preset 1"), QStringLiteral("Category 1"), historytest::state(1),
        historytest::state(0), filter, *history));

    // The same sender is kept here as well, so that its requests can be counted and shut down
    // after the events object has used it.
    auto sender = std::make_shared<StatisticsSender>(path.toStdString());
    ui::common::MixpanelEventSender events(history, "installation", false, sender);
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is copied because the loop variable changes, while events and the
        // counter are shared by reference. Both outlive the threads, which are joined before the
        // test ends.
        threads.emplace_back([&events, &running, t] {
            for (int i = 0; i < kEventsPerThread; ++i)
                events.sendImageExportedMixpanelEvent("/out/" + std::to_string(t) + ".tif", i % 2);
            // Counted down after a thread's last event, so the loop below keeps running as long as
            // events are being sent.
            --running;
        });
    }
    // The GUI thread's part: the history moves and the switch flips while the events go out.
    for (bool sandbox = true; running > 0; sandbox = !sandbox) {
        dav::setKavConfigParameterValue(path.toStdString(), "Instrumentation", "MixpanelSandbox",
                                        sandbox ? "1" : "0");
        if (history->canUndo() && sandbox)
            history->undo();
        else
            history->redo();
    }
    // A counter of zero does not mean that a thread has ended, and destroying a thread that was
    // not joined would terminate the program.
    for (auto& thread : threads) thread.join();

    // Sending returns before the request arrives, so joining the threads is not enough. The wait
    // may end with fewer requests after its time limit or with more than asked for; the exact
    // comparison rejects both lost and doubled events.
    const auto requests = server.waitForRequests(kThreads * kEventsPerThread);
    ASSERT_EQ(requests.size(), std::size_t(kThreads * kEventsPerThread));
    ASSERT_TRUE(statisticstest::eventually([&] { return sender->requestsInFlight() == 0; }));
    std::set<std::string> tokens;
    for (const auto& request : requests) {
        const nlohmann::json message = messageOf(request);
        ASSERT_TRUE(message.is_object()) << request.query;
        EXPECT_EQ(message["event"], "Image exported");
        const nlohmann::json& properties = message["properties"];
        // A missing token is stored as an empty text, which survives the two erasures below and
        // fails the test.
        tokens.insert(properties.value("token", ""));
        // The three preset properties come from one snapshot: all or none.
        if (properties.contains("PresetName")) {
            EXPECT_EQ(properties["PresetName"], "Preset 1");
            EXPECT_EQ(properties["Category of Preset"], "Category 1");
            EXPECT_EQ(properties["Type of Preset"], "Recipe");
        } else {
            EXPECT_FALSE(properties.contains("Category of Preset"));
            EXPECT_FALSE(properties.contains("Type of Preset"));
        }
    }
    // Either project is allowed for any event, since the timing of the switch is not fixed. What
    // remains must be empty, which rules out a token read from a half-written file.
    tokens.erase(kProductionToken);
    tokens.erase(kSandboxToken);
    EXPECT_TRUE(tokens.empty()) << "a token of neither project was sent";
    sender->shutdown();
}

}  // namespace
