// The statistics sender: the message and its encoding, the choice of project, and the requests a
// local HTTPS server receives (consent, skipping, never waiting, shutdown).

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <optional>

#include "HistoryTestSupport.h"
#include "StatisticsTestSupport.h"
#include "UsageServer.h"
#include "platform/ConfigValues.h"
#include "statistics/MixpanelEventSender.h"
#include "statistics/StatisticsSender.h"

using statisticstest::eventually;
using statisticstest::UsageServer;
using Property = IStatisticsSender::CustomProperty;

namespace {

// Both tokens are 32 characters long, a length that tokenOf cuts out by count. The production
// token is also written out inside the expected messages below, so a new value has to be changed
// there too.
const std::string kProductionToken = "0123456789abcdef0123456789abcdef";
const std::string kSandboxToken = "fedcba9876543210fedcba9876543210";

// An image-loaded event with a non-ASCII value, whose Base64 form holds a "+", and an empty
// value that the message leaves out.
const IStatisticsSender::PropertyMap kFixtureProperties = {
    {Property::ApplicationType, "Standalone"},
    {Property::LaunchedBy, "Ångström ?>~"},
    {Property::PluginName, "Palvex"},
    {Property::OSVersion, ""},
    {Property::FileFormat, "JPEG"},
    {Property::ParametersRestored, "No"},
};
// Keys stand in byte order, where capitals sort before small letters: "Parameters restored" comes
// before "Plugin Name" because "a" is below "l", and "token" ends the list. OSVersion is absent
// because its value is empty.
const std::string kFixtureMessage =
    R"({"event":"Image Loaded","properties":{"Application Type":"Standalone",)"
    R"("File format":"JPEG","Launched By":"Ångström ?>~","Parameters restored":"No",)"
    R"("Plugin Name":"Palvex","token":"0123456789abcdef0123456789abcdef"}})";

TEST(StatisticsMessageTest, FixtureEventIsCompactSortedAndUtf8) {
    EXPECT_EQ(StatisticsSender::messageText(IStatisticsSender::ImageLoaded, kProductionToken,
                                            kFixtureProperties),
              kFixtureMessage);
}

// An empty value drops its key, but the event name and the token stay, so the properties object
// still holds one entry when nothing else is left.
TEST(StatisticsMessageTest, EmptyValuesLeaveOnlyTheToken) {
    const IStatisticsSender::PropertyMap empty = {{Property::PluginName, ""},
                                                  {Property::Automation, ""}};
    EXPECT_EQ(StatisticsSender::messageText(IStatisticsSender::SessionStarted, "t", empty),
              R"({"event":"Session Started","properties":{"token":"t"}})");
}

// In UTF-8 the byte E9 opens a three-byte sequence, and here the text ends right after it. The one
// broken byte turns into U+FFFD, which is EF BF BD. The expected text is an ordinary literal
// because a raw one would not read the hex escapes.
TEST(StatisticsMessageTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // A text handed over by a host plug-in in Latin-1 still gives a message.
    EXPECT_EQ(StatisticsSender::messageText(IStatisticsSender::SessionStarted, "t",
                                            {{Property::StartedFrom, "caf\xe9"}}),
              "{\"event\":\"Session Started\",\"properties\":{\"Started From\":\"caf\xef\xbf\xbd\","
              "\"token\":\"t\"}}");
}

// The lengths 10, 11 and 12 leave 1, 2 and 0 bytes after the last full group of three, which gives
// two, one and no "=" signs. The padding goes into the query unescaped.
TEST(StatisticsMessageTest, QueryCarriesPaddedBase64) {
    const struct {
        std::string message;
        std::string query;
    } cases[] = {
        {"0123456789", "ip=1&data=MDEyMzQ1Njc4OQ=="},
        {"0123456789a", "ip=1&data=MDEyMzQ1Njc4OWE="},
        {"0123456789ab", "ip=1&data=MDEyMzQ1Njc4OWFi"},
    };
    for (const auto& c : cases) EXPECT_EQ(StatisticsSender::trackQuery(c.message), c.query);
}

// The position in the list is the enum's numeric value, so a reordered enum fails here as surely
// as a changed spelling. Capitals and blanks are compared exactly because these texts become the
// keys of the message.
TEST(StatisticsMessageTest, NamesAreTheWireKeys) {
    const std::vector<std::string> properties = {
        "Application Type",  "Launched By",        "Plugin Name",        "OS Version",
        "Platform",          "Plugin Version",     "Started From",       "Automation",
        "S.T. Preferencies", "Category of Preset", "PresetName",         "Type of Preset",
        "File format",       "Destructivity",      "Parameters restored"};
    for (std::size_t i = 0; i < properties.size(); ++i)
        EXPECT_EQ(IStatisticsSender::enumToString(static_cast<Property>(i)), properties[i]);
    EXPECT_EQ(IStatisticsSender::enumToString(IStatisticsSender::SessionStarted),
              "Session Started");
    EXPECT_EQ(IStatisticsSender::enumToString(IStatisticsSender::ImageExported), "Image exported");
    EXPECT_EQ(IStatisticsSender::enumToString(IStatisticsSender::ImageLoaded), "Image Loaded");

    // The 15 properties have the values 0 to 14 and the three events 0 to 2, so 15 and 3 are the
    // first values past each end. Both give an empty name and a log line; the property's line has
    // a colon before the number, the event's has none.
    historytest::LogCapture log;
    EXPECT_EQ(IStatisticsSender::enumToString(static_cast<Property>(15)), "");
    EXPECT_EQ(IStatisticsSender::enumToString(static_cast<IStatisticsSender::EventType>(3)), "");
    EXPECT_NE(log.text().find("[error] Wrong enum value provided: 15"), std::string::npos)
        << log.text();
    EXPECT_NE(log.text().find("[error] Wrong enum value provided 3"), std::string::npos);
}

// Gives each test its own temporary folder. The configuration file does not exist until
// configure() is called.
class StatisticsConfigurationTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("KavCollection.cfg")); }
    boost::filesystem::path file() const { return path().toStdString(); }
    // The map is taken by value so that the tokens can be added to it. Inserting replaces a value
    // under the same key, so a caller cannot pass its own token this way and has to change the
    // file afterwards. Each call writes the file anew, and keys of an earlier call are gone.
    void configure(QSettings::SettingsMap values) {
        values.insert(QStringLiteral("Instrumentation/ProductionToken"),
                      QString::fromStdString(kProductionToken));
        values.insert(QStringLiteral("Instrumentation/SandboxToken"),
                      QString::fromStdString(kSandboxToken));
        statisticstest::writeConfiguration(path(), values);
    }

    QTemporaryDir folder;
};

