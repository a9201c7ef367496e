/*
 * Builds test charts and parameter trees, renders them and turns the results into floats that
 * tests can compare. The usual path is a chart from makeImage, a tree from palvexTree or
 * quillonTree extended by addPoints or setAt, then render, which passes the output through
 * readBack into a Rendered. Images delivered in bands go through readRows instead and end in the
 * same form. Both paths divide by the largest sample value, so 8-bit and 16-bit results share the
 * 0..1 scale and maxDifference can compare them.
 */
#pragma once

// Helpers of the filter-rendering tests: synthetic charts, parameter trees and renders read
// back as float RGB.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Filter.h"
#include "qelcorrectionengine/Target.h"
#include "qelcorrectionengine/internal/JsonDictionary.h"
#include "qelframework/Dictionary.h"
#include "qelframework/Exif.h"
#include "qelframework/ImageRows.h"
#include "qelframework/ValueArray.h"

namespace filtertest {

using enginetest::ImagePtr;

// One step of an 8-bit component, as a tolerance.
constexpr float kLevel = 1.0f / 255.0f;

// An 8-bit RGB image whose pixels a function gives (components 0..1).
inline ImagePtr makeImage(int w, int h, const std::function<void(int, int, float*)>& pixel,
                          bool sixteenBit = false) {
    Qel::PixelData pixels(sixteenBit ? Qel::kSample16 : Qel::kSample8, Qel::kLayoutRGBInterleaved,
                          w, h, "chart");
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(pixels.Buffer(0)) + pixels.RowBytes(0) * y;
        for (int x = 0; x < w; ++x) {
            float c[3];
            pixel(x, y, c);
            for (int k = 0; k < 3; ++k) {
                // Clamping comes before the conversion because a float outside the integer's range
                // has no defined result; a NaN becomes 0 here. Rounding is to nearest, so 0.5 is
                // stored as 128 in 8 bits.
                const float v = std::fmin(1.0f, std::fmax(0.0f, c[k]));
                if (sixteenBit)
                    reinterpret_cast<uint16_t*>(row)[x * 3 + k] =
                        static_cast<uint16_t>(std::lround(v * 65535.0f));
                else
                    row[x * 3 + k] = static_cast<uint8_t>(std::lround(v * 255.0f));
            }
        }
    }
    return ImagePtr(Qel::CreateImageFromPixelData(pixels));
}

// A 16-bit image of diagonal ramps in every channel, fine enough that 8 bits cannot hold it.
inline ImagePtr rampImage16(int w, int h) {
    return makeImage(
        w, h,
        [](int x, int y, float* c) {
            // The ramp has 97 levels, 0 to 96. At x = 10, y = 3 the sum 109 leaves 12, so v is
            // 0.125 and the channels are 0.125, 0.875 and 0.3125; in 8 bits 0.125 would be 31.875
            // and lose its fraction.
            const float v = static_cast<float>((x * 7 + y * 13) % 97) / 96.0f;
            c[0] = v;
            c[1] = 1.0f - v;
            c[2] = 0.5f * v + 0.25f;
        },
        true);
}

// A parameter tree written as JSON (the samples' edits, the fixtures' trees).
inline Qel::Dictionary treeFromFile(const std::string& path) {
    std::ifstream in(path);
    // A fatal assertion cannot be used in a function that returns a value, so a missing file is
    // reported here and the parse below then throws.
    EXPECT_TRUE(in) << path;
    return Qel::Engine::Internal::jsonToDictionary(nlohmann::json::parse(in));
}

inline ImagePtr uniformImage(int w, int h, float r, float g, float b) {
    return makeImage(w, h, [=](int, int, float* c) {
        c[0] = r;
        c[1] = g;
        c[2] = b;
    });
}

// A chart with every hue across, dark to light and back every 80 rows downwards (so that any
// larger area holds every tone), and a fine checker texture so that structure and blur-based
// effects have something to work on.
inline ImagePtr chartImage(int w = 320, int h = 240) {
    return makeImage(w, h, [=](int x, int y, float* c) {
        // Runs from 0 at the left edge to just under 6 at the right, one unit for each sixth of
        // the colour circle.
        const float hue = 6.0f * static_cast<float>(x) / static_cast<float>(w);
        // Gives 0.05 at y = 0, 0.95 at y = 40 and 0.05 again at y = 80.
        const float value =
            0.05f + 0.9f * (0.5f - 0.5f * std::cos(6.2831853f * static_cast<float>(y) / 80.0f));
        // Squares of 3 by 3 pixels alternate by 0.04 up and down. The darkest samples can fall
        // below 0 and are clamped by makeImage.
        const float texture = ((x / 3 + y / 3) % 2 ? 0.04f : -0.04f);
        for (int k = 0; k < 3; ++k) {
            const float offset = static_cast<float>(k == 0 ? 0 : (k == 1 ? 4 : 2));
            // The offsets 0, 4 and 2 shift the same curve for red, green and blue. At hue 0, n is
            // 0, 4 and 2, which gives factors 1, 1 and 0.4, a yellow; no factor goes below 0.4.
            const float n = std::fmod(offset + hue + 6.0f, 6.0f);
            const float channel =
                1.0f - std::fmax(0.0f, std::fmin(1.0f, std::fmin(n, 4.0f - n))) * 0.6f;
            c[k] = value * channel + texture;
        }
    });
}

