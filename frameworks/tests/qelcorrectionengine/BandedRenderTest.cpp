// The full-size result as files get it, rendered band by band into the writer: the same pictures
// as the engine made before it rolled its renders down the image (fixtures rendered then, from
// the same chart and trees), and the same as the block render wherever the bands meet the image's
// edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "FilterTestSupport.h"
#include "qelframework/ImageOptions.h"
#include "qelframework/ImageRows.h"

namespace {

using namespace filtertest;

constexpr float kOneLevel = 1.0f / 255.0f + 1e-6f;

// The full-size result of `tree`, as saves write it.
Rendered resultOf(Qel::Image* image, const Qel::Dictionary& tree, int sampleType = Qel::kSample8) {
    Qel::Agent agent(image);
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
    if (!target) return {};
    const ImagePtr result(target->CreateScaledOutputImage(0, sampleType));
    return result ? readRows(*result) : Rendered();
}

// The block render of `tree` at `scale`: a preview turned upside down renders in blocks, each
// with its apron, as every render did before; turned back here.
Rendered blockRenderOf(Qel::Image* image, Qel::Dictionary tree, unsigned scale, bool sixteenBit) {
    tree.SetValueForKey("OutputRotation", Qel::Value(2));
    Qel::Agent agent(image);
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModePreview, tree, Qel::Filter::IdentityFilter());
    Qel::Size size;
    target->ComputeScaledOutputSize(scale, size);
    auto out = enginetest::makeBuffer(size.width, size.height, sixteenBit);
    if (!target->ComputeScaledOutputImage(scale, *out, nullptr)) return {};
    const Rendered turned = readBack(*out);
    Rendered upright = turned;
    for (int y = 0; y < turned.h; ++y)
        for (int x = 0; x < turned.w; ++x)
            for (int c = 0; c < 3; ++c)
                upright.rgb[(static_cast<std::size_t>(y) * turned.w + x) * 3 + c] =
                    turned.at(turned.w - 1 - x, turned.h - 1 - y)[c];
    return upright;
}

Qel::Dictionary busyTree(const std::string& filter) {
    return treeFromFile(std::string(FIXTURES_DIR) + "/busy-" + filter + ".json");
}

class BandedRender : public ::testing::Test {
protected:
    enginetest::RunningEngine engine;
};

TEST_F(BandedRender, ResultsMatchTheEnginesEarlierRendersWithinOneLevel) {
    struct Case {
        std::string tree, fixture;
    };
    const Case cases[] = {
        {std::string(SAMPLES_DIR) + "/edits/palvex.json", "chart-sample-palvex.png"},
        {std::string(SAMPLES_DIR) + "/edits/quillon.json", "chart-sample-quillon.png"},
        {std::string(PASTE_EDITS_DIR) + "/palvex-colour.json", "chart-bench-palvex.png"},
        {std::string(PASTE_EDITS_DIR) + "/quillon-bw.json", "chart-bench-quillon.png"},
        {std::string(FIXTURES_DIR) + "/busy-palvex.json", "chart-busy-palvex.png"},
        {std::string(FIXTURES_DIR) + "/busy-quillon.json", "chart-busy-quillon.png"},
    };
    // The chart the fixtures were rendered from; its 170 rows end in the middle of a band.
    const ImagePtr chart = chartImage(240, 170);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Qel::ImageStatus status;
        Qel::Progress progress;
        const ImagePtr earlier(Qel::LoadFullImage(std::string(FIXTURES_DIR) + "/" + c.fixture,
                                                  Qel::kFileFormatFromPath, {}, status, progress));
        ASSERT_NE(earlier, nullptr) << status.GetMessage();
        const Qel::Dictionary tree = treeFromFile(c.tree);
        const Rendered result = resultOf(chart.get(), tree);
        EXPECT_LE(maxDifference(result, readBack(*earlier->GetPixelData())), kOneLevel);
        // A render into a whole buffer rolls down the image the same way.
        EXPECT_EQ(maxDifference(result, render(chart.get(), tree)), 0.0f);
    }
}

TEST_F(BandedRender, RowsRolledDownTheImageEqualTheBlockRenderAtEveryEdge) {
    struct Size {
        int w, h;
    };
    // One row, two rows, one column, two columns, a single pixel; one band high (31, 32), a band
    // ending on the last row (64), one row beyond a band (33, 65), and an apron taller than the
    // image.
    const Size sizes[] = {{200, 1},  {200, 2},  {1, 150},  {2, 150},  {1, 1},    {2, 2},
                          {300, 31}, {300, 32}, {300, 33}, {300, 64}, {300, 65}, {97, 200}};
    const Qel::Dictionary trees[] = {
        busyTree("palvex"), busyTree("quillon"),
        treeFromFile(std::string(PASTE_EDITS_DIR) + "/quillon-bw.json")};
    for (const Size& size : sizes) {
        for (bool sixteenBit : {false, true}) {
            const ImagePtr chart = chartImage(size.w, size.h);
            const ImagePtr deep = rampImage16(size.w, size.h);
            Qel::Image* image = sixteenBit ? deep.get() : chart.get();
            for (std::size_t t = 0; t < std::size(trees); ++t) {
                SCOPED_TRACE(::testing::Message() << size.w << " x " << size.h << ", tree " << t
                                                  << (sixteenBit ? ", 16 bits" : ", 8 bits"));
                const Rendered rolled =
                    resultOf(image, trees[t], sixteenBit ? Qel::kSample16 : Qel::kSample8);
                ASSERT_EQ(rolled.w, size.w);
                ASSERT_EQ(rolled.h, size.h);
                EXPECT_LE(maxDifference(rolled, blockRenderOf(image, trees[t], 0, sixteenBit)),
                          kOneLevel);
                // Previews roll too.
                EXPECT_LE(maxDifference(render(image, trees[t], 1),
                                        blockRenderOf(image, trees[t], 1, false)),
                          kOneLevel);
            }
        }
    }
}

