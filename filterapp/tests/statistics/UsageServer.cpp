/*
 * Runs the Python usage server as a child process and talks to it over HTTPS. The constructor
 * starts the script, reads the port it prints and makes the HTTP client accept its certificate;
 * the destructor undoes both. Tests steer the server and read what it received through its control
 * paths. The certificate setting is shared by the process, so destroying one server clears it for
 * another that is still alive.
 */
#include "UsageServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "StatisticsTestSupport.h"
#include "platform/Http.h"
#include "platform/HttpTesting.h"

// POSIX leaves this declaration to the program. The child gets the test's environment through it.
extern char** environ;

namespace statisticstest {

UsageServer::UsageServer() {
    if (!folder.isValid()) return;
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its standard output into the pipe and keeps neither of the original pipe
    // ends.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string script = USAGE_SERVER_SCRIPT;
    std::string python = "python3";
    std::string folderPath = folder.path().toStdString();
    // The call wants writable strings, hence the local copies, which must live until it returns.
    // The script receives the folder as its one argument.
    char* arguments[] = {python.data(), script.data(), folderPath.data(), nullptr};
    const int spawned = posix_spawnp(&pid, "python3", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or the read below would never see the end of the pipe
    // if the script exits without printing a port.
    close(out[1]);
    if (spawned != 0) {
        pid = -1;
        close(out[0]);
        return;
    }
    FILE* stream = fdopen(out[0], "r");
    // Blocks until the script has printed its port. Anything but a number leaves 0, which
    // started() reports as a failure.
    if (!stream || std::fscanf(stream, "%d", &port) != 1) port = 0;
    if (stream) std::fclose(stream);
    kav::http::testing::setCertificateAuthorityFile(certificate());
}

UsageServer::~UsageServer() {
    // The check matters because kill() with -1 would signal every process the user may signal.
    // Waiting afterwards leaves no zombie behind.
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    kav::http::testing::setCertificateAuthorityFile("");
}

bool UsageServer::started() const { return pid > 0 && port > 0; }

std::string UsageServer::host() const { return "127.0.0.1:" + std::to_string(port); }

std::string UsageServer::certificate() const {
    return folder.filePath(QStringLiteral("usage.pem")).toStdString();
}

// A failed request gives an empty text, which requests() turns into an empty list and held() into
// 0.
std::string UsageServer::query(const std::string& path) const {
    std::string response;
    return kav::http::Get(host(), path, "", {}, response) ? response : std::string();
}

void UsageServer::control(const std::string& path, const std::string& body) const {
    std::string response;
    kav::http::Post("https://" + host() + path, body, {}, response);
}

std::vector<UsageServer::Request> UsageServer::requests() const {
    std::vector<Request> result;
    const nlohmann::json list = nlohmann::json::parse(query("/control/requests"), nullptr, false);
    if (!list.is_array()) return result;
    for (const auto& entry : list)
        result.push_back({entry.value("method", ""), entry.value("path", ""),
                          entry.value("query", ""), entry.value("body", ""),
                          entry.value("contentType", "")});
    return result;
}

// Returns the last list even when time ran out, so callers have to check its size.
std::vector<UsageServer::Request> UsageServer::waitForRequests(std::size_t count) const {
    std::vector<Request> result;
    eventually([&] {
        result = requests();
        return result.size() >= count;
    });
    return result;
}

void UsageServer::setAnswer(const std::string& mode) { control("/control/answer", mode); }

void UsageServer::hold() { control("/control/hold", "on"); }

void UsageServer::release() { control("/control/release", "now"); }

int UsageServer::held() const { return std::atoi(query("/control/held").c_str()); }

// Asks for the exact number, so a count above it does not end the wait.
bool UsageServer::waitForHeld(int count) const {
    return eventually([&] { return held() == count; });
}

}  // namespace statisticstest