// Output pixels as floats 0..1 (8-bit: level / 255).
struct Rendered {
    // A default Rendered has no pixels, which is how render reports failure; at() checks no
    // bounds, so such a result must not be indexed.
    int w = 0, h = 0;
    std::vector<float> rgb;
    const float* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * w + x) * 3]; }
    float luma(int x, int y) const {
        const float* c = at(x, y);
        // Rec. 709 weights, which add up to 1, applied to the stored values without linearising
        // them first.
        return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
    }
    float meanLuma() const {
        double s = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s += luma(x, y);
        return static_cast<float>(s / (w * h));
    }
    // Mean of a channel (0..2) or of luma (3) over a rectangle.
    float mean(int x0, int y0, int x1, int y1, int channel = 3) const {
        // The right and bottom edges are excluded: (10, 20, 14, 22) averages 8 pixels. An empty
        // rectangle divides zero by zero and gives NaN.
        double s = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) s += channel == 3 ? luma(x, y) : at(x, y)[channel];
        return static_cast<float>(s / ((x1 - x0) * (y1 - y0)));
    }
};

inline Rendered readBack(const Qel::PixelData& p) {
    Rendered r;
    r.w = p.Width();
    r.h = p.Height();
    r.rgb.resize(static_cast<std::size_t>(r.w) * r.h * 3);
    const float max = p.GetSampleType() == Qel::kSample16 ? 65535.0f : 255.0f;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            for (int c = 0; c < 3; ++c)
                r.rgb[(static_cast<std::size_t>(y) * r.w + x) * 3 + c] =
                    static_cast<float>(enginetest::sampleAt(p, x, y, c)) / max;
    return r;
}

// Renders the whole image at `scale` with `tree` on a fresh target.
inline Rendered render(Qel::Image* image, const Qel::Dictionary& tree, unsigned scale = 0,
                       Qel::CorrectionMode mode = Qel::kCorrectionModeFullSize) {
    Qel::Agent agent(image);
    Qel::Target* target = agent.AddTarget(mode, tree, Qel::Filter::IdentityFilter());
    if (!target) return {};
    Qel::Size size;
    // The buffer is sized from the target's own answer for this scale, so callers need not know
    // how it rounds. It is an 8-bit buffer, whatever the source image holds.
    target->ComputeScaledOutputSize(scale, size);
    auto out = enginetest::makeBuffer(size.width, size.height);
    if (!target->ComputeScaledOutputImage(scale, *out, nullptr)) return {};
    return readBack(*out);
}

// Every row of an image as a writer takes them, as floats.
inline Rendered readRows(const Qel::Image& image) {
    Qel::ImageRows rows = Qel::ImageRows::Of(image);
    Rendered r;
    r.w = rows.Width();
    r.h = rows.Height();
    const float max = rows.GetSampleType() == Qel::kSample16 ? 65535.0f : 255.0f;
    const uint8_t* band = nullptr;
    int count = 0;
    std::size_t rowBytes = 0;
    Qel::ImageStatus status;
    // Next returns false both at the end and on failure, so the status is checked after the loop,
    // and the sample count then catches a read that stopped short.
    while (rows.Next(band, count, rowBytes, status)) {
        for (int j = 0; j < count; ++j) {
            const uint8_t* row = band + rowBytes * static_cast<std::size_t>(j);
            // Takes width * 3 samples and steps by rowBytes between rows, so row padding never
            // reaches the result.
            for (std::size_t i = 0; i < static_cast<std::size_t>(r.w) * 3; ++i) {
                const float v = rows.GetSampleType() == Qel::kSample16
                                    ? reinterpret_cast<const uint16_t*>(row)[i]
                                    : row[i];
                r.rgb.push_back(v / max);
            }
        }
    }
    EXPECT_TRUE(status.IsOK()) << status.GetMessage();
    EXPECT_EQ(r.rgb.size(), static_cast<std::size_t>(r.w) * r.h * 3);
    return r;
}