// An image so wide that a chunk is 13 rows (its byte budget) and the rows its blurs reach below
// a chunk would hold some 75 MB: the finish prepares its rows again instead of holding them, and
// the result is still the block render's. Quillon's structure and fine structure are two blurs
// whose reaches differ by hundreds of rows here: the narrow one's results are kept until the
// wide one's for the same rows come out.
TEST_F(BandedRender, AWideImageWhoseRowsAreNotHeldRendersAsTheBlockRender) {
    const ImagePtr chart = chartImage(30000, 150);
    for (const char* filter : {"palvex", "quillon"}) {
        SCOPED_TRACE(filter);
        const Qel::Dictionary tree = busyTree(filter);
        const Rendered rolled = resultOf(chart.get(), tree);
        ASSERT_EQ(rolled.w, 30000);
        ASSERT_EQ(rolled.h, 150);
        EXPECT_LE(maxDifference(rolled, blockRenderOf(chart.get(), tree, 0, false)), kOneLevel);
    }
}

// Parts of the full-size output of one image and tree rolled down the image (as the colour under
// a control point, a 1:1 viewport or the saved file render them) and the same parts of the block
// render, which blurs every column: a preview turned upside down, turned back here.
class PartRenders {
public:
    PartRenders(Qel::Image* image, Qel::Dictionary tree) : m_image(image), m_agent(image) {
        m_rolled = m_agent.AddTarget("rolled", Qel::kCorrectionModeFullSize, tree,
                                     Qel::Filter::IdentityFilter());
        tree.SetValueForKey("OutputRotation", Qel::Value(2));
        m_blocks = m_agent.AddTarget("blocks", Qel::kCorrectionModePreview, tree,
                                     Qel::Filter::IdentityFilter());
    }
    Rendered rolled(const Qel::Rect& part, bool sixteenBit) {
        auto out = enginetest::makeBuffer(part.w, part.h, sixteenBit);
        return m_rolled->ComputeOutputSubImage(part, *out, nullptr) ? readBack(*out) : Rendered();
    }
    Rendered blocks(const Qel::Rect& part, bool sixteenBit) {
        const Qel::Rect turned{m_image->Width() - part.x - part.w,
                               m_image->Height() - part.y - part.h, part.w, part.h};
        auto out = enginetest::makeBuffer(part.w, part.h, sixteenBit);
        if (!m_blocks->ComputeScaledOutputSubImage(0, turned, *out, nullptr)) return {};
        const Rendered back = readBack(*out);
        Rendered upright = back;
        for (int y = 0; y < back.h; ++y)
            for (int x = 0; x < back.w; ++x)
                for (int c = 0; c < 3; ++c)
                    upright.rgb[(static_cast<std::size_t>(y) * back.w + x) * 3 + c] =
                        back.at(back.w - 1 - x, back.h - 1 - y)[c];
        return upright;
    }

private:
    Qel::Image* m_image;
    Qel::Agent m_agent;
    Qel::Target* m_rolled = nullptr;
    Qel::Target* m_blocks = nullptr;
};

