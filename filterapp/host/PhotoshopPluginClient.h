#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "PhotoshopFilterPlugin.grpc.pb.h"
#include "host/CallResult.h"

namespace qel::kav4::rpc {

// The client of the host's filter plug-in: one blocking call per question, on a plaintext channel
// to the plug-in's address ("127.0.0.1:<port>" or "unix://<path>"). Nothing is cached: every
// wrapper, the single-field ones included, makes its own call, which the plug-in can count.
//
// Every call has a fresh context with a deadline and no wait for the channel to become ready, so
// a missing plug-in fails at once and one that never answers fails at the deadline. A failed call
// gives the default answer with the reason in its result, and is logged with the method and the
// status. Calls to a Unix socket are made only while the socket belongs to the user; the raw
// pixel file and the colour profile an answer names are checked before the answer is given out
// (PeerPathCheck.h). Calls may come from several threads at once.
class PhotoshopPluginClient {
public:
    static constexpr std::chrono::milliseconds defaultDeadline{std::chrono::seconds(30)};

    // Makes no call: the first wrapper call is the first contact.
    explicit PhotoshopPluginClient(const std::string& target,
                                   std::chrono::milliseconds deadline = defaultDeadline);

    CallResult<PhotoshopImageInfo> getImageInfo() const;
    CallResult<PhotoshopColorProfileInfo> getColorProfileInfo() const;
    CallResult<RunOptions> getRunOptions() const;
    // One getRunOptions call each, for one of its fields.
    CallResult<bool> isSmartLayer() const;
    CallResult<bool> isCalledBySTool() const;
    CallResult<std::string> presetName() const;
    // Hands the parameters (JSON text) to the plug-in.
    CallResult<Empty> setFilterParameters(const std::string& json) const;
    // Tells the plug-in whether the result is to be painted in with its brush.
    CallResult<Empty> setupResult(bool brushMode) const;

private:
    template <typename Request, typename Answer>
    using StubCall = grpc::Status (PhotoshopFilterPluginServer::Stub::*)(grpc::ClientContext*,
                                                                         const Request&, Answer*);

    template <typename Request, typename Answer>
    CallResult<Answer> call(std::string_view method, StubCall<Request, Answer> stubCall,
                            const Request& request) const;
    template <typename Field>
    CallResult<Field> runOption(Field (*field)(const RunOptions&)) const;

    std::string socketPath;  // the Unix socket's path, empty for a TCP target
    std::chrono::milliseconds deadline;
    std::unique_ptr<PhotoshopFilterPluginServer::Stub> stub;
};

}  // namespace qel::kav4::rpc