inline float maxDifference(const Rendered& a, const Rendered& b) {
    float worst = 0.0f;
    for (std::size_t i = 0; i < a.rgb.size() && i < b.rgb.size(); ++i)
        worst = std::fmax(worst, std::fabs(a.rgb[i] - b.rgb[i]));
    // Results of different length get a huge difference, so a failed render fails any tolerance
    // when compared with a good one. Only the number of samples is compared, not the shape, and
    // two empty results differ by 0.
    return a.rgb.size() == b.rgb.size() ? worst : 1e9f;
}

// Sets tree[path...][key] = value, creating the dictionaries on the way.
inline void setAt(Qel::Dictionary& tree, const std::vector<std::string>& path,
                  const std::string& key, const Qel::Value& value) {
    if (path.empty()) {
        tree.SetValueForKey(key, value);
        return;
    }
    // A key not yet present starts as a new dictionary. The child is changed first and then stored
    // back at each level, since the parent would otherwise miss the change: for path A, B the
    // order is B's key, B into A, A into the tree.
    Qel::Dictionary child =
        tree.GetValueForKey(path.front(), Qel::Value::InvalidValue()).AsDictionary();
    setAt(child, std::vector<std::string>(path.begin() + 1, path.end()), key, value);
    tree.SetValueForKey(path.front(), Qel::Value(child));
}

inline Qel::Dictionary palvexTree(
    std::initializer_list<std::pair<std::string, double>> values = {}) {
    Qel::Dictionary tree{{"PalvexActive", Qel::Value(true)},
                         {"SelectiveTonalControlActive", Qel::Value(true)}};
    // Applied after the two switches, so a pair with the same key replaces the switch.
    for (const auto& [k, v] : values) tree.SetValueForKey(k, Qel::Value(v));
    return tree;
}

inline Qel::Dictionary quillonTree() {
    return Qel::Dictionary{{"QuillonActive", Qel::Value(true)},
                           {"SelectiveTonalControlActive", Qel::Value(true)}};
}

// The engine form of one control point; `sliders` go into "Corrections" (or its
// "QuillonLocalParams" when `localSection` is set).
inline Qel::Dictionary controlPoint(const std::string& id, double x, double y, double radius,
                                    std::initializer_list<std::pair<std::string, double>> sliders,
                                    double luminanceSelectivity = 0,
                                    double chrominanceSelectivity = 0, bool disabled = false,
                                    const std::string& localSection = "") {
    // The order is x, then y.
    Qel::ValueArray center;
    center.Append(Qel::Value(x));
    center.Append(Qel::Value(y));
    // The radius is a share of the image diagonal: 0.2 on a 160 by 120 chart, whose diagonal is
    // 200, means 40 pixels.
    Qel::Dictionary point{{"Center", Qel::Value(center)},
                          {"Radius", Qel::Value(radius)},
                          {"RadiusUnit", Qel::Value("ImageDiagonalFraction")},
                          {"LuminanceSelectivity", Qel::Value(luminanceSelectivity)},
                          {"ChrominanceSelectivity", Qel::Value(chrominanceSelectivity)}};
    Qel::ValueArray positives;
    positives.Append(Qel::Value(point));
    Qel::Dictionary values;
    for (const auto& [k, v] : sliders) values.SetValueForKey(k, Qel::Value(v));
    // With no section the sliders sit directly in "Corrections"; with one they sit a level deeper,
    // under that single key.
    Qel::Dictionary corrections =
        localSection.empty() ? values : Qel::Dictionary{{localSection, Qel::Value(values)}};
    return Qel::Dictionary{
        {"Id", Qel::Value(id)},
        {"Geometry", Qel::Value(Qel::Dictionary{{"Type", Qel::Value("ControlPoint")},
                                                {"PositiveControlPoints", Qel::Value(positives)}})},
        {"Options", Qel::Value(Qel::Dictionary{{"Disabled", Qel::Value(disabled)}})},
        {"Corrections", Qel::Value(corrections)}};
}

inline void addPoints(Qel::Dictionary& tree, std::initializer_list<Qel::Dictionary> points,
                      bool active = true) {
    // The list is built anew and stored over any earlier one, so points that belong together must
    // be passed in one call. With active false the points are still stored, but switched off.
    Qel::ValueArray list;
    for (const auto& p : points) list.Append(Qel::Value(p));
    tree.SetValueForKey("LocalParameters", Qel::Value(list));
    tree.SetValueForKey("LocalParametersActive", Qel::Value(active));
}

}  // namespace filtertest