TEST_F(StatisticsConfigurationTest, OnlyExactlyOneSelectsTheSandbox) {
    const struct {
        const char* name;
        std::optional<QString> sandbox;
        std::string token;
    } cases[] = {
        {"one", QStringLiteral("1"), kSandboxToken},
        {"true", QStringLiteral("true"), kProductionToken},
        {"blank and one", QStringLiteral(" 1"), kProductionToken},
        {"zero", QStringLiteral("0"), kProductionToken},
        {"empty", QString(), kProductionToken},
        {"no key", std::nullopt, kProductionToken},
    };
    // Every round rewrites the file, so no case sees the switch of the one before. A missing
    // optional leaves the key out, whereas the "empty" case writes the key with an empty value.
    for (const auto& c : cases) {
        QSettings::SettingsMap values;
        if (c.sandbox) values.insert(QStringLiteral("Instrumentation/MixpanelSandbox"), *c.sandbox);
        configure(values);
        EXPECT_EQ(StatisticsSender::getToken(file()), c.token) << c.name;
    }
    // Without a file the answer is an empty token, not an exception.
    QFile::remove(path());
    EXPECT_EQ(StatisticsSender::getToken(file()), "");
}

// A sender over a configuration file and the test server; consent, tokens and the server's
// address are in the file unless a test changes them.
class StatisticsSenderTest : public StatisticsConfigurationTest {
protected:
    // The server has to run first, since allow() writes its address with the port into the file.
    // When the assertion fails, the test body is not run, so no test meets a null sender.
    void SetUp() override {
        ASSERT_TRUE(server.started()) << "the test server did not start";
        allow(QStringLiteral("1"));
        sender = std::make_unique<StatisticsSender>(file());
    }

    // A null host stands for the test server's address, while an empty but non-null one is written
    // as it is; that is how a test gets an empty track host. Without a consent value the key is
    // left out of the file altogether.
    void allow(const std::optional<QString>& consent, const QString& sandbox = QStringLiteral("0"),
               QString host = QString()) {
        QSettings::SettingsMap values = {
            {QStringLiteral("Instrumentation/MixpanelSandbox"), sandbox},
            {QStringLiteral("Instrumentation/TrackHost"),
             host.isNull() ? QString::fromStdString(server.host()) : host}};
        if (consent)
            values.insert(QStringLiteral("Instrumentation/UsageStatisticsAllowed"), *consent);
        configure(values);
    }

    // Needed besides waiting for the server, because a request may already be listed there while
    // the sender still counts it as in flight.
    bool idle() const {
        return eventually([this] { return sender->requestsInFlight() == 0; });
    }