// Photographs whose structure blurs are wide enough (a diagonal of 8,000 pixels and more) that
// the rolled render blurs only every few columns and fills those between by a line: each
// filter's typical edit renders as the block render, which blurs every column, within one level
// of 8 bits (a 256th of the range in 16 bits), on a camera's shape and on a wide strip, in parts
// at the image's edges and between them, wherever they start against the steps.
TEST_F(BandedRender, WideBlursRenderAsTheBlockRenderWithinOneLevel) {
    struct Shape {
        int w, h;
        std::vector<Qel::Rect> parts;
    };
    const Shape shapes[] = {
        {7008, 4672, {{0, 0, 300, 200}, {3001, 2003, 301, 200}, {6708, 4472, 300, 200}}},
        {30000, 150, {{0, 0, 1500, 150}, {14001, 0, 1501, 150}, {28500, 0, 1500, 150}}},
    };
    const std::string filters[] = {"palvex", "quillon"};
    // The largest difference per filter and depth, in steps of that depth, printed for the
    // benchmarks.
    float largest[2][2] = {};
    for (const Shape& shape : shapes) {
        for (bool sixteenBit : {false, true}) {
            const ImagePtr image =
                sixteenBit ? rampImage16(shape.w, shape.h) : chartImage(shape.w, shape.h);
            const float tolerance = sixteenBit ? 1.0f / 256.0f : kOneLevel;
            for (std::size_t f = 0; f < std::size(filters); ++f) {
                const std::string edit =
                    std::string(SAMPLES_DIR) + "/edits/" + filters[f] + ".json";
                PartRenders renders(image.get(), treeFromFile(edit));
                for (const Qel::Rect& part : shape.parts) {
                    SCOPED_TRACE(::testing::Message() << shape.w << " x " << shape.h << ", " << edit
                                                      << ", part at " << part.x << ", " << part.y
                                                      << (sixteenBit ? ", 16" : ", 8") << " bits");
                    const Rendered rolled = renders.rolled(part, sixteenBit);
                    const Rendered blocks = renders.blocks(part, sixteenBit);
                    ASSERT_EQ(rolled.w, part.w);
                    ASSERT_EQ(blocks.w, part.w);
                    const float difference = maxDifference(rolled, blocks);
                    EXPECT_LE(difference, tolerance);
                    float& kept = largest[f][sixteenBit ? 1 : 0];
                    kept = std::max(kept, difference * (sixteenBit ? 65535.0f : 255.0f));
                }
            }
        }
    }
    for (std::size_t f = 0; f < std::size(filters); ++f)
        std::printf(
            "%s: largest difference from the block render %.2f steps of 255 at 8 bits, %.2f "
            "steps of 65535 at 16 bits\n",
            filters[f].c_str(), largest[f][0], largest[f][1]);
}

TEST_F(BandedRender, AResultOutlivesItsAgentAndRendersTheSameAtEveryRead) {
    const ImagePtr chart = chartImage(320, 240);
    const Qel::Dictionary tree = busyTree("quillon");
    ImagePtr result;
    Rendered buffered;
    {
        Qel::Agent agent(chart.get());
        Qel::Target* target =
            agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
        result.reset(target->CreateScaledOutputImage(0, Qel::kSample8));
        buffered = render(chart.get(), tree);
        // Later parameters are not the result's.
        target->SetParameters(palvexTree({{"PalvexBrightness", 90}}));
    }
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetPixelData(), nullptr);
    EXPECT_TRUE(result->HasPixels());
    EXPECT_EQ(maxDifference(readRows(*result), buffered), 0.0f);
    EXPECT_EQ(maxDifference(readRows(*result), buffered), 0.0f);
}

TEST_F(BandedRender, AReadStoppedAfterItsFirstBandEndsTheRender) {
    const ImagePtr chart = chartImage(400, 600);
    Qel::Agent agent(chart.get());
    Qel::Target* target = agent.AddTarget(Qel::kCorrectionModeFullSize, busyTree("palvex"),
                                          Qel::Filter::IdentityFilter());
    const ImagePtr result(target->CreateScaledOutputImage(0, Qel::kSample8));
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::unique_ptr<Qel::RowReader> reader = result->GetPixelSource()->Read();
        const uint8_t* rows = nullptr;
        int count = 0;
        std::size_t rowBytes = 0;
        Qel::ImageStatus status;
        ASSERT_TRUE(reader->Next(rows, count, rowBytes, status)) << status.GetMessage();
        EXPECT_GT(count, 0);
        EXPECT_LT(count, 600);
        EXPECT_EQ(rowBytes, 400u * 3);
    }
}

TEST_F(BandedRender, ImagesOfOtherSampleTypesAreRefused) {
    const ImagePtr chart = chartImage(32, 32);
    Qel::Agent agent(chart.get());
    Qel::Target* target = agent.AddTarget(Qel::kCorrectionModeFullSize, busyTree("palvex"),
                                          Qel::Filter::IdentityFilter());
    EXPECT_EQ(target->CreateScaledOutputImage(0, Qel::kSampleNone), nullptr);
    EXPECT_EQ(target->CreateScaledOutputImage(0, 2), nullptr);
}

// Saving a result renders it: once the engine has stopped there is nothing to render with, and
// the save says so and writes nothing.
TEST(BandedRenderAfterTheEngine, SavingAResultOnceTheEngineStoppedFailsAndWritesNothing) {
    const ImagePtr chart = chartImage(64, 48);
    ImagePtr result;
    {
        enginetest::RunningEngine engine;
        Qel::Agent agent(chart.get());
        Qel::Target* target = agent.AddTarget(Qel::kCorrectionModeFullSize, busyTree("palvex"),
                                              Qel::Filter::IdentityFilter());
        result.reset(target->CreateScaledOutputImage(0, Qel::kSample8));
    }
    ASSERT_NE(result, nullptr);
    const std::string path = ::testing::TempDir() + "/result-without-engine.tif";
    Qel::ImageStatus status;
    Qel::Progress progress;
    EXPECT_NE(result->Save(path, Qel::kFileFormatFromPath, {}, status, progress), 0);
    EXPECT_NE(status.GetMessage().find("engine is not initialised"), std::string::npos)
        << status.GetMessage();
    EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace
