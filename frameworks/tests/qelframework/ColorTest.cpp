/*
 * Checks colour spaces, the colours that refer to them, and the averaging of image pixels into a
 * colour. Spaces and images are reference counted: what a test creates starts with one reference
 * and is given back with Release, while the shared sRGB space is used without being released. A
 * Color holds a reference of its own for as long as it lives.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "qelframework/Color.h"
#include "qelframework/Image.h"

namespace {

TEST(ColorSpace, BuiltInSpacesAreValidRGBProfiles) {
    const Qel::ColorSpace* srgb = Qel::ColorSpace::sRGBColorSpace();
    // The same pointer comes back each time, so callers share one sRGB space.
    EXPECT_EQ(srgb, Qel::ColorSpace::sRGBColorSpace());
    EXPECT_TRUE(srgb->IsRGBProfile());
    // An ICC profile begins with a 128-byte header, so a larger count means that something follows
    // it.
    EXPECT_GT(srgb->GetICCData().Count(), 128u);

    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    EXPECT_TRUE(wide->IsRGBProfile());
    EXPECT_FALSE(wide->IsEquivalentTo(*srgb));
    const Qel::ByteArray icc = wide->GetICCData();
    // Goes through the serialised bytes and back, which shows that the ICC data alone is enough to
    // rebuild an equivalent space.
    Qel::ColorSpace* reparsed = new Qel::ColorSpace(icc.Bytes(), icc.Count(), 1);
    EXPECT_TRUE(reparsed->IsValid());
    EXPECT_TRUE(reparsed->IsEquivalentTo(*wide));
    reparsed->Release();
    wide->Release();
}

TEST(ColorSpace, GarbageBytesGiveAnInvalidSpace) {
    // The 197 elements not listed are zero.
    const char garbage[200] = {1, 2, 3};
    Qel::ColorSpace* space = new Qel::ColorSpace(garbage, sizeof garbage, 0);
    EXPECT_FALSE(space->IsValid());
    EXPECT_FALSE(space->IsRGBProfile());
    space->Release();
    Qel::ColorSpace* unspecified = new Qel::ColorSpace();
    EXPECT_TRUE(unspecified->IsUnspecified());
    // A space that was never specified counts as sRGB in comparisons.
    EXPECT_TRUE(unspecified->IsEquivalentTo(*Qel::ColorSpace::sRGBColorSpace()));
    unspecified->Release();
}

TEST(Color, HoldsOneReferenceToItsSpace) {
    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    {
        Qel::Color c(wide, 0.1f, 0.2f, 0.3f);
        // One reference from creating the space and one held by c.
        EXPECT_EQ(wide->RetainCount(), 2u);
        Qel::Color copy = c;
        EXPECT_EQ(wide->RetainCount(), 3u);
        // Assigning over a colour must drop the reference it held, or the count would stay at 3.
        copy = Qel::Color();
        EXPECT_EQ(wide->RetainCount(), 2u);
        float r, g, b;
        c.GetRGB(r, g, b);
        EXPECT_FLOAT_EQ(g, 0.2f);
        EXPECT_FLOAT_EQ(c.GetComponent(2), 0.3f);
        // An index past the three components reads as zero.
        EXPECT_FLOAT_EQ(c.GetComponent(3), 0.0f);
    }
    EXPECT_EQ(wide->RetainCount(), 1u);
    wide->Release();
}

TEST(Color, ConversionBetweenSpacesRoundTrips) {
    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    const Qel::Color red(Qel::ColorSpace::sRGBColorSpace(), 1.0f, 0.0f, 0.0f);
    const Qel::Color inWide = red.ConvertedTo(wide);
    EXPECT_LT(inWide.GetComponent(0), 0.95f);  // sRGB red is inside the wider gamut
    const Qel::Color back = inWide.ConvertedTo(Qel::ColorSpace::sRGBColorSpace());
    EXPECT_NEAR(back.GetComponent(0), 1.0f, 0.01f);
    EXPECT_NEAR(back.GetComponent(1), 0.0f, 0.01f);
    wide->Release();
}

// 5 x 5 image whose pixel (i, j) has red = 10 i, green = 10 j, blue = 200.
Qel::Image* gradientImage() {
    Qel::PixelData pixels(Qel::kSample8, Qel::kLayoutRGBInterleaved, 5, 5, "");
    auto* p = static_cast<uint8_t*>(pixels.Buffer(0));
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            // Rows are taken as 5 * 3 = 15 bytes with no padding, so pixel (2, 2) starts at byte
            // 36.
            p[(j * 5 + i) * 3 + 0] = static_cast<uint8_t>(10 * i);
            p[(j * 5 + i) * 3 + 1] = static_cast<uint8_t>(10 * j);
            p[(j * 5 + i) * 3 + 2] = 200;
        }
    return Qel::CreateImageFromPixelData(pixels);
}

TEST(Image, ColorAtPointAveragesADisc) {
    Qel::Image* image = gradientImage();
    Qel::Color c;
    // Centre (2, 2), radius 2: the 13-pixel disc, symmetric around the centre.
    EXPECT_EQ(image->GetColorAtPoint({2.0f, 2.0f}, 2.0f, c), 13u);
    // Pixels on opposite sides of the centre cancel out, so the mean equals the centre's own
    // value, 10 * 2 = 20.
    EXPECT_NEAR(c.GetComponent(0), 20.0 / 255.0, 1e-3);
    EXPECT_NEAR(c.GetComponent(1), 20.0 / 255.0, 1e-3);
    EXPECT_NEAR(c.GetComponent(2), 200.0 / 255.0, 1e-3);
    // Radius below one: the single pixel under the fractional point.
    EXPECT_EQ(image->GetColorAtPoint({3.7f, 1.2f}, 0.5f, c), 1u);
    // The point (3.7, 1.2) falls in pixel (3, 1), hence red 30 and green 10; rounding to the
    // nearest would pick column 4.
    EXPECT_NEAR(c.GetComponent(0), 30.0 / 255.0, 1e-3);
    EXPECT_NEAR(c.GetComponent(1), 10.0 / 255.0, 1e-3);
    // A disc at the corner is clipped to the image.
    EXPECT_EQ(image->GetColorAtPoint({0.0f, 0.0f}, 1.0f, c), 3u);
    image->Release();
}

TEST(Image, ColorAtPointOutsideLeavesTheColourUnchanged) {
    Qel::Image* image = gradientImage();
    Qel::Color c(Qel::ColorSpace::sRGBColorSpace(), 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(image->GetColorAtPoint({-3.0f, 2.0f}, 1.0f, c), 0u);
    // Columns end at 4, so x = 5 is the first position outside.
    EXPECT_EQ(image->GetColorAtPoint({5.0f, 0.0f}, 0.0f, c), 0u);
    EXPECT_EQ(image->GetColorAtPoint({NAN, 0.0f}, 2.0f, c), 0u);
    // A count of zero is the only sign of failure; the colour passed in keeps its old value.
    EXPECT_FLOAT_EQ(c.GetComponent(0), 0.5f);
    image->Release();
}

}  // namespace
