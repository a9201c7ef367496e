/*
 * Checks what is done to a rendered preview for the screen, namely conversion to the display
 * profile, clipping marks and histogram, and that a full-size result gets none of it. The fixture
 * writes a wide-gamut and an sRGB profile into a temporary folder, and the tests pass such a path
 * to a target among its parameters. They then render into a buffer and compare its samples with
 * the source, with lcms called directly or with counts made from the buffer. Histogram data
 * belongs to a finished render, so it is read after one.
 */
#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "EngineTestSupport.h"
#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Filter.h"
#include "qelcorrectionengine/Target.h"
#include "qelframework/ColorSpace.h"
#include "support/TempDir.h"

namespace {

using namespace enginetest;

// The six keys the program keeps away from its full-size result.
const std::set<std::string> kDisplayOnlyKeys{"OutputICCProfile",        "HistogramActive",
                                             "ClippingHighlightActive", "ClippingShadowActive",
                                             "OutputRotation",          "RasterizationMaskArray"};

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
        wideIcc = wide->GetICCData();
        // The test owns the colour space it created and gives it back as soon as the profile bytes
        // are in wideIcc.
        wide->Release();
        widePath = writeFile("wide.icc", wideIcc);
        srgbPath = writeFile("srgb.icc", Qel::ColorSpace::sRGBColorSpace()->GetICCData());
    }
    std::string writeFile(const std::string& name, const Qel::ByteArray& bytes) {
        const std::string path = folder.file(name);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before its path is handed to a target.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.Bytes()),
                   static_cast<std::streamsize>(bytes.Count()));
        return path;
    }

    RunningEngine engine;
    qeltest::TempDir folder;
    Qel::ByteArray wideIcc;
    std::string widePath, srgbPath;
};

// Makes an 8-bit image one pixel high, with the listed pixels from left to right. With a single
// row the byte offset is simply i * 3 + c, and row padding plays no part.
ImagePtr imageOfPixels(const std::vector<std::array<uint8_t, 3>>& pixels) {
    Qel::PixelData data(Qel::kSample8, Qel::kLayoutRGBInterleaved, static_cast<int>(pixels.size()),
                        1, "row");
    auto* p = static_cast<uint8_t*>(data.Buffer(0));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        for (int c = 0; c < 3; ++c) p[i * 3 + c] = pixels[i][c];
    return ImagePtr(Qel::CreateImageFromPixelData(data));
}

TEST_F(DisplayTest, PreviewsAreConvertedToTheOutputProfile) {
    // The same conversion done here with lcms directly: sRGB source to the wide profile.
    cmsHPROFILE src = cmsCreate_sRGBProfile();
    cmsHPROFILE dst =
        cmsOpenProfileFromMem(wideIcc.Bytes(), static_cast<cmsUInt32Number>(wideIcc.Count()));
    ASSERT_NE(dst, nullptr);
    for (bool sixteenBit : {false, true}) {
        ImagePtr image = makeSampleImage(40, 30, sixteenBit);
        Qel::Agent agent(image.get());
        Qel::Target* target = agent.AddTarget(Qel::kCorrectionModePreview,
                                              {{"OutputICCProfile", Qel::Value(widePath)}},
                                              Qel::Filter::IdentityFilter());
        auto out = makeBuffer(40, 30, sixteenBit);
        ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
        // The input is 16-bit in both rounds and only the output depth follows the image, so the
        // 8-bit case is rounded once, at the end.
        cmsHTRANSFORM t = cmsCreateTransform(
            src, TYPE_RGB_16, dst, sixteenBit ? TYPE_RGB_16 : TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
        int differing = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                uint16_t in[3], expected16[3];
                uint8_t expected8[3];
                // Multiplying by 257 spreads 8 bits over the full 16-bit range: 0 stays 0, 128
                // becomes 32896 and 255 becomes 65535.
                for (int c = 0; c < 3; ++c)
                    in[c] = static_cast<uint16_t>(sixteenBit ? patternSample(x, y, c, true)
                                                             : patternSample(x, y, c, false) * 257);
                cmsDoTransform(
                    t, in,
                    sixteenBit ? static_cast<void*>(expected16) : static_cast<void*>(expected8), 1);
                for (int c = 0; c < 3; ++c) {
                    const int expected = sixteenBit ? expected16[c] : expected8[c];
                    // The engine may round differently from this direct call, so one level is
                    // allowed at 8 bits and two of 65535 at 16 bits.
                    EXPECT_NEAR(static_cast<int>(sampleAt(*out, x, y, c)), expected,
                                sixteenBit ? 2 : 1)
                        << x << "," << y;
                    // Counts samples that differ from the source. Without this a preview left
                    // unconverted could pass wherever the two profiles happen to agree closely.
                    differing += sampleAt(*out, x, y, c) != patternSample(x, y, c, sixteenBit);
                }
            }
        cmsDeleteTransform(t);
        EXPECT_GT(differing, 100) << "the preview must really be converted (16-bit " << sixteenBit
                                  << ")";
    }
    cmsCloseProfile(src);
    cmsCloseProfile(dst);
}

