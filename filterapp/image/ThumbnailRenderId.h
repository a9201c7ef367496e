#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ui::image {

// The id a thumbnail render is asked for under: the image id the reader asked for and the number
// of the request that asked for the render. A render answers only requests numbered up to its
// own, so a render asked for before another photograph was opened never finishes a request made
// for the new one.
struct ThumbnailRenderId {
    std::string imageId;
    std::uint64_t request = 0;

    // "<image id>#<request number>".
    std::string text() const;
    // The id `text` was made from; none for any other text (a render this provider did not ask
    // for).
    static std::optional<ThumbnailRenderId> parse(const std::string& text);
};

}  // namespace ui::image
