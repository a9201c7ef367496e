// The local values and mask of a few control points over one band, against the weights of every
// point taken at every pixel of the band, the points in list order: the field and the mask that
// only visit the pixels each point reaches must give exactly those sums.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qelcorrectionengine/internal/FilterContext.h"
#include "qelcorrectionengine/internal/MaskStage.h"

namespace {

using namespace Qel::Engine::Internal;

// The order matters: LocalField::at writes one value per slider in this order, so got[0] is
// brightness and got[1] is structure.
const std::vector<std::string> kFieldSliders{"brightness", "structure"};

ControlPoint fieldPoint(float x, float y, float radius, float luminance, float chrominance,
                        std::map<std::string, float> values) {
    ControlPoint p;
    p.centerX = x;
    p.centerY = y;
    p.radius = radius;
    p.luminanceSelectivity = luminance;
    p.chrominanceSelectivity = chrominance;
    p.values = std::move(values);
    // All points share one reference colour, so they differ only in place, radius, selectivity and
    // values.
    p.reference[0] = 0.6f;
    p.reference[1] = 0.3f;
    p.reference[2] = 0.2f;
    return p;
}

// Overlapping points (their weights add past 1 near the middle), one with colour selectivity,
// one whose circle crosses the band's edges, one far outside the band, and one with a slider
// the field does not ask for.
std::shared_ptr<FilterContext> fieldContext() {
    auto c = std::make_shared<FilterContext>();
    c->inputSize = Extent{300, 200};
    c->points = {fieldPoint(0.45f, 0.5f, 0.12f, 0, 0, {{"brightness", 80}, {"structure", -20}}),
                 fieldPoint(0.5f, 0.52f, 0.1f, 60, 80, {{"brightness", -40}}),
                 fieldPoint(0.3f, 0.25f, 0.08f, 0, 0, {{"structure", 55}}),
                 fieldPoint(0.95f, 0.95f, 0.03f, 0, 0, {{"brightness", 100}}),
                 fieldPoint(0.6f, 0.45f, 0.05f, 20, 0, {{"contrast", 30}, {"brightness", 10}})};
    return c;
}

// The band points into the pixels vector. Moving a FieldBand keeps that pointer good because the
// vector hands over its buffer, but a copy's band would still point at the first one's pixels.
struct FieldBand {
    std::vector<float> pixels;
    WorkingBand band;
};

// A band of varied colours at `scale`, covering `region` of that scale's pixels.
FieldBand fieldBandAt(unsigned scale, Box region) {
    FieldBand b;
    b.pixels.resize(static_cast<std::size_t>(region.w) * region.h * 3);
    // A fixed start makes the colours the same on each run. The unsigned arithmetic wraps modulo
    // 2^32 by definition.
    uint32_t state = 2024;
    for (float& v : b.pixels) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the values lie in 0 up to but not including 1
        // with no rounding.
        v = static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    b.band.pixels = b.pixels.data();
    // The stride counts floats, not bytes or pixels.
    b.band.stride = static_cast<std::size_t>(region.w) * 3;
    b.band.region = region;
    b.band.scale = scale;
    b.band.inputSize = Extent{300, 200};
    // Both sides are even, so the shift loses nothing at scale 1: 150 x 100.
    b.band.levelSize = Extent{300 >> scale, 200 >> scale};
    return b;
}

// Every point's weight at pixel (i, j) of the band, in list order.
std::vector<float> everyWeightAt(const FilterContext& c, const WorkingBand& band, int32_t i,
                                 int32_t j) {
    // This is the plain reference: no point is skipped, and a point that does not reach the pixel
    // still adds its entry, so index p here matches c.points[p]. Positions are turned into
    // full-size coordinates first, while the colour is read from the band itself.
    std::vector<float> weights;
    for (const ControlPoint& p : c.points)
        weights.push_back(
            PointWeight(p, c.inputSize)(fullX(band, i), fullY(band, j), band.row(j) + 3 * i));
    return weights;
}

struct FieldCase {
    const char* name;
    unsigned scale;
    Box region;
};

const FieldCase kFieldCases[] = {{"whole image, full size", 0, {0, 0, 300, 200}},
                                 {"rows in the middle", 0, {0, 90, 300, 16}},
                                 {"corner block", 0, {120, 40, 50, 70}},
                                 {"half size, offset", 1, {20, 30, 100, 40}}};

TEST(LocalField, SumsEveryReachingPointInListOrder) {
    const std::shared_ptr<FilterContext> c = fieldContext();
    // Built once for all the bands. Only the LocalField depends on the band.
    const LocalPoints points(*c, kFieldSliders);
    for (const FieldCase& k : kFieldCases) {
        FieldBand b = fieldBandAt(k.scale, k.region);
        const LocalField field(points, b.band);
        ASSERT_FALSE(field.empty()) << k.name;
        int reached = 0, crowded = 0;
        for (int32_t j = 0; j < k.region.h; ++j)
            for (int32_t i = 0; i < k.region.w; ++i) {
                const std::vector<float> weights = everyWeightAt(*c, b.band, i, j);
                float expected[2] = {0, 0};
                float total = 0;
                for (std::size_t p = 0; p < weights.size(); ++p) {
                    if (weights[p] == 0.0f) continue;
                    total += weights[p];
                    for (std::size_t s = 0; s < kFieldSliders.size(); ++s) {
                        // A point without the slider adds 0 to its sum, but its weight is already
                        // in the total. Such a point therefore still dilutes the others where the
                        // total passes 1.
                        const auto found = c->points[p].values.find(kFieldSliders[s]);
                        expected[s] +=
                            weights[p] * (found == c->points[p].values.end() ? 0 : found->second);
                    }
                }
                // Past a total of 1 the sum becomes a weighted mean. Weights 0.8 and 0.7 with
                // brightness 80 and -40 give 64 - 28 = 36, and 36 / 1.5 = 24. At or below 1 the
                // sum stays as it is, so a lone point fades out with its weight.
                if (total > 1.0f)
                    for (float& e : expected) e /= total;
                reached += total > 0.0f;
                crowded += total > 1.0f;
                // Starts at values other than the 0 expected where no point reaches, so a call
                // that writes nothing is noticed.
                float got[2] = {-1, -1};
                // The index counts pixels row by row within the band, not within the whole image.
                field.at(static_cast<std::size_t>(j) * k.region.w + i, got);
                // The comparison is exact. Float sums depend on the order of the additions, so the
                // field has to add the points in list order too.
                ASSERT_EQ(got[0], expected[0]) << k.name << " at " << i << "," << j;
                ASSERT_EQ(got[1], expected[1]) << k.name << " at " << i << "," << j;
            }
        EXPECT_GT(reached, 0) << k.name;
        // Only the whole image at full size is required to hold a pixel where the weights pass 1,
        // which proves that the division above was exercised. The smaller regions need not contain
        // one.
        if (k.scale == 0 && k.region.h == 200) {
            EXPECT_GT(crowded, 0) << k.name;
        }
    }
}

TEST(LocalField, ABandNoPointReachesIsEmpty) {
    const std::shared_ptr<FilterContext> c = fieldContext();
    // The top-left corner lies outside the circles of all five points.
    FieldBand b = fieldBandAt(0, Box{0, 0, 20, 20});
    EXPECT_TRUE(LocalField(LocalPoints(*c, kFieldSliders), b.band).empty());
}

TEST(MaskStage, ShowsTheSummedWeightOfEveryPoint) {
    const std::shared_ptr<FilterContext> c = fieldContext();
    const MaskStage stage(c);
    for (const FieldCase& k : kFieldCases) {
        FieldBand b = fieldBandAt(k.scale, k.region);
        // The expected mask must be complete before finish runs, because finish overwrites the
        // band's pixels and the selective points take their weights from those colours.
        std::vector<float> expected(static_cast<std::size_t>(k.region.w) * k.region.h);
        for (int32_t j = 0; j < k.region.h; ++j)
            for (int32_t i = 0; i < k.region.w; ++i) {
                float total = 0;
                for (const float w : everyWeightAt(*c, b.band, i, j)) total += w;
                // The mask is capped where the field divides: a total of 1.5 shows as 1.
                expected[static_cast<std::size_t>(j) * k.region.w + i] = std::min(1.0f, total);
            }
        // With empty planes and a null last argument, the mask can come only from the band and the
        // points.
        stage.finish(b.band, BandPlanes{}, BandPlanes{}, nullptr);
        for (std::size_t index = 0; index < expected.size(); ++index)
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_EQ(b.pixels[index * 3 + channel], expected[index])
                    << k.name << " at pixel " << index;
    }
}

}  // namespace