    // The message a track request carries, decoded by base64(1) and normalised by Python's json.
    std::string decoded(const UsageServer::Request& request) const {
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test. The odd query is returned as text so that the failed comparison shows it.
        const std::string prefix = "ip=1&data=";
        if (request.query.rfind(prefix, 0) != 0) return "query without data: " + request.query;
        const std::string data = folder.filePath(QStringLiteral("data.txt")).toStdString();
        // The unnamed stream is destroyed at the end of this statement, which writes and closes
        // the file before the shell command reads it.
        std::ofstream(data) << request.query.substr(prefix.size());
        // Decoding with outside tools keeps an error in the program's own Base64 or JSON code from
        // cancelling itself out. The sorted keys and tight separators give the same form as
        // kFixtureMessage, so the texts can be compared directly.
        return statisticstest::commandOutput(
            "base64 -d '" + data +
            "' | python3 -c 'import json, sys; sys.stdout.buffer.write(json.dumps("
            "json.loads(sys.stdin.buffer.read().decode(\"utf-8\")), sort_keys=True, "
            "ensure_ascii=False, separators=(\",\", \":\")).encode(\"utf-8\"))'");
    }

    // The marker "token":" with its quotes and colon is 9 characters long, and the 32 after it are
    // the token. If the marker is missing, the whole text is returned and appears in the failure
    // output.
    std::string tokenOf(const UsageServer::Request& request) const {
        const std::string text = decoded(request);
        const auto found = text.find(R"("token":")");
        return found == std::string::npos ? text : text.substr(found + 9, 32);
    }

    // Members are destroyed in reverse order, so the sender ends its requests while the server is
    // still running. Keep the server declared first.
    UsageServer server;
    std::unique_ptr<StatisticsSender> sender;
};

TEST_F(StatisticsSenderTest, ServerReceivesTheEncodedMessage) {
    sender->sendStatisticMessage(IStatisticsSender::ImageLoaded, kFixtureProperties);
    const auto requests = server.waitForRequests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/track");
    EXPECT_EQ(requests[0].query, StatisticsSender::trackQuery(kFixtureMessage));
    // Base64's "+" arrives as it is, not as a blank or "%2B".
    EXPECT_NE(requests[0].query.find('+'), std::string::npos);
    // The query was compared with trackQuery's own result above; this check decodes it
    // independently.
    EXPECT_EQ(decoded(requests[0]), kFixtureMessage);
}

