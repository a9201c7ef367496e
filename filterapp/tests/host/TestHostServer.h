#pragma once

#include <grpcpp/server.h>
#include <grpcpp/support/status.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "PhotoshopFilterPlugin.grpc.pb.h"

namespace kavtest {

// The host plug-in's side of the link, in process, for tests: serves the run options, the image
// information and the colour profile path the test sets; writes the exchange files; records
// every call in order with its request; fails a chosen method with a status, or leaves it
// unanswered until the caller gives up. Listens from construction to destruction.
class TestHostServer {
public:
    enum class Endpoint {
        Tcp,         // 127.0.0.1 on a port the system chooses
        UnixSocket,  // unix://$HOME/KavCollection.sock
    };

    // One call as the server received it.
    struct Call {
        std::string method;  // "getImageInfo", "setFilterParameters", ...
        std::shared_ptr<const google::protobuf::Message> request;
        std::optional<grpc::StatusCode> status;  // how it was ended; none: left unanswered
        std::size_t givenUpBefore = 0;  // unanswered calls the caller had given up when it came

        // {"method":"…","status":"OK"|"UNAVAILABLE"|…|null,"given_up_before":N,"request":{…}}
        // on one line, the request in protobuf's JSON form with the proto field names and every
        // field.
        std::string json() const;
        template <typename Request>
        const Request& requestAs() const {
            return dynamic_cast<const Request&>(*request);
        }
    };

    explicit TestHostServer(Endpoint endpoint = Endpoint::Tcp);
    ~TestHostServer();
    TestHostServer(const TestHostServer&) = delete;
    TestHostServer& operator=(const TestHostServer&) = delete;

    // The address a client connects to: "127.0.0.1:<port>" or "unix://<socket path>".
    std::string target() const;
    // The value of the program's "--host" option that reaches this server: the port, or 1.
    std::string hostOption() const;

    void setRunOptions(const qel::kav4::rpc::RunOptions& options);
    void setImageInfo(const qel::kav4::rpc::PhotoshopImageInfo& info);
    void setColorProfilePath(const std::string& path);
    qel::kav4::rpc::PhotoshopImageInfo imageInfo() const;

    // Writes the exchange files into `folder` ("image.raw" from `photo` at `depth` bits a
    // sample, "profile.icc" in sRGB) and serves them: width, height, depth and file path of the
    // image information (its other fields are kept), and the profile path.
    void handOver(const std::filesystem::path& photo, int depth,
                  const std::filesystem::path& folder);

    // From now on, ends every call of `method` with `code` and no answer.
    void fail(const std::string& method, grpc::StatusCode code);
    // From now on, answers the next `answers` calls of `method` and ends every later one with
    // `code`, as a plug-in that has ended does after its first answers.
    void failAfter(const std::string& method, int answers, grpc::StatusCode code);
    // From now on, answers no call of `method`: the call ends when the caller gives up (its
    // deadline) or the server stops.
    void leaveUnanswered(const std::string& method);
    // From now on, answers no call of any method: a plug-in that takes the connection and
    // never answers.
    void leaveEveryMethodUnanswered();
    // From now on, answers `method` normally again.
    void answer(const std::string& method);

    std::vector<Call> calls() const;
    // The methods of the recorded calls, in order.
    std::vector<std::string> methods() const;
    int count(const std::string& method) const;
    void clearCalls();
    // Waits until at least `number` calls have been recorded; false when `timeout` passed first.
    bool waitForCalls(std::size_t number, std::chrono::milliseconds timeout) const;

private:
    class Service;
    struct Behaviour {
        bool answered = true;
        grpc::StatusCode code = grpc::StatusCode::OK;
        int answersLeft = -1;  // calls answered before `code` ends the others; -1: no limit
    };

    // What the service does for one call of `method`: records it, then answers with the
    // member `served`, fails, or waits for the caller to give up.
    template <typename Request, typename Answer>
    grpc::Status serve(const std::string& method, grpc::ServerContext* context,
                       const Request& request, Answer* answer, Answer TestHostServer::*served);
    // The behaviour for one call of `method`, counting the call against an answer limit.
    Behaviour behaviourOf(const std::string& method);
    static void requireMethod(const std::string& method);

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopping = false;
    qel::kav4::rpc::RunOptions runOptions;
    qel::kav4::rpc::PhotoshopImageInfo image;
    qel::kav4::rpc::PhotoshopColorProfileInfo profile;
    qel::kav4::rpc::Empty nothing;
    std::map<std::string, Behaviour> behaviours;
    std::vector<Call> recorded;
    std::size_t givenUp = 0;  // unanswered calls whose caller gave up

    std::filesystem::path socket;  // empty for TCP
    int port = 0;
    std::unique_ptr<Service> service;
    std::unique_ptr<grpc::Server> server;
};

}  // namespace kavtest
