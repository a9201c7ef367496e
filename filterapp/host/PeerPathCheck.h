#pragma once

#include <grpcpp/support/status.h>

#include <string>

#include "PhotoshopFilterPlugin.pb.h"

namespace qel::kav4::rpc {

// Whatever answers at the plug-in's address names the files the program reads and the file its
// result overwrites, so these are used only when they are what the link expects and belong to
// the user who runs the program. Each check returns OK, or the reason for refusing as
// FAILED_PRECONDITION (UNAVAILABLE when the socket does not exist).

// The plug-in's Unix socket: a path that fits a socket address, naming a socket (not a link to
// one) owned by the user.
grpc::Status checkPluginSocket(const std::string& path);

// The raw pixel file of an image-information answer: sizes above 0, a depth of 8 or 16, and a
// regular file owned by the user of exactly width × height × 3 × depth / 8 bytes.
grpc::Status checkRawPixelFile(const PhotoshopImageInfo& info);

// The ICC file of a colour-profile answer: empty (no profile), or a regular file owned by the
// user that Little CMS reads as a profile.
grpc::Status checkColorProfileFile(const std::string& path);

}  // namespace qel::kav4::rpc