TEST_F(StatisticsSenderTest, SandboxSwitchAppliesToTheNextMessage) {
    sender->sendStatisticMessage(IStatisticsSender::SessionStarted, kFixtureProperties);
    // Waiting here settles the first message before the file changes. Otherwise the two requests
    // could arrive in either order and the token checks below would be unreliable.
    ASSERT_EQ(server.waitForRequests(1).size(), 1u);
    allow(QStringLiteral("1"), QStringLiteral("1"));
    sender->sendStatisticMessage(IStatisticsSender::SessionStarted, kFixtureProperties);
    const auto requests = server.waitForRequests(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(tokenOf(requests[0]), kProductionToken);
    EXPECT_EQ(tokenOf(requests[1]), kSandboxToken);
}

TEST_F(StatisticsSenderTest, NothingIsSentWithoutConsentTokenHostOrProperties) {
    const struct {
        const char* name;
        std::optional<QString> consent;
        QString host;
        bool emptyToken;
        bool emptyMap;
    } cases[] = {
        {"no consent key", std::nullopt, QString(), false, false},
        {"consent 0", QStringLiteral("0"), QString(), false, false},
        {"consent true", QStringLiteral("true"), QString(), false, false},
        {"empty track host", QStringLiteral("1"), QStringLiteral(""), false, false},
        {"empty token", QStringLiteral("1"), QString(), true, false},
        {"empty property map", QStringLiteral("1"), QString(), false, true},
    };
    // One sender goes through all the cases, so each rewritten file has to take effect on the very
    // next event.
    for (const auto& c : cases) {
        allow(c.consent, QStringLiteral("0"), c.host);
        // allow() has just written a full token, so it is emptied afterwards. The sandbox switch
        // is "0", which makes the production token the one that counts.
        if (c.emptyToken) {
            ASSERT_TRUE(
                dav::setKavConfigParameterValue(file(), "Instrumentation", "ProductionToken", ""));
        }
        sender->sendStatisticMessage(
            IStatisticsSender::ImageExported,
            c.emptyMap ? IStatisticsSender::PropertyMap() : kFixtureProperties);
        // Not even a thread was started.
        EXPECT_EQ(sender->requestsInFlight(), 0u) << c.name;
    }
    // With consent the next event is the only one that ever arrives.
    allow(QStringLiteral("1"));
    // This event serves as a marker: a request wrongly sent by one of the cases above would raise
    // the total. The total is read once the sender is idle, so nothing is still on its way.
    sender->sendStatisticMessage(IStatisticsSender::SessionStarted, {{Property::Automation, "x"}});
    ASSERT_EQ(server.waitForRequests(1).size(), 1u);
    ASSERT_TRUE(idle());
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(decoded(requests[0]), R"({"event":"Session Started","properties":{"Automation":"x",)"
                                    R"("token":"0123456789abcdef0123456789abcdef"}})");
}

TEST_F(StatisticsSenderTest, SkipFlagSendsNothing) {
    // From here on the fixture's sender is null and idle() must not be called, as it would
    // dereference it. The wait below therefore asks the shared pointer.
    std::shared_ptr<StatisticsSender> shared = std::move(sender);
    ui::common::MixpanelEventSender events(nullptr, "installation", true, shared);
    events.sendSessionStartedMixpanelEvent("Filter", "Auto", true);
    events.sendImageLoadedMixpanelEvent("/a.jpg", false);
    events.sendImageLoadedPSMixpanelEvent("/a.tif");
    events.sendImageExportedMixpanelEvent("/b.tif", true);
    events.sendImageExportedPSMixpanelEvent();
    // A request that had already finished would not show in this count; the total of exactly one
    // at the end covers that case.
    EXPECT_EQ(shared->requestsInFlight(), 0u);
    // The flag can be changed on a living object and applies to the next event. The file extension
    // "png" arrives in capitals as the format.
    events.setSkipSendingParameter(false);
    events.sendImageExportedMixpanelEvent("/b.png", false);
    ASSERT_EQ(server.waitForRequests(1).size(), 1u);
    ASSERT_TRUE(eventually([&] { return shared->requestsInFlight() == 0; }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(decoded(requests[0]).find(R"("event":"Image exported")"), std::string::npos);
    EXPECT_NE(decoded(requests[0]).find(R"("File format":"PNG")"), std::string::npos);
}

TEST_F(StatisticsSenderTest, SendReturnsWhileTheServerHoldsItsAnswer) {
    // The hold must be set before sending. If the send waited for an answer, the test could not
    // reach release() below, which is what lets the answer go.
    server.hold();
    sender->sendStatisticMessage(IStatisticsSender::ImageLoaded, kFixtureProperties);
    // The call has returned; the request is still waiting for its answer.
    ASSERT_TRUE(server.waitForHeld(1));
    EXPECT_EQ(sender->requestsInFlight(), 1u);
    server.release();
    EXPECT_TRUE(idle());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(StatisticsSenderTest, ShutdownAbortsHeldRequestsAndDropsLaterEvents) {
    historytest::LogCapture log;
    server.hold();
    for (int i = 0; i < 3; ++i)
        sender->sendStatisticMessage(IStatisticsSender::ImageLoaded, kFixtureProperties);
    ASSERT_TRUE(server.waitForHeld(3));
    // shutdown() returns with no request left in flight although the server has answered none of
    // the three, so it cannot be waiting for answers.
    sender->shutdown();
    EXPECT_EQ(sender->requestsInFlight(), 0u);
    // No answer was given: the requests were aborted, not completed.
    EXPECT_EQ(server.held(), 3);
    sender->sendStatisticMessage(IStatisticsSender::ImageLoaded, kFixtureProperties);
    EXPECT_EQ(sender->requestsInFlight(), 0u);
    // Destroying a sender that has already been shut down must work too, here with the server
    // still holding the requests.
    sender.reset();
    server.release();
    // Three requests in total prove that the event sent after shutdown() never reached the server.
    // An aborted request is not logged as an error, unlike one that fails by itself.
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(log.text().find("[error]"), std::string::npos) << log.text();
}

TEST_F(StatisticsSenderTest, DestroyingTheSenderAbortsItsRequests) {
    server.hold();
    sender->sendStatisticMessage(IStatisticsSender::ImageLoaded, kFixtureProperties);
    ASSERT_TRUE(server.waitForHeld(1));
    // The destructor alone has to end the request, with no call to shutdown() before it. The
    // server still holding one request shows that no answer was given.
    sender.reset();
    EXPECT_EQ(server.held(), 1);
    server.release();
}

TEST_F(StatisticsSenderTest, FailedRequestIsLogged) {
    // Capturing starts before the send, because the failure is reported after the call has
    // returned. The log is read only when nothing is in flight any more.
    historytest::LogCapture log;
    // Nothing listens on port 1.
    allow(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("127.0.0.1:1"));
    sender->sendStatisticMessage(IStatisticsSender::ImageLoaded, kFixtureProperties);
    ASSERT_TRUE(idle());
    EXPECT_NE(log.text().find("[error] Error posting statistic to server: no answer"),
              std::string::npos)
        << log.text();
}

}  // namespace
