/*
 * Sends each question to the plug-in through `call`, which checks the socket, sets the deadline
 * and runs the stub's method. The two questions whose answers name files then pass through
 * `check`, which can still turn a success into a failure. `logged` comes last, so it reports
 * failures of the connection and of the file checks alike. The single-field questions go through
 * `runOption` on top of `getRunOptions`. After construction the members are only read, and each
 * call keeps its state in local variables.
 */
#include "host/PhotoshopPluginClient.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/support/channel_arguments.h>
#include <spdlog/spdlog.h>

#include "host/PeerPathCheck.h"

namespace qel::kav4::rpc {

namespace {

// The path of a "unix:<path>" or "unix://<absolute path>" target; empty for any other target.
std::string socketPathOf(const std::string& target) {
    constexpr std::string_view scheme = "unix:";
    // A target without the scheme gives an empty path, which makes `call` skip the socket check.
    if (target.compare(0, scheme.size(), scheme) != 0) return {};
    std::string path = target.substr(scheme.size());
    if (path.compare(0, 2, "//") == 0) path.erase(0, 2);
    return path;
}

std::shared_ptr<grpc::Channel> channelTo(const std::string& target) {
    grpc::ChannelArguments arguments;
    // The plug-in is on this machine: a proxy named by the environment (http_proxy and the like)
    // would carry the link to its own machine's loopback or socket instead.
    arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    return grpc::CreateCustomChannel(target, grpc::InsecureChannelCredentials(), arguments);
}

// Turns a successful call into a failed one when the check of its answer fails.
template <typename Answer>
void check(CallResult<Answer>& result, grpc::Status verdict) {
    if (verdict.ok()) return;
    result.status = std::move(verdict);
    // Clears the refused answer, so a caller that overlooks the status cannot pick up the path in
    // it.
    result.answer = Answer();
}

template <typename Answer>
CallResult<Answer> logged(CallResult<Answer> result) {
    if (!result.ok()) spdlog::error("Call to the host plug-in failed: {}", result.failure());
    return result;
}

}  // namespace

PhotoshopPluginClient::PhotoshopPluginClient(const std::string& target,
                                             std::chrono::milliseconds deadline)
    : socketPath(socketPathOf(target)),
      deadline(deadline),
      stub(PhotoshopFilterPluginServer::NewStub(channelTo(target))) {}

template <typename Request, typename Answer>
CallResult<Answer> PhotoshopPluginClient::call(std::string_view method,
                                               StubCall<Request, Answer> stubCall,
                                               const Request& request) const {
    CallResult<Answer> result;
    result.method = method;
    // Checked at each call rather than once at construction, so a socket created later is accepted
    // by the next call. A refusal here means the stub is not contacted.
    if (!socketPath.empty()) result.status = checkPluginSocket(socketPath);
    if (result.ok()) {
        // A `ClientContext` serves a single RPC, so it cannot be a member shared by calls or
        // threads.
        grpc::ClientContext context;
        // The deadline is a point in time, not a duration, and therefore has to be worked out anew
        // for each call.
        context.set_deadline(std::chrono::system_clock::now() + deadline);
        result.status = (stub.get()->*stubCall)(&context, request, &result.answer);
    }
    // A failed call may leave part of an answer behind; the caller gets the default one.
    if (!result.ok()) result.answer = Answer();
    return result;
}

template <typename Field>
CallResult<Field> PhotoshopPluginClient::runOption(Field (*field)(const RunOptions&)) const {
    // Already logged by `getRunOptions`, so a failure is not logged again here. The field is then
    // read from a default answer, giving false or an empty string beside the failed status.
    const CallResult<RunOptions> options = getRunOptions();
    return {field(options.answer), options.status, options.method};
}

CallResult<PhotoshopImageInfo> PhotoshopPluginClient::getImageInfo() const {
    CallResult<PhotoshopImageInfo> result =
        call("getImageInfo", &PhotoshopFilterPluginServer::Stub::getImageInfo, Empty());
    // Skipped after a failed call: the default answer's 0 x 0 size would be refused and that
    // reason would replace the real one.
    if (result.ok()) check(result, checkRawPixelFile(result.answer));
    return logged(std::move(result));
}

CallResult<PhotoshopColorProfileInfo> PhotoshopPluginClient::getColorProfileInfo() const {
    CallResult<PhotoshopColorProfileInfo> result = call(
        "getColorProfileInfo", &PhotoshopFilterPluginServer::Stub::getColorProfileInfo, Empty());
    if (result.ok()) check(result, checkColorProfileFile(result.answer.filepath()));
    return logged(std::move(result));
}

CallResult<RunOptions> PhotoshopPluginClient::getRunOptions() const {
    return logged(
        call("getRunOptions", &PhotoshopFilterPluginServer::Stub::getRunOptions, Empty()));
}

CallResult<bool> PhotoshopPluginClient::isSmartLayer() const {
    // The unary plus turns the lambda into a function pointer, without which `Field` could not be
    // deduced.
    return runOption(+[](const RunOptions& options) { return options.is_smart_layer(); });
}

CallResult<bool> PhotoshopPluginClient::isCalledBySTool() const {
    return runOption(+[](const RunOptions& options) { return options.is_called_by_stool(); });
}

CallResult<std::string> PhotoshopPluginClient::presetName() const {
    return runOption(+[](const RunOptions& options) { return options.preset_name(); });
}

CallResult<Empty> PhotoshopPluginClient::setFilterParameters(const std::string& json) const {
    FilterParameters parameters;
    parameters.set_data(json);
    return logged(call("setFilterParameters",
                       &PhotoshopFilterPluginServer::Stub::setFilterParameters, parameters));
}

CallResult<Empty> PhotoshopPluginClient::setupResult(bool brushMode) const {
    PhotoshopPluginReturnStatus status;
    status.set_brush_mode(brushMode);
    return logged(
        call("setReturnStatus", &PhotoshopFilterPluginServer::Stub::setReturnStatus, status));
}

}  // namespace qel::kav4::rpc
