/*
 * Checks how ColorProfile is created, compared and queried, with the three built-in profiles in
 * kBuiltins as reference data. Two tests read those profiles back through outside readers, Little
 * CMS and exiftool; others build profiles from an enum value, a file path or a memory block. The
 * refusal tests call both factory forms on the same input: Create gives back an empty pointer and
 * logs the reason, while create throws kav::Exception. A LogCapture has to exist before the call
 * whose messages are checked, because it collects only while it is alive.
 */
#include <gtest/gtest.h>
#include <lcms2.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "Exception.h"
#include "LogCapture.h"
#include "filesystem/TempDir.h"
#include "icc/BuiltinProfiles.h"
#include "icc/ColorCube.h"
#include "icc/ColorProfile.h"
#include "support/Command.h"

namespace {

using kav::debug::LogLevel;
using kav::icc::ColorProfile;

// One row of expected values for a built-in profile. `bytes` points at the library's own array and
// is not owned. `length` is what the library reports and `expectedLength` the number it must
// equal, so an accidental change of the data shows up before the fields are compared.
struct Builtin {
    kav::icc::StandardColorProfile which;
    const unsigned char* bytes;
    std::uint64_t length;
    std::uint64_t expectedLength;
    const char* description;
    // Decides how much of `curve` counts: type 1 is a plain power and uses only the first entry,
    // type 4 uses all five (g, a, b, c, d).
    int curveType;  // Little CMS numbering: ICC type + 1
    // For type 4 the curve is (a*x + b)^g from x = d upwards and c*x below. With the sRGB row, x =
    // 1 gives (1/1.055 + 0.055/1.055)^2.4 = 1.
    std::array<double, 5> curve;
    std::array<double, 6> primaries;  // red, green, blue (x, y)
};

// Tests walk this table, so a row added here is also covered by the Little CMS, exiftool and
// creation tests. The zeros in the Adobe RGB curve are padding and are not compared.
const Builtin kBuiltins[] = {
    {kav::icc::Srgb,
     kav::icc::kIccSrgb,
     kav::icc::kIccSrgbLength,
     592,
     "sRGB built-in",
     4,
     {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045},
     {0.64, 0.33, 0.30, 0.60, 0.15, 0.06}},
    {kav::icc::AdobeRgb,
     kav::icc::kIccAdobeRGB,
     kav::icc::kIccAdobeRGBLength,
     648,
     "Compatible with the Adobe RGB (1998) ICC profile",
     1,
     {563.0 / 256, 0, 0, 0, 0},
     {0.64, 0.33, 0.21, 0.71, 0.15, 0.06}},
    {kav::icc::ProPhotoRgb,
     kav::icc::kIccProPhoto,
     kav::icc::kIccProPhotoLength,
     624,
     "Compatible with ProPhoto RGB",
     4,
     {1.8, 1, 0, 1.0 / 16, 1.0 / 512},
     {0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001}},
};

// Gives the en-US text of a tag as ASCII. A missing tag yields "<missing>", so the caller's
// comparison fails with a readable value and no null pointer is used.
std::string mlucText(cmsHPROFILE h, cmsTagSignature tag) {
    // The returned object belongs to the profile handle: it must not be freed here and is gone
    // once the handle is closed.
    auto* mlu = static_cast<cmsMLU*>(cmsReadTag(h, tag));
    if (!mlu) return "<missing>";
    // Texts longer than 255 characters would be cut to leave room for the terminator; the expected
    // descriptions are far shorter.
    char text[256] = {};
    cmsMLUgetASCII(mlu, "en", "US", text, sizeof(text));
    return text;
}

// Reads each built-in profile back through Little CMS and checks the header, the tag
// order, the texts, the white point, the primaries and the tone curves.
TEST(ColorProfileTest, BuiltinProfilesReadBackThroughLittleCms) {
    for (const Builtin& b : kBuiltins) {
        SCOPED_TRACE(b.description);
        ASSERT_EQ(b.length, b.expectedLength);
        cmsHPROFILE h = cmsOpenProfileFromMem(b.bytes, static_cast<cmsUInt32Number>(b.length));
        ASSERT_NE(h, nullptr);
        // The version is packed with the major number in the top byte and the minor one in the
        // next four bits, so 0x04300000 is 4.3.0, the text the exiftool test expects.
        EXPECT_EQ(cmsGetEncodedICCversion(h), 0x04300000u);
        EXPECT_EQ(cmsGetDeviceClass(h), cmsSigDisplayClass);
        EXPECT_EQ(cmsGetColorSpace(h), cmsSigRgbData);
        EXPECT_EQ(cmsGetPCS(h), cmsSigXYZData);
        EXPECT_EQ(cmsGetHeaderRenderingIntent(h), 0u);
        EXPECT_EQ(cmsGetHeaderFlags(h), 0u);
        EXPECT_EQ(cmsGetHeaderManufacturer(h), 0u);
        EXPECT_EQ(cmsGetHeaderModel(h), 0u);
        EXPECT_EQ(cmsGetHeaderCreator(h), 0x6C636D73u);  // 'lcms'
        struct tm created {};
        ASSERT_TRUE(cmsGetHeaderCreationDateTime(h, &created));
        // struct tm counts years from 1900 and months from 0, hence the two additions; the day
        // needs none.
        EXPECT_EQ(created.tm_year + 1900, 2015);
        EXPECT_EQ(created.tm_mon + 1, 3);
        EXPECT_EQ(created.tm_mday, 3);
        EXPECT_EQ(created.tm_hour, 15);
        EXPECT_EQ(created.tm_min, 47);
        EXPECT_EQ(created.tm_sec, 22);

        // Tags are compared by position, so this is the order of the profile's tag directory. Blue
        // stands before green among the colorants but after it among the curves.
        const cmsTagSignature order[] = {cmsSigProfileDescriptionTag, cmsSigCopyrightTag,
                                         cmsSigMediaWhitePointTag,    cmsSigChromaticAdaptationTag,
                                         cmsSigRedColorantTag,        cmsSigBlueColorantTag,
                                         cmsSigGreenColorantTag,      cmsSigRedTRCTag,
                                         cmsSigGreenTRCTag,           cmsSigBlueTRCTag,
                                         cmsSigChromaticityTag};
        ASSERT_EQ(cmsGetTagCount(h), 11);
        for (int i = 0; i < 11; ++i) EXPECT_EQ(cmsGetTagSignature(h, i), order[i]) << i;

        EXPECT_EQ(mlucText(h, cmsSigProfileDescriptionTag), b.description);
        EXPECT_EQ(mlucText(h, cmsSigCopyrightTag), "No copyright, use freely");

        auto* white = static_cast<cmsCIEXYZ*>(cmsReadTag(h, cmsSigMediaWhitePointTag));
        ASSERT_NE(white, nullptr);
        // This is the D50 white of the ICC connection space. The file stores such numbers in steps
        // of 1/65536, about 0.000015, so a tolerance of 0.0001 absorbs the rounding.
        EXPECT_NEAR(white->X, 0.9642, 1e-4);
        EXPECT_NEAR(white->Y, 1.0, 1e-4);
        EXPECT_NEAR(white->Z, 0.8249, 1e-4);

        auto* chrm = static_cast<cmsCIExyYTRIPLE*>(cmsReadTag(h, cmsSigChromaticityTag));
        ASSERT_NE(chrm, nullptr);
        EXPECT_NEAR(chrm->Red.x, b.primaries[0], 1e-4);
        EXPECT_NEAR(chrm->Red.y, b.primaries[1], 1e-4);
        EXPECT_NEAR(chrm->Green.x, b.primaries[2], 1e-4);
        EXPECT_NEAR(chrm->Green.y, b.primaries[3], 1e-4);
        EXPECT_NEAR(chrm->Blue.x, b.primaries[4], 1e-4);
        EXPECT_NEAR(chrm->Blue.y, b.primaries[5], 1e-4);

        for (cmsTagSignature trc : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) {
            auto* curve = static_cast<cmsToneCurve*>(cmsReadTag(h, trc));
            ASSERT_NE(curve, nullptr);
            EXPECT_EQ(cmsGetToneCurveParametricType(curve), b.curveType);
            const double* params = cmsGetToneCurveParams(curve);
            // A type 1 curve defines a single parameter, the exponent, so reading on to five would
            // compare values that have no meaning for it.
            const int count = b.curveType == 1 ? 1 : 5;
            for (int i = 0; i < count; ++i) EXPECT_NEAR(params[i], b.curve[i], 1e-4) << i;
        }
        // Closing also frees the objects that cmsReadTag handed out, so it has to come after the
        // last use of `white`, `chrm` and `curve`.
        cmsCloseProfile(h);
    }
}

// The same fields through exiftool, an independent ICC reader.
TEST(ColorProfileTest, BuiltinProfilesReadBackThroughExiftool) {
    kav::test::TempDir dir;
    for (const Builtin& b : kBuiltins) {
        const auto profile = ColorProfile::create(b.which);
        // The same file name is reused, so each round overwrites the profile of the round before.
        const std::string path = dir.file("profile.icc");
        const auto& data = profile->GetBinaryData();
        kav::test::writeFile(path, std::string(data.begin(), data.end()));
        // With -s3 exiftool prints bare values, one per line, in the order in which the tags are
        // requested. The expected text below follows that order, so both must change together.
        const std::string command =
            "exiftool -s3 -ProfileDescription -ProfileVersion -ProfileClass -ColorSpaceData "
            "-ProfileConnectionSpace -ProfileDateTime -ProfileCopyright " +
            path;
        const kav::test::CommandResult result = kav::test::runCommand(command);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output,
                  std::string(b.description) +
                      "\n4.3.0\nDisplay Device Profile\nRGB\nXYZ\n2015:03:03 15:47:22\n"
                      "No copyright, use freely\n");
    }
}

