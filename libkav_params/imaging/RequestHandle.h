#pragma once

#include <cstdint>
#include <set>

#include "container/GenVec.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageSource;

// What a caller holds for one tile request: to follow it or cancel it.
class RequestHandle {
public:
    virtual ~RequestHandle() = default;
    // Whether the request has ended for this handle.
    virtual bool finished() const = 0;
    // Withdraws this handle from its request.
    virtual void cancel() = 0;
    // Whether the request names this source object, version and set of positions.
    virtual bool isSameRequest(const kav::util::SharedPtr<ImageSource>& source,
                               const std::set<kav::math::GenVec<int, 2>>& positions,
                               std::uint64_t version) const = 0;
    // The request's source; null once the request no longer exists.
    virtual kav::util::SharedPtr<ImageSource> source() const = 0;
};

}  // namespace kav::imaging
