#pragma once

#include <sys/types.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace statisticstest {

// The stand-in analytics and update service (usage_server.py) on 127.0.0.1, one per test with its
// own state, and its throw-away certificate, which the HTTP client trusts for as long as the
// server lives. See the script for
// what it records and answers.
class UsageServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string query;
        std::string body;
        std::string contentType;
    };

    UsageServer();
    ~UsageServer();
    UsageServer(const UsageServer&) = delete;
    UsageServer& operator=(const UsageServer&) = delete;

    // False when the certificate or the server could not be made.
    bool started() const;
    // "127.0.0.1:<port>".
    std::string host() const;
    // The certificate the client trusts (PEM).
    std::string certificate() const;

    std::vector<Request> requests() const;
    // The requests once at least `count` have arrived, or all that arrived within a minute.
    std::vector<Request> waitForRequests(std::size_t count) const;

    // The update service's answer mode (a name of the script's ANSWERS).
    void setAnswer(const std::string& mode);
    // Requests wait for their answer from now on, until release().
    void hold();
    void release();
    // Whether `count` requests are waiting, checked for up to a minute.
    bool waitForHeld(int count) const;
    int held() const;

private:
    std::string query(const std::string& path) const;
    void control(const std::string& path, const std::string& body) const;

    QTemporaryDir folder;
    pid_t pid = -1;
    int port = 0;
};

}  // namespace statisticstest
