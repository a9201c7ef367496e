#pragma once

#include <grpcpp/support/status.h>

#include <string>
#include <string_view>

namespace qel::kav4::rpc {

// "<method>: <CODE>: <message>", the way a failed call to the host plug-in is reported.
std::string describeFailure(std::string_view method, const grpc::Status& status);

// One call to the host plug-in: its answer and how the call ended. When the call failed (no
// plug-in, an error status, no answer before the deadline, or an answer refused by the checks of
// the files and socket it names) the answer is the default message, as proto3 reads an empty one,
// and `status` says why, so that a failure cannot pass for a real answer.
template <typename Answer>
struct CallResult {
    Answer answer{};
    grpc::Status status;
    std::string_view method;  // the method's name in the service, such as "getRunOptions"

    bool ok() const { return status.ok(); }
    // Empty after a successful call.
    std::string failure() const { return ok() ? std::string() : describeFailure(method, status); }
};

}  // namespace qel::kav4::rpc