TEST(ColorProfileTest, CreateFromStandardProfiles) {
    for (const Builtin& b : kBuiltins) {
        const auto profile = ColorProfile::Create(b.which);
        ASSERT_TRUE(profile);
        // The profile must hand back exactly the bytes it was made from, not a version written
        // anew by Little CMS.
        EXPECT_EQ(profile->GetBinaryData(),
                  std::vector<unsigned char>(b.bytes, b.bytes + b.length));
        EXPECT_EQ(profile->GetDescription(), b.description);
        EXPECT_TRUE(profile->IsUsableAsOutput());
    }
}

// Equality depends on content and not on origin: one sRGB profile comes from a file and the other
// from the enum, yet they compare equal. Both operators are tried on an equal and on an unequal
// pair.
TEST(ColorProfileTest, ProfilesWithEqualBytesAreEqual) {
    kav::test::TempDir dir;
    const std::string path = dir.file("srgb.icc");
    kav::test::writeFile(path, std::string(reinterpret_cast<const char*>(kav::icc::kIccSrgb),
                                           kav::icc::kIccSrgbLength));
    const auto fromFile = ColorProfile::create(kav::text::FastString<char>(path.c_str()));
    const auto builtin = ColorProfile::create(kav::icc::Srgb);
    const auto adobe = ColorProfile::create(kav::icc::AdobeRgb);
    EXPECT_TRUE(*fromFile == *builtin);
    EXPECT_FALSE(*fromFile != *builtin);
    EXPECT_TRUE(*fromFile != *adobe);
    EXPECT_FALSE(*builtin == *adobe);
}

