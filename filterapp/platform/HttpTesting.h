#pragma once

#include <string>

// For tests only: trust the certificate authorities in `pemFile` instead of the system's, so that
// a local HTTPS server with a throw-away certificate can be reached with verification still on.
// An empty path returns to the system's authorities.
namespace kav::http::testing {

void setCertificateAuthorityFile(const std::string& pemFile);

}  // namespace kav::http::testing
