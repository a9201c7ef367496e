/*
 * Tests the colour cube, a lattice of converted colours, and the conversion between profiles that
 * fills it. A cube is stored as one slab per step of the first channel, and inside a slab the
 * third channel runs fastest. Converting sRGB to itself gives expected values that follow from the
 * lattice position alone; the wide-gamut case takes them from Little CMS used directly. The
 * remaining tests cover the failures: a missing transform leaves a cube of zeros and log messages,
 * while a size out of range ends the process.
 */
#include <gtest/gtest.h>
#include <lcms2.h>

#include <memory>

#include "LogCapture.h"
#include "icc/ColorCube.h"
#include "icc/ColorProfile.h"

namespace {

using kav::icc::ColorCube;
using kav::icc::ColorProfile;
using kav::math::GenVec;

// Size 2, 3, 4 means 2 slabs of 3 * 4 = 12 colours. The zeros matter because a cube whose
// conversion fails is returned in this state.
TEST(ColorCubeTest, NewCubeHoldsZeros) {
    const ColorCube cube(GenVec<int, 3>(2, 3, 4));
    ASSERT_EQ(cube.values.size(), 2u);
    for (const auto& slab : cube.values) {
        ASSERT_EQ(slab.size(), 12u);
        for (const auto& c : slab) EXPECT_EQ(c, ColorCube::Color(0, 0, 0));
    }
}

TEST(ColorCubeTest, IdentityCubeHoldsTheCorners) {
    const auto srgb = ColorProfile::create(kav::icc::Srgb);
    // CreateColorCube returns a raw pointer that the caller owns. With two steps per channel the
    // only coordinates are 0 and 1, so index and expected value are the same number.
    std::unique_ptr<ColorCube> cube(ColorProfile::CreateColorCube(*srgb, *srgb, {2, 2, 2}));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                EXPECT_EQ(cube->values[i][j * 2 + k],
                          ColorCube::Color(float(i), float(j), float(k)));
}

// Three different sizes reveal swapped axes or a wrong stride, which a cubic lattice could hide.
// Node (1, 2, 3) is element 2 * 5 + 3 = 13 of slab 1 and holds (1/2, 2/3, 3/4): each index is
// divided by its size less one, so that the last node is exactly 1.
TEST(ColorCubeTest, LatticeLayoutOfANonCubicSize) {
    const auto srgb = ColorProfile::create(kav::icc::Srgb);
    std::unique_ptr<ColorCube> cube(ColorProfile::CreateColorCube(*srgb, *srgb, {3, 4, 5}));
    EXPECT_EQ(cube->size, (GenVec<int, 3>(3, 4, 5)));
    ASSERT_EQ(cube->values.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // This has to be an ASSERT, since the loops below index up to element 19 and would read
        // outside a shorter slab.
        ASSERT_EQ(cube->values[i].size(), 20u);
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(cube->values[i][j * 5 + k],
                          ColorCube::Color(i / 2.0f, j / 3.0f, k / 4.0f))
                    << i << "," << j << "," << k;
    }
}

// sRGB red in the wide-gamut built-in profile, against Little CMS's own sRGB and a
// ProPhoto profile it builds from the published primaries.
TEST(ColorCubeTest, SrgbRedInProPhotoAgreesWithLittleCms) {
    const auto srgb = ColorProfile::create(kav::icc::Srgb);
    const auto prophoto = ColorProfile::create(kav::icc::ProPhotoRgb);
    std::unique_ptr<ColorCube> cube(ColorProfile::CreateColorCube(*srgb, *prophoto, {2, 2, 2}));
    // Slab 1, element 0 is the corner with the first channel at 1 and the others at 0, the same
    // input as `in` below.
    const ColorCube::Color red = cube->values[1][0];

    cmsHPROFILE lcmsSrgb = cmsCreate_sRGBProfile();
    const cmsCIExyY d50 = {0.3457, 0.3585, 1.0};
    const cmsCIExyYTRIPLE primaries = {
        {0.7347, 0.2653, 1}, {0.1596, 0.8404, 1}, {0.0366, 0.0001, 1}};
    const double params[5] = {1.8, 1, 0, 1.0 / 16, 1.0 / 512};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, params);
    // All three channels share one curve, which is therefore freed once and not three times.
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE lcmsProPhoto = cmsCreateRGBProfile(&d50, &primaries, curves);
    // Without optimisation Little CMS evaluates the profiles' own curves and matrices instead of a
    // simplified pipeline, so the reference carries no extra rounding.
    cmsHTRANSFORM t = cmsCreateTransform(lcmsSrgb, TYPE_RGB_FLT, lcmsProPhoto, TYPE_RGB_FLT,
                                         INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE);
    ASSERT_NE(t, nullptr);
    const float in[3] = {1, 0, 0};
    float out[3] = {};
    cmsDoTransform(t, in, out, 1);
    cmsDeleteTransform(t);
    cmsFreeToneCurve(curve);
    cmsCloseProfile(lcmsSrgb);
    cmsCloseProfile(lcmsProPhoto);