// Covers four ways a file can fail: no bytes, no file, too many bytes and wrong content. Each has
// its own log text, but create reports them all with the same exception text, which names the
// path.
TEST(ColorProfileTest, UnreadableFilesAreRefused) {
    kav::test::TempDir dir;
    const std::string empty = dir.file("empty.icc");
    kav::test::writeFile(empty, "");
    const std::string huge = dir.file("huge.icc");
    kav::test::writeFile(huge, "");
    // One byte over the limit: 67108864 + 1 = 67108865, the size quoted in the expected message. A
    // file of exactly kMaxFileSize bytes is not covered here.
    std::filesystem::resize_file(huge, ColorProfile::kMaxFileSize + 1);  // sparse
    const std::string missing = dir.file("missing.icc");
    const std::string notAProfile = dir.file("text.icc");
    // 600 characters are more than the 128 bytes of an ICC header, so it is the content that gets
    // this file refused and not its length.
    kav::test::writeFile(notAProfile, std::string(600, 'x'));

    struct Case {
        std::string path;
        LogLevel level;
        std::string message;
    };
    const Case cases[] = {
        {empty, LogLevel::Error, "Could not read color profile file " + empty + "."},
        {missing, LogLevel::Error, "Could not open file " + missing + "."},
        {huge, LogLevel::Error,
         "Color profile file " + huge +
             " is too large (67108865 bytes, at most 67108864 accepted)."},
        {notAProfile, LogLevel::Error, "Could not read color profile."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case keeps a message logged for an earlier file from satisfying
        // the check for this one.
        kav::test::LogCapture log;
        const kav::text::FastString<char> path(c.path.c_str());
        EXPECT_FALSE(ColorProfile::Create(path));
        EXPECT_TRUE(log.has(c.level, c.message));
        try {
            ColorProfile::create(path);
            // Reached only if create returns. An exception of another type is not caught below,
            // and the test framework reports it as a failure.
            ADD_FAILURE() << "create did not throw";
        } catch (const kav::Exception& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Could not open given color profile : '" + c.path + "'");
        }
    }
}

TEST(ColorProfileTest, InvalidBytesAreRefused) {
    const unsigned char junk[200] = {1, 2, 3};
    // 100 bytes end inside the 128-byte ICC header, so not even the header can be read in full.
    std::vector<unsigned char> truncated(kav::icc::kIccSrgb, kav::icc::kIccSrgb + 100);
    struct Case {
        const unsigned char* bytes;
        std::uint64_t length;
    };
    // In order: enough bytes but no valid header, a header cut short, a valid pointer with length
    // 0, and a null pointer with a length that is not 0.
    const Case cases[] = {
        {junk, sizeof(junk)}, {truncated.data(), truncated.size()}, {junk, 0}, {nullptr, 10}};
    for (const Case& c : cases) {
        kav::test::LogCapture log;
        EXPECT_FALSE(ColorProfile::Create(c.bytes, c.length));
        EXPECT_TRUE(log.has(LogLevel::Error, "Could not read color profile."));
        try {
            ColorProfile::create(c.bytes, c.length);
            ADD_FAILURE() << "create did not throw";
        } catch (const kav::Exception& e) {
            EXPECT_STREQ(e.what(), "Could not open given memory color profile");
        }
    }
}

// Damaged profiles (random bytes changed, or cut short) are either refused or usable:
// whatever Little CMS accepts can be described, asked about and sampled.
TEST(ColorProfileTest, DamagedProfilesAreRefusedOrUsable) {
    const auto srgb = ColorProfile::create(kav::icc::Srgb);
    // The fixed seed makes the generator repeat the same sequence, so a failing trial comes back
    // on the next run.
    std::mt19937 random(31337);
    kav::test::LogCapture log;  // keeps Little CMS's complaints out of the output
    int accepted = 0;
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<unsigned char> bytes(kav::icc::kIccSrgb,
                                         kav::icc::kIccSrgb + kav::icc::kIccSrgbLength);
        // Gives 1 to 8 writes. The same position can be drawn twice and a new byte can equal the
        // old one, so this is an upper limit on the bytes that really differ.
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int c = 0; c < changes; ++c)
            bytes[random() % bytes.size()] = static_cast<unsigned char>(random());
        // Every fourth trial is cut as well. With 592 bytes the new size is 128 + (0 to 463), so
        // 128 to 591: the header stays whole and at least one byte goes.
        if (trial % 4 == 0) bytes.resize(128 + random() % (bytes.size() - 128));
        const auto profile = ColorProfile::Create(bytes.data(), bytes.size());
        if (!profile) continue;
        ++accepted;
        // The stored bytes have to be the damaged ones as passed in, with nothing repaired.
        EXPECT_EQ(profile->GetBinaryData(), bytes);
        (void)profile->GetDescription();
        (void)profile->IsUsableAsOutput();
        // The cube comes back as a raw pointer that the caller must delete. Deleting null does
        // nothing, so no check is needed if no cube was made.
        delete ColorProfile::CreateColorCube(*srgb, *profile, {2, 2, 2});
    }
    // Without this the loop would also pass if every trial were refused, and the calls on accepted
    // profiles would never run.
    EXPECT_GT(accepted, 0);  // some damage leaves a readable profile
}

