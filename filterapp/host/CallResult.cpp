#include "host/CallResult.h"

#include <absl/status/status.h>

namespace qel::kav4::rpc {

std::string describeFailure(std::string_view method, const grpc::Status& status) {
    // gRPC's status codes are abseil's, number for number.
    std::string text(method);
    text += ": ";
    text += absl::StatusCodeToString(static_cast<absl::StatusCode>(status.error_code()));
    if (!status.error_message().empty()) {
        text += ": ";
        text += status.error_message();
    }
    return text;
}

}  // namespace qel::kav4::rpc
