#include "image/ThumbnailRenderId.h"

#include <charconv>

namespace ui::image {

std::string ThumbnailRenderId::text() const { return imageId + '#' + std::to_string(request); }

// The number follows the last '#', so image ids (preset names) may hold '#' themselves.
std::optional<ThumbnailRenderId> ThumbnailRenderId::parse(const std::string& text) {
    const std::size_t separator = text.rfind('#');
    if (separator == std::string::npos) return std::nullopt;
    const char* const first = text.data() + separator + 1;
    const char* const last = text.data() + text.size();
    ThumbnailRenderId id;
    const auto [end, error] = std::from_chars(first, last, id.request);
    if (error != std::errc() || end != last) return std::nullopt;
    id.imageId = text.substr(0, separator);
    return id;
}

}  // namespace ui::image
