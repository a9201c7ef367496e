/*
 * Reads one reduced pyramid level into memory and derives image-wide numbers from it: luma
 * percentiles from a histogram, an optional haze map, and a reference colour for each control
 * point. The level is picked first and made ready before its rows are read; everything after that
 * works on the same RGB buffer. The haze map goes through two minimum filters, the first to find
 * the airlight and the second to estimate transmission relative to it. Later lookups into that map
 * are bilinear and use normalised coordinates, so they don't depend on the level's size.
 */
#include "qelcorrectionengine/internal/PreparedStatistics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "qelcorrectionengine/internal/Blur.h"
#include "qelcorrectionengine/internal/PixelMath.h"
#include "qelcorrectionengine/internal/SourcePyramid.h"

namespace Qel::Engine::Internal {

namespace {

constexpr int32_t kStatisticsSide = 1024;
constexpr int kBins = 4096;

// Walks the bins until the running count exceeds fraction * total and returns that bin's centre,
// so the result is exact only to 1/4096. With 1000 pixels and fraction 0.005, wanted is 5 and the
// bin holding the sixth darkest pixel is returned. An empty histogram gives 1.
float percentile(const std::array<uint32_t, kBins>& bins, std::size_t total, double fraction) {
    const auto wanted = static_cast<std::size_t>(fraction * static_cast<double>(total));
    std::size_t seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += bins[static_cast<std::size_t>(i)];
        if (seen > wanted) return (static_cast<float>(i) + 0.5f) / kBins;
    }
    return 1.0f;
}

// Minimum over a square window of radius r, separably.
void minFilter(std::vector<float>& plane, int32_t w, int32_t h, int r) {
    // The row pass writes to a second buffer because later windows in the row still need the
    // unfiltered values; the column pass can then write back into plane. Windows are cut off at
    // the borders, so edge pixels take the minimum of fewer neighbours.
    std::vector<float> tmp(plane.size());
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            float m = 1e9f;
            for (int32_t k = std::max(0, x - r); k <= std::min(w - 1, x + r); ++k)
                m = std::min(m, plane[static_cast<std::size_t>(y) * w + k]);
            tmp[static_cast<std::size_t>(y) * w + x] = m;
        }
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            float m = 1e9f;
            for (int32_t k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k)
                m = std::min(m, tmp[static_cast<std::size_t>(k) * w + x]);
            plane[static_cast<std::size_t>(y) * w + x] = m;
        }
}

HazeMap hazeMap(const std::vector<float>& rgb, Extent e) {
    HazeMap map;
    const std::size_t n = static_cast<std::size_t>(e.width) * e.height;
    // The patch radius follows the diagonal: 1024 x 768 has a diagonal of 1280, giving 12.8,
    // rounded to 13, hence a 27 x 27 window.
    const int patch = std::max(
        1, static_cast<int>(std::lround(
               0.01f * std::hypot(static_cast<float>(e.width), static_cast<float>(e.height)))));
    std::vector<float> dark(n);
    for (std::size_t i = 0; i < n; ++i)
        dark[i] = std::min({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
    minFilter(dark, e.width, e.height, patch);

    // Airlight: the mean colour of the pixels in the brightest 0.1 % of the dark channel.
    std::vector<float> sorted(dark);
    const std::size_t count = std::max<std::size_t>(1, n / 1000);
    // A partial sort is enough, as only the value at n - count is needed. Ties with the threshold
    // also pass the test below, so a flat image averages all its pixels; at least one always
    // passes, which keeps used above zero.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n - count),
                     sorted.end());
    const float threshold = sorted[n - count];
    double sum[3] = {0, 0, 0};
    std::size_t used = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (dark[i] >= threshold) {
            for (int c = 0; c < 3; ++c) sum[c] += rgb[3 * i + static_cast<std::size_t>(c)];
            ++used;
        }
    // The floor of 0.05 keeps the divisions by airlight below finite on black images.
    for (int c = 0; c < 3; ++c)
        map.airlight[c] = std::max(0.05f, static_cast<float>(sum[c] / static_cast<double>(used)));

    std::vector<float> normalized(n);
    for (std::size_t i = 0; i < n; ++i)
        normalized[i] = std::min({rgb[3 * i] / map.airlight[0], rgb[3 * i + 1] / map.airlight[1],
                                  rgb[3 * i + 2] / map.airlight[2]});
    minFilter(normalized, e.width, e.height, patch);
    // A patch as bright as the airlight (1) gives 0.05, one at half of it 0.525. Patches brighter
    // than the airlight can go negative, which the clamp after the blur lifts to 0.1.
    for (float& t : normalized) t = 1.0f - 0.95f * t;
    gaussianBlur(normalized.data(), e.width, e.height, static_cast<float>(patch));
    for (float& t : normalized) t = std::clamp(t, 0.1f, 1.0f);
    map.size = e;
    map.transmission = std::move(normalized);
    return map;
}

}  // namespace

