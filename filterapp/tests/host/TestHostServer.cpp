/*
 * Answers the plug-in's gRPC methods from values a test sets, and keeps a record of the calls.
 * Each incoming call goes from the nested Service into serve, which looks up the method's
 * behaviour, records the call, and then answers, fails or holds it. gRPC runs these handlers on
 * its own threads while the test changes settings and reads records, so both sides share the state
 * under one mutex, and the condition variable announces new calls and the stop.
 */
#include "TestHostServer.h"

#include <absl/status/status.h>
#include <google/protobuf/util/json_util.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server_builder.h>

#include <cstdlib>
#include <stdexcept>

#include "ExchangeFiles.h"

namespace kavtest {

using qel::kav4::rpc::Empty;
using qel::kav4::rpc::FilterParameters;
using qel::kav4::rpc::PhotoshopColorProfileInfo;
using qel::kav4::rpc::PhotoshopFilterPluginServer;
using qel::kav4::rpc::PhotoshopImageInfo;
using qel::kav4::rpc::PhotoshopPluginReturnStatus;
using qel::kav4::rpc::RunOptions;

// Adapts the generated service interface to serve: each override only adds the method's name and a
// pointer to the member that holds its answer. Methods without a result point at the empty
// message, so they take the same path.
class TestHostServer::Service : public PhotoshopFilterPluginServer::Service {
public:
    explicit Service(TestHostServer& host) : host(host) {}

