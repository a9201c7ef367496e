/*
 * Turns a usage event into a Base64-encoded JSON message and sends it with an HTTP GET from a
 * thread started for it. sendStatisticMessage checks consent, token and host on the caller's
 * thread, then startRequest enters the new thread in `running` under an id. A thread cannot join
 * itself, so at its end it puts its id into `finished`, and a later startRequest or shutdown joins
 * it. `mutex` guards both containers and the id counter, while the atomic `stopping` is also
 * handed to the transfer, which runs without the lock.
 */
#include "statistics/StatisticsSender.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/ConfigValues.h"
#include "platform/Http.h"
#include "platform/Locations.h"
#include "text/Convert.h"

namespace {

constexpr const char* kGroup = "Instrumentation";
constexpr const char* kTrackPath = "/track";
const std::string kQueryPrefix = "ip=1&data=";

std::string configValue(const boost::filesystem::path& file, const char* key) {
    return dav::getKavConfigParameterValue(file, kGroup, key);
}

}  // namespace

std::shared_ptr<StatisticsSender> StatisticsSender::instance() {
    static const std::shared_ptr<StatisticsSender> sender =
        std::make_shared<StatisticsSender>(dav::getKavConfigurationPath());
    return sender;
}

StatisticsSender::StatisticsSender(boost::filesystem::path path)
    : configurationPath(std::move(path)) {}

// Destroying a std::thread that was not joined ends the program, so the threads must be joined
// before `running` is destroyed.
StatisticsSender::~StatisticsSender() { shutdown(); }

std::string StatisticsSender::getToken(const boost::filesystem::path& file) {
    const bool sandbox = configValue(file, "MixpanelSandbox") == "1";
    return configValue(file, sandbox ? "SandboxToken" : "ProductionToken");
}

std::string StatisticsSender::messageText(EventType event, const std::string& token,
                                          const PropertyMap& properties) {
    // nlohmann's objects keep their keys in byte order.
    nlohmann::json values = nlohmann::json::object();
    values["token"] = token;
    for (const auto& [property, value] : properties) {
        const std::string name = enumToString(property);
        // A property for which enumToString gives no name is left out too; it would otherwise be
        // stored under an empty key.
        if (!name.empty() && !value.empty()) values[name] = value;
    }
    const nlohmann::json message = {{"event", enumToString(event)}, {"properties", values}};
    // Bytes that are not UTF-8 become U+FFFD instead of failing the whole event.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string StatisticsSender::trackQuery(const std::string& message) {
    return kQueryPrefix + kav::text::base64Encode(message, kav::text::Base64Padding::Padded);
}

void StatisticsSender::sendStatisticMessage(EventType event, const PropertyMap& properties) {
    if (configValue(configurationPath, "UsageStatisticsAllowed") != "1") {
        spdlog::debug("Usage statistics are not allowed; {} not sent", enumToString(event));
        return;
    }
    const std::string token = getToken(configurationPath);
    const std::string host = configValue(configurationPath, "TrackHost");
    if (token.empty() || host.empty() || properties.empty()) {
        spdlog::debug("No usage statistics project, host or properties; {} not sent",
                      enumToString(event));
        return;
    }
    startRequest(host, trackQuery(messageText(event, token, properties)));
}

void StatisticsSender::startRequest(std::string host, std::string query) {
    // Held until the thread is in `running`: shutdown then either finds the thread there or has
    // set `stopping` first, and a quick request cannot report its id before its entry exists.
    std::lock_guard lock(mutex);
    if (stopping) {
        spdlog::debug("Usage statistics are shut down; event not sent");
        return;
    }
    joinFinished();
    const std::uint64_t id = nextRequestId++;
    try {
        // The thread owns its host and query; it reaches the sender only for the stop flag and
        // to report its end, both of which the sender outlives (shutdown joins it).
        std::thread request([this, id, host = std::move(host), query = std::move(query)] {
            std::string response;
            long status = 0;
            const bool sent =
                kav::http::Get(host, kTrackPath, query, {}, response, &status, &stopping);
            // A failure while `stopping` is set counts as the abort and is not logged as an error.
            if (!sent && stopping) {
                spdlog::debug("Usage statistics request aborted at shutdown");
            } else if (!sent) {
                spdlog::error(
                    "Error posting statistic to server: {}",
                    status ? "HTTP status " + std::to_string(status) : std::string("no answer"));
            }
            // Taken only after the transfer, so that a slow server does not block other events.
            std::lock_guard finishedLock(mutex);
            finished.push_back(id);
        });
        running.emplace(id, std::move(request));
    } catch (const std::system_error& e) {
        // Thrown when the system cannot start another thread; the event is dropped and its id
        // stays unused.
        spdlog::error("Error posting statistic to server: {}", e.what());
    }
}

void StatisticsSender::joinFinished() {
    for (const std::uint64_t id : finished) {
        const auto found = running.find(id);
        if (found == running.end()) continue;
        // Joining under the lock cannot deadlock: a thread whose id is listed has already released
        // the mutex and has nothing left to do.
        found->second.join();
        running.erase(found);
    }
    finished.clear();
}

void StatisticsSender::shutdown() {
    std::map<std::uint64_t, std::thread> threads;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        threads.swap(running);
    }
    // Joined without the lock, because each thread needs the mutex to report its end. A repeated
    // call, such as the destructor's, finds `running` empty.
    for (auto& [id, thread] : threads) thread.join();
    std::lock_guard lock(mutex);
    finished.clear();
}

std::size_t StatisticsSender::requestsInFlight() const {
    std::lock_guard lock(mutex);
    // Counts only ids still in `running`: with 4 and 5 running and 4 finished the result is 1.
    // During shutdown `running` is already empty while ids still arrive, and subtracting those
    // would wrap below zero.
    const auto ended = std::count_if(finished.begin(), finished.end(),
                                     [this](std::uint64_t id) { return running.count(id) > 0; });
    return running.size() - static_cast<std::size_t>(ended);
}