TEST_F(DisplayTest, NoConversionBetweenEqualProfiles) {
    // An sRGB display profile on an sRGB (unprofiled) image, and an unreadable profile path that
    // falls back to sRGB: both keep the source samples.
    for (const std::string& path : {srgbPath, folder.file("missing.icc")}) {
        ImagePtr image = makeSampleImage(20, 10, false);
        Qel::Agent agent(image.get());
        Qel::Target* target =
            agent.AddTarget(Qel::kCorrectionModePreview, {{"OutputICCProfile", Qel::Value(path)}},
                            Qel::Filter::IdentityFilter());
        auto out = makeBuffer(20, 10);
        ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(sampleAt(*out, x, 3, 1), patternSample(x, 3, 1, false)) << path;
    }
    // A wide-gamut image shown on a wide-gamut display is not converted either.
    ImagePtr image = makeSampleImage(20, 10, false);
    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    // The test drops its own reference straight afterwards and from then on relies on the image to
    // keep the colour space alive.
    image->SetColorSpace(wide);
    wide->Release();
    Qel::Agent agent(image.get());
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModePreview, {{"OutputICCProfile", Qel::Value(widePath)}},
                        Qel::Filter::IdentityFilter());
    auto out = makeBuffer(20, 10);
    ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
    // The comparison is exact, so even a conversion from the profile to itself that rounds a
    // sample would be noticed.
    for (int x = 0; x < 20; ++x) EXPECT_EQ(sampleAt(*out, x, 5, 0), patternSample(x, 5, 0, false));
}

TEST_F(DisplayTest, AWideGamutSourceIsShownInSrgbWithoutADisplayProfile) {
    ImagePtr image = imageOfPixels({{{200, 30, 40}}, {{20, 180, 60}}});
    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    image->SetColorSpace(wide);
    wide->Release();
    Qel::Agent agent(image.get());
    Qel::Target* preview =
        agent.AddTarget(Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter());
    // Image, parameters and filter are the same as for the preview, so a difference between the
    // two buffers can only come from the mode.
    Qel::Target* result =
        agent.AddTarget(Qel::kCorrectionModeFullSize, {}, Qel::Filter::IdentityFilter());
    auto shown = makeBuffer(2, 1), saved = makeBuffer(2, 1);
    ASSERT_TRUE(preview->ComputeOutputImage(*shown, nullptr));
    ASSERT_TRUE(result->ComputeOutputImage(*saved, nullptr));
    // Saturated wide-gamut colours lie outside sRGB: the red one clips to a purer red.
    EXPECT_GT(sampleAt(*shown, 0, 0, 0), 200u);
    EXPECT_EQ(sampleAt(*saved, 0, 0, 0), 200u) << "results stay in the source encoding";
    EXPECT_EQ(sampleAt(*saved, 1, 0, 1), 180u);
}

