#include "logic/TargetColors.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "logic/ImageLoading.h"
#include "qelcorrectionengine/Target.h"
#include "qelframework/ColorSpace.h"
#include "qelframework/Image.h"
#include "qelframework/PixelData.h"

namespace kav::plugin::logic {

namespace {

// Squares whose top-left corners lie in one cell of this many output pixels a side are read
// from one render: the rectangle around them is at most a few squares wide.
constexpr int32_t kCellSide = 8;

// The full-size pixels of `area`, in an image; null when they cannot be rendered.
common::ImagePtr renderArea(Qel::Target& target, const Qel::Rect& area) {
    Qel::PixelData pixels(Qel::kSample8, Qel::kLayoutRGBInterleaved, area.w, area.h, "");
    if (!target.ComputeOutputSubImage(area, pixels, nullptr)) {
        spdlog::error("Can't ComputeOutputSubImage to receive color for CP!");
        return common::createQelImagePtr(nullptr);
    }
    return common::createQelImagePtr(Qel::CreateImageFromPixelData(pixels));
}

// The colour of the square of side `side` whose top-left corner is (x, y) in `image`: the pixels
// within (side - 1) / 2 of its centre.
std::optional<Qel::Color> colorOfSquare(const Qel::Image* image, int32_t x, int32_t y,
                                        int32_t side) {
    Qel::Color color(Qel::ColorSpace::sRGBColorSpace(), 0.0F, 0.0F, 0.0F);
    const auto centre = static_cast<float>((side - 1) / 2);
    if (image->GetColorAtPoint({static_cast<float>(x) + centre, static_cast<float>(y) + centre},
                               centre, color) == 0) {
        spdlog::error("Failed to receive color for CP!");
        return std::nullopt;
    }
    return color;
}

bool inside(const Qel::Rect& area, const Qel::Size& size) {
    return area.w > 0 && area.h > 0 && area.x >= 0 && area.y >= 0 &&
           int64_t{area.x} + area.w <= size.width && int64_t{area.y} + area.h <= size.height;
}

}  // namespace

std::optional<Qel::Color> getColorFromTarget(Qel::Target* target, const Qel::Rect& area) {
    const common::ImagePtr image = renderArea(*target, area);
    return image ? colorOfSquare(image.get(), 0, 0, area.w) : std::nullopt;
}

std::vector<std::optional<Qel::Color>> getColorsFromTarget(Qel::Target& target,
                                                           const std::vector<Qel::Rect>& squares) {
    std::vector<std::optional<Qel::Color>> colors(squares.size());
    Qel::Size size;
    target.ComputeOutputSize(size);
    std::map<std::pair<int32_t, int32_t>, std::vector<std::size_t>> cells;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const Qel::Rect& square = squares[i];
        if (inside(square, size))
            cells[{square.x / kCellSide, square.y / kCellSide}].push_back(i);
        else
            colors[i] = getColorFromTarget(&target, square);
    }
    for (const auto& [cell, members] : cells) {
        int32_t x0 = size.width, y0 = size.height, x1 = 0, y1 = 0;
        for (const std::size_t i : members) {
            const Qel::Rect& square = squares[i];
            x0 = std::min(x0, square.x);
            y0 = std::min(y0, square.y);
            x1 = std::max(x1, square.x + square.w);
            y1 = std::max(y1, square.y + square.h);
        }
        const common::ImagePtr image = renderArea(target, {x0, y0, x1 - x0, y1 - y0});
        if (!image) continue;
        for (const std::size_t i : members)
            colors[i] =
                colorOfSquare(image.get(), squares[i].x - x0, squares[i].y - y0, squares[i].w);
    }
    return colors;
}

}  // namespace kav::plugin::logic