// An enum value outside the known profiles is logged as Critical, whereas unreadable files and
// bytes are logged as Error.
TEST(ColorProfileTest, UnknownStandardProfileIsRefused) {
    kav::test::LogCapture log;
    const auto value = static_cast<kav::icc::StandardColorProfile>(3);
    EXPECT_FALSE(ColorProfile::Create(value));
    EXPECT_TRUE(log.has(LogLevel::Critical, "Invalid enum value for StandardColorProfile: 3"));
    try {
        ColorProfile::create(value);
        ADD_FAILURE() << "create did not throw";
    } catch (const kav::Exception& e) {
        EXPECT_STREQ(e.what(), "Could not create color profile!");
    }
}

TEST(ColorProfileTest, CreationLogsTheDescriptionAtTrace) {
    kav::test::LogCapture log;
    ASSERT_TRUE(ColorProfile::Create(kav::icc::ProPhotoRgb));
    // Only the start of the message is compared. The trace reaches the capture because the
    // LogCapture constructor lowers the minimum level to Trace.
    EXPECT_TRUE(log.hasPrefix(LogLevel::Trace, "ICC Profile data ("));
}

// Serialises a Little CMS profile.
std::vector<unsigned char> profileBytes(cmsHPROFILE h) {
    // The first call, with a null buffer, only reports the size needed; the second fills a buffer
    // of that size.
    cmsUInt32Number size = 0;
    EXPECT_TRUE(cmsSaveProfileToMem(h, nullptr, &size));
    std::vector<unsigned char> bytes(size);
    EXPECT_TRUE(cmsSaveProfileToMem(h, bytes.data(), &size));
    // The helper takes over the handle, so callers must not use or close it after this call.
    cmsCloseProfile(h);
    return bytes;
}