    // The tolerance of 0.002 is about half a step of an 8-bit channel (1/255 is about 0.0039).
    EXPECT_NEAR(red.x, out[0], 2e-3);
    EXPECT_NEAR(red.y, out[1], 2e-3);
    EXPECT_NEAR(red.z, out[2], 2e-3);
    EXPECT_GT(red.x, 0.6f);  // a saturated red stays well inside the wider gamut
    EXPECT_LT(red.x, 0.8f);
}

TEST(ColorCubeTest, UnusableDestinationGivesZerosAndLogs) {
    // A grey profile cannot take RGB input, so no RGB-to-RGB transform exists.
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    cmsFreeToneCurve(gamma);
    cmsUInt32Number size = 0;
    // The first call, without a buffer, only reports the size needed; the second one writes the
    // profile.
    ASSERT_TRUE(cmsSaveProfileToMem(grey, nullptr, &size));
    std::vector<unsigned char> bytes(size);
    ASSERT_TRUE(cmsSaveProfileToMem(grey, bytes.data(), &size));
    cmsCloseProfile(grey);

    const auto srgb = ColorProfile::create(kav::icc::Srgb);
    const auto greyProfile = ColorProfile::create(bytes.data(), bytes.size());
    // The capture has to exist before the cube is created, because the messages are logged during
    // that call.
    kav::test::LogCapture log;
    std::unique_ptr<ColorCube> cube(ColorProfile::CreateColorCube(*srgb, *greyProfile, {2, 3, 2}));
    // Only the beginnings are compared, since the profile's name and the error code follow in the
    // text.
    EXPECT_TRUE(log.hasPrefix(kav::debug::LogLevel::Critical,
                              "Cannot create transform for converting from input profile "));
    EXPECT_TRUE(log.hasPrefix(kav::debug::LogLevel::Error, "LCMS error (code "));
    // The failure still yields a cube that can be read, with the colours it was created with.
    for (const auto& slab : cube->values)
        for (const auto& c : slab) EXPECT_EQ(c, ColorCube::Color(0, 0, 0));
}

TEST(ColorCubeDeathTest, SizesOutsideTwoTo256EndTheProcess) {
    // In this style the child process runs the test binary anew instead of continuing from a fork,
    // which is reliable when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        GenVec<int, 3> size;
        const char* message;
    };
    // Regular expressions for two lines of output, the message and then the failed condition. File
    // and line are left open, so moving the check in its source does not break the test.
    const char* kSmall =
        "Given color cube size is too small\nFatal error in file .*, line [0-9]+: "
        "!\\(size\\[0\\] >= 2 && size\\[1\\] >= 2 && size\\[2\\] >= 2\\)";
    const char* kBig =
        "Given color cube size is too big\nFatal error in file .*, line [0-9]+: "
        "!\\(size\\[0\\] <= 256 && size\\[1\\] <= 256 && size\\[2\\] <= 256\\)";
    // The first and last channels are tried just outside each limit, 1 and 257. The size {0, 300,
    // 2} breaks both limits and must report the small one, which fixes the order of the checks.
    const Case cases[] = {{{1, 2, 2}, kSmall},
                          {{2, 2, 1}, kSmall},
                          {{257, 2, 2}, kBig},
                          {{2, 2, 257}, kBig},
                          {{0, 300, 2}, kSmall}};
    for (const Case& c : cases) {
        // EXPECT_DEATH matches what the child writes to stderr, so the log object is created
        // inside the statement, in the process that ends.
        EXPECT_DEATH(
            {
                kav::test::StderrLog log;
                ColorCube cube(c.size);
            },
            c.message);
    }
    const auto srgb = ColorProfile::create(kav::icc::Srgb);
    // The same limit must hold when the cube is made through a conversion, here with the middle
    // channel too big. The delete only matters if the call returns, which is itself a failure of
    // the test.
    EXPECT_DEATH(
        {
            kav::test::StderrLog log;
            delete ColorProfile::CreateColorCube(*srgb, *srgb, {2, 257, 2});
        },
        kBig);
}

}  // namespace