TEST_F(DisplayTest, ClippingMarksPaintClippedPixels) {
    ImagePtr image = imageOfPixels(
        {{{255, 10, 10}}, {{10, 0, 10}}, {{100, 120, 140}}, {{255, 0, 0}}, {{0, 0, 0}}});
    Qel::Agent agent(image.get());
    struct Case {
        bool high, low;
        std::vector<std::array<uint32_t, 3>> expected;
    };
    // A pixel counts as a clipped highlight if one of its channels is 255 and as a clipped shadow
    // if one is 0; the marks are pure red and pure blue. The fourth pixel, (255, 0, 0), is both:
    // it turns blue with shadows alone and stays red with both switches on, so the highlight mark
    // wins.
    const Case cases[] = {
        {true, false, {{255, 0, 0}, {10, 0, 10}, {100, 120, 140}, {255, 0, 0}, {0, 0, 0}}},
        {false, true, {{255, 10, 10}, {0, 0, 255}, {100, 120, 140}, {0, 0, 255}, {0, 0, 255}}},
        {true, true, {{255, 0, 0}, {0, 0, 255}, {100, 120, 140}, {255, 0, 0}, {0, 0, 255}}},
    };
    for (const Case& k : cases) {
        const Qel::Dictionary params{{"ClippingHighlightActive", Qel::Value(k.high)},
                                     {"ClippingShadowActive", Qel::Value(k.low)}};
        Qel::Target* preview =
            agent.AddTarget(Qel::kCorrectionModePreview, params, Qel::Filter::IdentityFilter());
        auto out = makeBuffer(5, 1);
        ASSERT_TRUE(preview->ComputeOutputImage(*out, nullptr));
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(sampleAt(*out, x, 0, c), k.expected[x][c])
                    << "high " << k.high << " low " << k.low << " pixel " << x;
        // A full-size target given the same keys leaves every pixel alone.
        Qel::Target* full =
            agent.AddTarget(Qel::kCorrectionModeFullSize, params, Qel::Filter::IdentityFilter());
        ASSERT_TRUE(full->ComputeOutputImage(*out, nullptr));
        // The buffer still held the marked preview before this render. A shadow mark would leave
        // 255 in the blue of pixel 1, and a highlight mark 0 in the green of pixel 0.
        EXPECT_EQ(sampleAt(*out, 1, 0, 2), 10u);
        EXPECT_EQ(sampleAt(*out, 0, 0, 1), 10u);
    }
}

TEST_F(DisplayTest, TheResultTargetIsUnturnedUnconvertedAndUnmarked) {
    ImagePtr image = makeSampleImage(36, 24, true);
    Qel::Agent agent(image.get());
    // Five of these keys are display-only and must be removed by the filter, which leaves
    // PalvexActive as the one parameter kept.
    const Qel::Dictionary tree{{"OutputRotation", Qel::Value(1)},
                               {"OutputICCProfile", Qel::Value(widePath)},
                               {"ClippingHighlightActive", Qel::Value(true)},
                               {"ClippingShadowActive", Qel::Value(true)},
                               {"HistogramActive", Qel::Value(true)},
                               {"PalvexActive", Qel::Value(true)}};
    Qel::Target* result = nullptr;
    {
        const Qel::SimpleFilter filter(kDisplayOnlyKeys);  // a local, as the program's task has it
        // The target has to keep what it needs of the filter, because the filter object is
        // destroyed at the end of this block.
        result = agent.AddTarget("ResultImageTarget", Qel::kCorrectionModeFullSize, tree, filter);
    }
    ASSERT_NE(result, nullptr);
    const Qel::Dictionary kept = result->GetParameters();
    EXPECT_EQ(kept.Count(), 1u);
    EXPECT_TRUE(kept.GetValueForKey("PalvexActive").IsValid());
    ASSERT_TRUE(
        result->SetParameters(tree));  // the filter still applies after the task's filter is gone
    EXPECT_EQ(result->GetParameters().Count(), 1u);

    Qel::Size size;
    ASSERT_TRUE(result->ComputeOutputSize(size));
    // Had the rotation of 1 got through, the sides would be swapped to 24 x 36.
    EXPECT_EQ(size, (Qel::Size{36, 24}));
    auto out = makeBuffer(36, 24, true);
    ASSERT_TRUE(result->ComputeScaledOutputImage(0, *out, nullptr));
    // The comparison is exact at 16 bits, so a profile conversion or a clipping mark would show up
    // at the first sample it touched.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 36; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(sampleAt(*out, x, y, c), patternSample(x, y, c, true));
    EXPECT_FALSE(result->GetOutputParams(0, true).GetValueForKey("HistogramData").IsValid());
}

