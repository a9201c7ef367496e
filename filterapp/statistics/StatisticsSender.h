#pragma once

#include <atomic>
#include <boost/filesystem/path.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "statistics/IStatisticsSender.h"

// Reports usage events to the analytics service: each event becomes a JSON message, Base64-encoded
// into the query of an HTTPS GET of "/track", sent from a thread of its own so that no caller
// waits for the network.
//
// Everything that decides whether and where an event goes is read from the configuration file
// for every event, group "Instrumentation": "UsageStatisticsAllowed" (the user's consent; nothing
// is sent unless it is "1"), "TrackHost" (host of the service), "ProductionToken" and
// "SandboxToken" (the two analytics projects) and "MixpanelSandbox" ("1" selects the sandbox
// project). Without consent, host or token nothing is sent and no thread is started.
//
// Requests still running when the sender shuts down are aborted and their threads joined, so that
// no request outlives the sender.
class StatisticsSender : public IStatisticsSender {
public:
    // The process-wide sender over the user's configuration file, created on first use. The
    // application shuts it down before its logging ends.
    static std::shared_ptr<StatisticsSender> instance();

    explicit StatisticsSender(boost::filesystem::path configurationPath);
    ~StatisticsSender() override;
    StatisticsSender(const StatisticsSender&) = delete;
    StatisticsSender& operator=(const StatisticsSender&) = delete;

    // Safe on any thread. Builds and encodes the message on the calling thread and starts the
    // request's thread; nothing is sent for an empty property map.
    void sendStatisticMessage(EventType event, const PropertyMap& properties) override;

    // Aborts the requests in flight and waits for their threads. Events sent afterwards are
    // dropped.
    void shutdown();
    // The requests whose threads have not finished yet.
    std::size_t requestsInFlight() const;

    // The token of the project that the configuration file selects: the sandbox token when
    // "MixpanelSandbox" is exactly "1", the production token otherwise. Empty when the file or
    // the token is missing.
    static std::string getToken(const boost::filesystem::path& configurationPath);
    // The message of one event: keys sorted, compact, UTF-8 unescaped; the properties object
    // holds "token" and every property whose value is not empty.
    static std::string messageText(EventType event, const std::string& token,
                                   const PropertyMap& properties);
    // The query of the track request that carries the message.
    static std::string trackQuery(const std::string& message);

private:
    void startRequest(std::string host, std::string query);
    // Joins the threads whose requests have ended. Called with `mutex` held.
    void joinFinished();

    const boost::filesystem::path configurationPath;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::map<std::uint64_t, std::thread> running;
    std::vector<std::uint64_t> finished;
    std::uint64_t nextRequestId = 0;
};