    grpc::Status getImageInfo(grpc::ServerContext* context, const Empty* request,
                              PhotoshopImageInfo* answer) override {
        return host.serve("getImageInfo", context, *request, answer, &TestHostServer::image);
    }
    grpc::Status getColorProfileInfo(grpc::ServerContext* context, const Empty* request,
                                     PhotoshopColorProfileInfo* answer) override {
        return host.serve("getColorProfileInfo", context, *request, answer,
                          &TestHostServer::profile);
    }
    grpc::Status setFilterParameters(grpc::ServerContext* context, const FilterParameters* request,
                                     Empty* answer) override {
        return host.serve("setFilterParameters", context, *request, answer,
                          &TestHostServer::nothing);
    }
    grpc::Status setReturnStatus(grpc::ServerContext* context,
                                 const PhotoshopPluginReturnStatus* request,
                                 Empty* answer) override {
        return host.serve("setReturnStatus", context, *request, answer, &TestHostServer::nothing);
    }
    grpc::Status getRunOptions(grpc::ServerContext* context, const Empty* request,
                               RunOptions* answer) override {
        return host.serve("getRunOptions", context, *request, answer, &TestHostServer::runOptions);
    }

private:
    TestHostServer& host;
};

std::string TestHostServer::Call::json() const {
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    // Without this, fields at their default value would be left out, and a false or 0 in the
    // request would look like a field that is absent.
    options.always_print_primitive_fields = true;
    std::string requestJson;
    if (!google::protobuf::util::MessageToJsonString(*request, &requestJson, options).ok())
        requestJson = "null";
    // gRPC and Abseil number their status codes alike, so the cast keeps the meaning: UNAVAILABLE
    // is 14 in both. A call left unanswered has no code and prints null without quotes.
    const std::string statusJson =
        status ? "\"" + absl::StatusCodeToString(static_cast<absl::StatusCode>(*status)) + "\""
               : std::string("null");
    return "{\"method\":\"" + method + "\",\"status\":" + statusJson +
           ",\"given_up_before\":" + std::to_string(givenUpBefore) + ",\"request\":" + requestJson +
           "}";
}

TestHostServer::TestHostServer(Endpoint endpoint) : service(std::make_unique<Service>(*this)) {
    std::string address = "127.0.0.1:0";
    if (endpoint == Endpoint::UnixSocket) {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0')
            throw std::runtime_error("the test host's socket goes into HOME, which is not set");
        socket = std::filesystem::path(home) / "KavCollection.sock";
        address = "unix://" + socket.string();
    }
    grpc::ServerBuilder builder;
    // Port 0 in the address lets the system choose. The chosen number is stored in port by
    // BuildAndStart, not by this call, and stays 0 when the address could not be bound, hence the
    // check below.
    builder.AddListeningPort(address, grpc::InsecureServerCredentials(), &port);
    builder.RegisterService(service.get());
    server = builder.BuildAndStart();
    if (!server || port == 0)
        throw std::runtime_error("the test host could not listen at " + address);
}

TestHostServer::~TestHostServer() {
    {
        // Set under the mutex so that a handler in serve cannot miss it between its test and its
        // wait. This has to come before Shutdown, which waits for running handlers: one holding an
        // unanswered call would otherwise stay until its caller gave up.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    server->Shutdown();
    server->Wait();
    if (!socket.empty()) {
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove(socket, ignored);
    }
}

std::string TestHostServer::target() const {
    return socket.empty() ? "127.0.0.1:" + std::to_string(port) : "unix://" + socket.string();
}

std::string TestHostServer::hostOption() const {
    return socket.empty() ? std::to_string(port) : "1";
}

void TestHostServer::setRunOptions(const RunOptions& options) {
    std::lock_guard lock(mutex);
    runOptions = options;
}

void TestHostServer::setImageInfo(const PhotoshopImageInfo& info) {
    std::lock_guard lock(mutex);
    image = info;
}

void TestHostServer::setColorProfilePath(const std::string& path) {
    std::lock_guard lock(mutex);
    profile.set_filepath(path);
}

PhotoshopImageInfo TestHostServer::imageInfo() const {
    std::lock_guard lock(mutex);
    return image;
}

void TestHostServer::handOver(const std::filesystem::path& photo, int depth,
                              const std::filesystem::path& folder) {
    // Both files are written before the lock is taken, so calls are not held up by the disk, and
    // the new sizes and paths are then served together. If writing throws, the earlier values stay
    // in place.
    const RawImage raw = writeRawImage(photo, depth, folder / "image.raw");
    const std::filesystem::path icc = folder / "profile.icc";
    writeSrgbProfile(icc);
    std::lock_guard lock(mutex);
    image.set_width(raw.width);
    image.set_height(raw.height);
    image.set_depth(static_cast<PhotoshopImageInfo::ImageDepth>(raw.depth));
    image.set_filepath(raw.path.string());
    profile.set_filepath(icc.string());
}

// Looks the name up in the service's protobuf description, reached through the file that declares
// RunOptions. A misspelt name would otherwise sit in behaviours and never match a call.
void TestHostServer::requireMethod(const std::string& method) {
    const google::protobuf::ServiceDescriptor* plugin =
        RunOptions::descriptor()->file()->FindServiceByName("PhotoshopFilterPluginServer");
    if (plugin->FindMethodByName(method) == nullptr)
        throw std::invalid_argument("the plug-in has no method " + method);
}

void TestHostServer::fail(const std::string& method, grpc::StatusCode code) {
    requireMethod(method);
    std::lock_guard lock(mutex);
    behaviours[method] = Behaviour{true, code};
}

void TestHostServer::failAfter(const std::string& method, int answers, grpc::StatusCode code) {
    requireMethod(method);
    std::lock_guard lock(mutex);
    // With answers = 2 the first two calls succeed and the third gets the code; with 0 the very
    // first one fails.
    behaviours[method] = Behaviour{true, code, answers};
}

void TestHostServer::leaveUnanswered(const std::string& method) {
    requireMethod(method);
    std::lock_guard lock(mutex);
    // The code is not used here, since serve tests answered first.
    behaviours[method] = Behaviour{false, grpc::StatusCode::OK};
}

void TestHostServer::leaveEveryMethodUnanswered() {
    const google::protobuf::ServiceDescriptor* plugin =
        RunOptions::descriptor()->file()->FindServiceByName("PhotoshopFilterPluginServer");
    // leaveUnanswered takes the mutex itself for each method, so it must not be held here: it is
    // not recursive.
    for (int i = 0; i < plugin->method_count(); ++i) leaveUnanswered(plugin->method(i)->name());
}

void TestHostServer::answer(const std::string& method) {
    requireMethod(method);
    std::lock_guard lock(mutex);
    behaviours.erase(method);
}

std::vector<TestHostServer::Call> TestHostServer::calls() const {
    std::lock_guard lock(mutex);
    return recorded;
}

std::vector<std::string> TestHostServer::methods() const {
    std::lock_guard lock(mutex);
    std::vector<std::string> names;
    for (const Call& call : recorded) names.push_back(call.method);
    return names;
}

int TestHostServer::count(const std::string& method) const {
    std::lock_guard lock(mutex);
    int found = 0;
    for (const Call& call : recorded) found += call.method == method ? 1 : 0;
    return found;
}

void TestHostServer::clearCalls() {
    std::lock_guard lock(mutex);
    // givenUp is not reset, so givenUpBefore keeps counting from the server's start.
    recorded.clear();
}

bool TestHostServer::waitForCalls(std::size_t number, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex);
    // Counts the calls still in the record, so clearCalls starts the count anew. The predicate is
    // tested before waiting, so calls that came earlier are enough.
    return changed.wait_for(lock, timeout, [&] { return recorded.size() >= number; });
}

// The caller must hold the mutex, as this may change the stored count. The result is a copy, so a
// call already being held is not released by a later answer().
TestHostServer::Behaviour TestHostServer::behaviourOf(const std::string& method) {
    const auto found = behaviours.find(method);
    if (found == behaviours.end()) return Behaviour{};
    Behaviour& behaviour = found->second;
    // Each answered call uses up one: 2 becomes 1, then 0, and from then on the stored code
    // applies. The default -1 also skips this branch, so fail takes effect at once.
    if (behaviour.answersLeft > 0) {
        --behaviour.answersLeft;
        return Behaviour{};
    }
    return behaviour;
}

template <typename Request, typename Answer>
grpc::Status TestHostServer::serve(const std::string& method, grpc::ServerContext* context,
                                   const Request& request, Answer* answer,
                                   Answer TestHostServer::*served) {
    std::unique_lock lock(mutex);
    const Behaviour behaviour = behaviourOf(method);
    // gRPC owns the request only for the length of the call, while the record is read afterwards.
    auto copy = std::make_shared<Request>(request);
    // Recorded before the call ends, so a client that has its answer will find the call in the
    // list. The status is therefore the one decided on, and null for a call that is still being
    // held.
    recorded.push_back(
        {method, std::move(copy),
         behaviour.answered ? std::optional<grpc::StatusCode>(behaviour.code) : std::nullopt,
         givenUp});
    changed.notify_all();
    if (!behaviour.answered) {
        // The caller's deadline cancels the call; polled, as the server offers no wake-up.
        while (!stopping && !context->IsCancelled())
            changed.wait_for(lock, std::chrono::milliseconds(10));
        // A call ended by the server's stop was not given up by its caller and is not counted.
        if (!stopping) ++givenUp;
        return {grpc::StatusCode::CANCELLED, "the test host left " + method + " unanswered"};
    }
    if (behaviour.code != grpc::StatusCode::OK)
        return {behaviour.code, "the test host fails " + method};
    *answer = this->*served;
    return grpc::Status::OK;
}

}  // namespace kavtest