// The bins are 32-bit counts packed into bytes in the machine's own order. Copying with memcpy
// avoids any demand on alignment; i has to be within 0 to 255, as nothing is checked here.
uint32_t countAt(const Qel::ByteArray& bins, int i) {
    uint32_t v = 0;
    std::memcpy(&v, bins.Bytes() + i * 4, 4);
    return v;
}

TEST_F(DisplayTest, HistogramCountsTheRenderedPreview) {
    const int w = 57, h = 33;
    ImagePtr image = makeSampleImage(w, h, false);
    Qel::Agent agent(image.get());
    Qel::Target* target =
        agent.AddTarget("HistogramTarget", Qel::kCorrectionModePreview,
                        {{"HistogramActive", Qel::Value(true)}}, Qel::Filter::IdentityFilter());
    EXPECT_FALSE(target->GetOutputParams(1, false).GetValueForKey("HistogramData").IsValid())
        << "nothing rendered yet";
    Qel::Size size;
    // The buffer must have the size the target reports for this scale, and the counts below run
    // over the same width and height.
    ASSERT_TRUE(target->ComputeScaledOutputSize(1, size));
    auto out = makeBuffer(size.width, size.height);
    ASSERT_TRUE(target->ComputeScaledOutputImage(1, *out, nullptr));
    const Qel::Dictionary data =
        target->GetOutputParams(1, false).GetValueForKey("HistogramData").AsDictionary();
    const int peak = data.GetValueForKey("Peak").AsInt();
    const char* channels[] = {"Red", "Green", "Blue", "Luminance"};
    for (int ch = 0; ch < 4; ++ch) {
        const Qel::ByteArray bins = data.GetValueForKey(channels[ch]).AsByteArray();
        // 256 bins of 4 bytes each.
        ASSERT_EQ(bins.Count(), 1024u) << channels[ch];
        uint64_t sum = 0;
        std::vector<uint32_t> expected(256, 0);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const uint32_t r = sampleAt(*out, x, y, 0), g = sampleAt(*out, x, y, 1),
                               b = sampleAt(*out, x, y, 2);
                // The three weights add up to 1, so the result stays within 0 to 255. For (255,
                // 200, 100) it is 54.2 + 143.0 + 7.2, rounded to 204.
                const uint32_t lum =
                    static_cast<uint32_t>(std::lround(0.2126 * r + 0.7152 * g + 0.0722 * b));
                ++expected[ch == 3 ? lum : sampleAt(*out, x, y, ch)];
            }
        for (int i = 0; i < 256; ++i) {
            sum += countAt(bins, i);
            EXPECT_EQ(countAt(bins, i), expected[i]) << channels[ch] << " bin " << i;
            // One peak serves all four channels, and bins 0 and 255 are left out of it. This only
            // shows that it is not too low; the exact value is tested with a picture of known
            // counts further down.
            if (i >= 1 && i <= 254) {
                EXPECT_GE(static_cast<uint32_t>(peak), countAt(bins, i));
            }
        }
        // Each pixel falls into exactly one bin of a channel, so the counts add up to the number
        // of pixels.
        EXPECT_EQ(sum, static_cast<uint64_t>(size.width) * size.height) << channels[ch];
    }
    EXPECT_GE(peak, 1);

    // Switching the histogram off drops the data at the next render.
    target->SetParameters({});
    // Changing the parameters is not followed by a check of its own; the data has to be gone once
    // this render is done.
    ASSERT_TRUE(target->ComputeScaledOutputImage(1, *out, nullptr));
    EXPECT_FALSE(target->GetOutputParams(1, false).GetValueForKey("HistogramData").IsValid());
}

