// Renders of an image whose pixels are not held: every pass over them reads the source again from
// the top (a photograph decoded again each time). The pyramid's levels are built in one pass, the
// full-size result reads a pass of its own while it rolls down the image, and everything comes
// out exactly as from the same pixels held.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FilterTestSupport.h"
#include "qelframework/PixelSource.h"
#include "support/BufferSource.h"

namespace {

using namespace filtertest;

using qeltest::BufferSource;

// The pixels of a held image, which must outlive the source made of them.
std::shared_ptr<const Qel::PixelData> pixelsOf(const ImagePtr& held) {
    return std::shared_ptr<const Qel::PixelData>(std::shared_ptr<void>(), held->GetPixelData());
}

ImagePtr imageOf(const std::shared_ptr<const Qel::PixelSource>& source) {
    return ImagePtr(Qel::CreateImageFromPixelSource(source));
}

// The full-size result of `tree` as saves read it, read `reads` times from one target.
std::vector<Rendered> resultReads(Qel::Image* image, const Qel::Dictionary& tree, int reads) {
    Qel::Agent agent(image);
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
    std::vector<Rendered> results;
    if (!target) return results;
    const ImagePtr result(target->CreateScaledOutputImage(0, image->GetSampleType()));
    if (!result) return results;
    for (int i = 0; i < reads; ++i) results.push_back(readRows(*result));
    return results;
}

class PassedSourceRender : public ::testing::Test {
protected:
    enginetest::RunningEngine engine;
};

TEST_F(PassedSourceRender, RendersExactlyAsTheHeldPixelsAtEveryScaleAndEdge) {
    struct Size {
        int w, h;
    };
    // A pixel, a row, a column, heights that end inside a band and on one, an odd height at
    // every level, and a render whose apron is taller than the image.
    const Size sizes[] = {{1, 1}, {200, 1}, {1, 150}, {2, 2}, {300, 65}, {97, 200}, {240, 170}};
    const Qel::Dictionary trees[] = {
        treeFromFile(std::string(FIXTURES_DIR) + "/busy-palvex.json"),
        treeFromFile(std::string(FIXTURES_DIR) + "/busy-quillon.json"),
        treeFromFile(std::string(PASTE_EDITS_DIR) + "/palvex-colour.json"),
        treeFromFile(std::string(PASTE_EDITS_DIR) + "/quillon-bw.json")};
    for (const Size& size : sizes) {
        for (bool sixteenBit : {false, true}) {
            const ImagePtr held =
                sixteenBit ? rampImage16(size.w, size.h) : chartImage(size.w, size.h);
            // Bands of 7 rows: never the height of a chunk of the render.
            const auto source = std::make_shared<BufferSource>(pixelsOf(held), 7);
            const ImagePtr passed = imageOf(source);
            for (std::size_t t = 0; t < std::size(trees); ++t) {
                SCOPED_TRACE(::testing::Message() << size.w << " x " << size.h << ", tree " << t
                                                  << (sixteenBit ? ", 16 bits" : ", 8 bits"));
                const std::vector<Rendered> expected = resultReads(held.get(), trees[t], 1);
                const std::vector<Rendered> actual = resultReads(passed.get(), trees[t], 1);
                ASSERT_EQ(actual.size(), 1u);
                ASSERT_EQ(actual[0].w, size.w);
                ASSERT_EQ(actual[0].h, size.h);
                EXPECT_EQ(maxDifference(actual[0], expected[0]), 0.0f);
                for (unsigned scale : {1u, 2u, 3u})
                    EXPECT_EQ(maxDifference(render(passed.get(), trees[t], scale),
                                            render(held.get(), trees[t], scale)),
                              0.0f)
                        << "scale " << scale;
            }
        }
    }
}

// An image so wide that its chunks are 13 rows and its rows are prepared again at their finish
// instead of being held (BandedRender's wide image), read in bands of 7 rows: with control points,
// whose finish reads the source's colours too, and without.
TEST_F(PassedSourceRender, AWideImageRendersExactlyAsTheHeldPixels) {
    const ImagePtr held = chartImage(30000, 150);
    // A pass that costs a few bands, as a file decoded band by band: the finish reads a second
    // pass of its own. One that holds the whole image's coefficients at once (2 bytes a sample), as
    // a progressive JPEG's decoder does, would take more than the source rows of the chunks not yet
    // finished: those are held from the first pass instead, and each result is one pass.
    struct Case {
        std::size_t passBytes;
        int passes;
    };
    for (const Case& c : {Case{0, 2}, Case{std::size_t{30000} * 150 * 6, 1}}) {
        const auto source = std::make_shared<BufferSource>(pixelsOf(held), 7);
        source->setPassBytes(c.passBytes);
        const ImagePtr passed = imageOf(source);
        for (const std::string& tree : {std::string(FIXTURES_DIR) + "/busy-palvex.json",
                                        std::string(PASTE_EDITS_DIR) + "/palvex-colour.json"}) {
            SCOPED_TRACE(::testing::Message() << tree << ", a pass holding " << c.passBytes);
            const int passesBefore = source->passes();
            const std::vector<Rendered> expected = resultReads(held.get(), treeFromFile(tree), 1);
            const std::vector<Rendered> actual = resultReads(passed.get(), treeFromFile(tree), 1);
            // Besides the statistics' pass.
            EXPECT_EQ(source->passes() - passesBefore, 1 + c.passes);
            ASSERT_EQ(actual.size(), 1u);
            ASSERT_EQ(actual[0].w, 30000);
            EXPECT_EQ(maxDifference(actual[0], expected[0]), 0.0f);
        }
    }
}

// Wider than the statistics' side, so that they come from a level of their own.
constexpr int kWide = 1100;

TEST_F(PassedSourceRender, EachFullSizeRenderIsOnePassAndATurnedOneHoldsTheSourceOnce) {
    const ImagePtr held = chartImage(kWide, 200);
    const Qel::Dictionary tree = treeFromFile(std::string(FIXTURES_DIR) + "/busy-quillon.json");
    {
        const auto source = std::make_shared<BufferSource>(pixelsOf(held), 16);
        const ImagePtr passed = imageOf(source);
        const std::vector<Rendered> reads = resultReads(passed.get(), tree, 3);
        ASSERT_EQ(reads.size(), 3u);
        // One pass for the statistics' level, one for each read of the rolled result.
        EXPECT_EQ(source->passes(), 4);
        EXPECT_EQ(maxDifference(reads[2], resultReads(held.get(), tree, 1)[0]), 0.0f);
    }
    {
        // A full-size preview turned a quarter reads the source out of order: the source is
        // held after one pass, and read no more.
        const auto source = std::make_shared<BufferSource>(pixelsOf(held), 16);
        const ImagePtr passed = imageOf(source);
        Qel::Dictionary turned = tree;
        turned.SetValueForKey("OutputRotation", Qel::Value(1));
        const Rendered first = render(passed.get(), turned, 0, Qel::kCorrectionModePreview);
        const Rendered second = render(passed.get(), turned, 0, Qel::kCorrectionModePreview);
        EXPECT_EQ(first.w, 200);
        EXPECT_EQ(source->passes(), 2);
        EXPECT_EQ(maxDifference(second, render(held.get(), turned, 0, Qel::kCorrectionModePreview)),
                  0.0f);
    }
    {
        // An upright full-size preview goes down the image once, as the result does: each render
        // (of an agent of its own) reads one pass for the statistics' level and one for its
        // rows, and holds nothing.
        const auto source = std::make_shared<BufferSource>(pixelsOf(held), 16);
        const ImagePtr passed = imageOf(source);
        const Rendered first = render(passed.get(), tree, 0, Qel::kCorrectionModePreview);
        const Rendered second = render(passed.get(), tree, 0, Qel::kCorrectionModePreview);
        EXPECT_EQ(source->passes(), 4);
        EXPECT_EQ(maxDifference(first, second), 0.0f);
        EXPECT_EQ(maxDifference(second, render(held.get(), tree, 0, Qel::kCorrectionModePreview)),
                  0.0f);
    }
}

TEST_F(PassedSourceRender, APassThatFailsFailsTheRenderWithTheSourcesReason) {
    const ImagePtr held = chartImage(kWide, 200);
    const Qel::Dictionary tree = treeFromFile(std::string(FIXTURES_DIR) + "/busy-palvex.json");
    // Failing at the first band, in the middle, and at the last band (rows 192 to 199).
    for (int failAfter : {0, 100, 192}) {
        SCOPED_TRACE(failAfter);
        const auto source = std::make_shared<BufferSource>(pixelsOf(held), 16, failAfter);
        const ImagePtr passed = imageOf(source);
        Qel::Agent agent(passed.get());
        Qel::Target* target =
            agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
        ASSERT_NE(target, nullptr);
        // A preview needs a level built in a pass: it is not rendered.
        auto preview = enginetest::makeBuffer(kWide / 2, 100);
        EXPECT_FALSE(target->ComputeScaledOutputImage(1, *preview, nullptr));
        EXPECT_FALSE(target->EnsurePrepared(2));
    }
    // A source whose first passes succeed and whose full-size pass fails: the result's read ends
    // with the source's reason.
    struct LaterFailure : public Qel::PixelSource {
        explicit LaterFailure(const std::shared_ptr<const Qel::PixelData>& p)
            : good(p, 16), bad(p, 16, 100) {}
        int Width() const override { return good.Width(); }
        int Height() const override { return good.Height(); }
        int GetSampleType() const override { return good.GetSampleType(); }
        std::unique_ptr<Qel::RowReader> Read() const override {
            return (reads++ == 0 ? good : bad).Read();
        }
        BufferSource good, bad;
        mutable int reads = 0;
    };
    const ImagePtr passed = imageOf(std::make_shared<LaterFailure>(pixelsOf(held)));
    Qel::Agent agent(passed.get());
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
    ASSERT_NE(target, nullptr);
    const ImagePtr result(target->CreateScaledOutputImage(0, Qel::kSample8));
    ASSERT_NE(result, nullptr);
    Qel::ImageRows rows = Qel::ImageRows::Of(*result);
    const uint8_t* band = nullptr;
    int count = 0;
    std::size_t rowBytes = 0;
    Qel::ImageStatus status;
    int delivered = 0;
    while (rows.Next(band, count, rowBytes, status)) delivered += count;
    EXPECT_LT(delivered, 100);
    EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::ReadError);
    EXPECT_NE(status.GetMessage().find("the computation broke down"), std::string::npos)
        << status.GetMessage();
}

}  // namespace