TEST(ColorProfileTest, ProfileWithoutDescriptionReportsNull) {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    ASSERT_TRUE(cmsWriteTag(srgb, cmsSigProfileDescriptionTag, nullptr));  // removes the tag
    const auto bytes = profileBytes(srgb);
    const auto profile = ColorProfile::Create(bytes.data(), bytes.size());
    ASSERT_TRUE(profile);
    // Made after the profile, so the warning matched below must come from GetDescription and
    // cannot be one logged during creation.
    kav::test::LogCapture log;
    EXPECT_EQ(profile->GetDescription(), "NULL");
    EXPECT_TRUE(log.has(LogLevel::Warning, "Unable to get the ICC profile description"));
}

// A default-constructed profile still answers queries: the description falls back to "NULL" with
// the same warning as a missing tag, and the bytes are empty. Only comparison is fatal, as the
// death test below shows.
TEST(ColorProfileTest, EmptyProfileAnswersWithoutAHandle) {
    const ColorProfile empty;
    kav::test::LogCapture log;
    EXPECT_EQ(empty.GetDescription(), "NULL");
    EXPECT_TRUE(log.has(LogLevel::Warning, "Unable to get the ICC profile description"));
    EXPECT_FALSE(empty.IsUsableAsOutput());
    EXPECT_TRUE(empty.GetBinaryData().empty());
}

using ColorProfileDeathTest = ::testing::Test;

TEST(ColorProfileDeathTest, ComparingAnEmptyProfileEndsTheProcess) {
    // In this style the death test runs in a newly started process, which goes through the test
    // again from the top up to the statement, so threads of the parent do not matter.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto srgb = ColorProfile::create(kav::icc::Srgb);
    // The StderrLog sits inside the statement because the output of the dying process is what gets
    // matched. The pattern leaves the path and the line number open, so moving code in
    // ColorProfile.cpp does not break it.
    EXPECT_DEATH(
        {
            kav::test::StderrLog log;
            ColorProfile empty;
            (void)(empty == *srgb);
        },
        "ColorProfile not fully initialize\nFatal error in file .*ColorProfile.cpp, line [0-9]+: "
        "!\\(this->pimpl_->hash != 0\\)");
    // Here the empty profile is the right operand and the operator is !=, so the check on `other`
    // has to fire and not the one on `this`.
    EXPECT_DEATH(
        {
            kav::test::StderrLog log;
            ColorProfile empty;
            (void)(*srgb != empty);
        },
        "!\\(other.pimpl_->hash != 0\\)");
}

}  // namespace