TEST_F(DisplayTest, PeakIgnoresTheClippedEndBins) {
    // All pixels black except one mid-grey: the end bin holds nearly everything, the peak does not.
    std::vector<std::array<uint8_t, 3>> pixels(50, {{0, 0, 0}});
    // This leaves 49 black pixels in bin 0 and one pixel in bin 128 of each channel.
    pixels[7] = {{128, 128, 128}};
    ImagePtr image = imageOfPixels(pixels);
    Qel::Agent agent(image.get());
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModePreview, {{"HistogramActive", Qel::Value(true)}},
                        Qel::Filter::IdentityFilter());
    auto out = makeBuffer(50, 1);
    ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
    const Qel::Dictionary data =
        target->GetOutputParams(0, false).GetValueForKey("HistogramData").AsDictionary();
    // With bin 0 included the peak would be 49, and a graph scaled to it would flatten the rest of
    // the curve.
    EXPECT_EQ(data.GetValueForKey("Peak").AsInt(), 1);
    EXPECT_EQ(countAt(data.GetValueForKey("Red").AsByteArray(), 0), 49u);
}

}  // namespace

namespace {

TEST_F(DisplayTest, AnUnusableDisplayProfileLeavesThePreviewUnconverted) {
    // A greyscale profile cannot take RGB output; the preview is still rendered, as sRGB.
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    // The profile has its own copy of the curve, so the curve can be freed before the profile is
    // saved.
    cmsFreeToneCurve(gamma);
    cmsUInt32Number length = 0;
    // With a null buffer lcms only reports the size needed; the second call below writes the
    // bytes.
    ASSERT_TRUE(cmsSaveProfileToMem(grey, nullptr, &length));
    std::vector<uint8_t> bytes(length);
    ASSERT_TRUE(cmsSaveProfileToMem(grey, bytes.data(), &length));
    cmsCloseProfile(grey);
    const std::string path = writeFile("grey.icc", Qel::ByteArray(bytes.data(), bytes.size()));
    // The 13 is the length of the text without its closing zero.
    const std::string garbage = writeFile("garbage.icc", Qel::ByteArray("not a profile", 13));
    // The two files fail in different ways: the first opens as a profile but has the wrong number
    // of channels for RGB output, the second cannot be opened as a profile at all.
    for (const std::string& p : {path, garbage}) {
        ImagePtr image = makeSampleImage(12, 6, false);
        Qel::Agent agent(image.get());
        Qel::Target* target =
            agent.AddTarget(Qel::kCorrectionModePreview, {{"OutputICCProfile", Qel::Value(p)}},
                            Qel::Filter::IdentityFilter());
        auto out = makeBuffer(12, 6);
        // The render has to succeed despite the profile; the samples below then show that the
        // source values were kept.
        ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr)) << p;
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(sampleAt(*out, x, 2, 0), patternSample(x, 2, 0, false)) << p;
    }
}

TEST_F(DisplayTest, TheHistogramCountsThePixelsBeforeTheClippingMarks) {
    // The first two pixels are clipped highlights and the third is a clipped shadow, so with both
    // marks on no pixel keeps its own colour on screen.
    ImagePtr image = imageOfPixels({{{255, 200, 100}}, {{255, 200, 100}}, {{40, 0, 60}}});
    Qel::Agent agent(image.get());
    Qel::Target* target = agent.AddTarget(Qel::kCorrectionModePreview,
                                          {{"HistogramActive", Qel::Value(true)},
                                           {"ClippingHighlightActive", Qel::Value(true)},
                                           {"ClippingShadowActive", Qel::Value(true)}},
                                          Qel::Filter::IdentityFilter());
    auto out = makeBuffer(3, 1);
    ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
    EXPECT_EQ(sampleAt(*out, 0, 0, 1), 0u) << "marked red on screen";
    const Qel::Dictionary data =
        target->GetOutputParams(0, false).GetValueForKey("HistogramData").AsDictionary();
    // Counted after the marks, green 200 and blue 60 would both be 0, because the pixels would
    // have become (255, 0, 0) and (0, 0, 255). Red 255 is 2 either way.
    EXPECT_EQ(countAt(data.GetValueForKey("Green").AsByteArray(), 200), 2u);
    EXPECT_EQ(countAt(data.GetValueForKey("Blue").AsByteArray(), 60), 1u);
    EXPECT_EQ(countAt(data.GetValueForKey("Red").AsByteArray(), 255), 2u);
}

}  // namespace