float HazeMap::at(float u, float v) const {
    if (transmission.empty()) return 1.0f;
    // Samples sit at pixel centres, hence the half-pixel shift: with width 4, u = 0.5 gives x =
    // 1.5, midway between columns 1 and 2. Coordinates outside the map take the edge value.
    const float x = std::clamp(u * static_cast<float>(size.width) - 0.5f, 0.0f,
                               static_cast<float>(size.width - 1));
    const float y = std::clamp(v * static_cast<float>(size.height) - 0.5f, 0.0f,
                               static_cast<float>(size.height - 1));
    const auto x0 = static_cast<int32_t>(x), y0 = static_cast<int32_t>(y);
    const int32_t x1 = std::min(x0 + 1, size.width - 1), y1 = std::min(y0 + 1, size.height - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto t = [&](int32_t xx, int32_t yy) {
        return transmission[static_cast<std::size_t>(yy) * size.width + xx];
    };
    return mix(mix(t(x0, y0), t(x1, y0), fx), mix(t(x0, y1), t(x1, y1), fx), fy);
}

unsigned statisticsLevel(const SourcePyramid& pyramid) {
    unsigned level = 0;
    while (level < kMaxScale) {
        const Extent e = pyramid.levelExtent(level);
        if (std::max(e.width, e.height) <= kStatisticsSide) break;
        ++level;
    }
    return level;
}

PreparedStatistics prepareStatistics(SourcePyramid& pyramid, ThreadPool* pool, bool withHaze,
                                     std::vector<ControlPoint>& points) {
    const unsigned level = statisticsLevel(pyramid);
    pyramid.ensureLevel(level, pool);
    const Extent e = pyramid.levelExtent(level);
    const std::size_t n = static_cast<std::size_t>(e.width) * e.height;
    std::vector<float> rgb(n * 3);
    pyramid.readRows(level, 0, 0, e.width, e.height, rgb.data(),
                     static_cast<std::size_t>(e.width) * 3);

    PreparedStatistics stats;
    std::array<uint32_t, kBins> bins{};
    for (std::size_t i = 0; i < n; ++i) {
        const float y = clamp01(luma(&rgb[3 * i]));
        // A luma of exactly 1 would index bin 4096, so it is put in the last one.
        ++bins[std::min<std::size_t>(kBins - 1, static_cast<std::size_t>(y * kBins))];
    }
    stats.medianLuma = std::clamp(percentile(bins, n, 0.5), 0.05f, 0.95f);
    stats.lowLuma = percentile(bins, n, 0.005);
    stats.highLuma = percentile(bins, n, 0.995);
    if (withHaze) stats.haze = hazeMap(rgb, e);

    for (ControlPoint& p : points) {
        // A centre of 1.0 on a 1000-pixel width gives cx = 1000, and the window shrinks to columns
        // 998 and 999.
        const auto cx = static_cast<int32_t>(p.centerX * static_cast<float>(e.width));
        const auto cy = static_cast<int32_t>(p.centerY * static_cast<float>(e.height));
        double sum[3] = {0, 0, 0};
        int used = 0;
        for (int32_t y = std::max(0, cy - 2); y <= std::min(e.height - 1, cy + 2); ++y)
            for (int32_t x = std::max(0, cx - 2); x <= std::min(e.width - 1, cx + 2); ++x) {
                for (int c = 0; c < 3; ++c)
                    sum[c] += rgb[(static_cast<std::size_t>(y) * e.width + x) * 3 +
                                  static_cast<std::size_t>(c)];
                ++used;
            }
        // A window wholly outside the image leaves the point's reference as it was.
        if (used)
            for (int c = 0; c < 3; ++c) p.reference[c] = static_cast<float>(sum[c] / used);
    }
    return stats;
}

}  // namespace Qel::Engine::Internal
