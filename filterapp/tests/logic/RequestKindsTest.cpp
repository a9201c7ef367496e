/*
 * Pins the printed names of the image types, processing targets and rotation directions, and the
 * rotation derived from an image's EXIF orientation. Both tests walk a table that also holds
 * values outside the expected range, so the fallback answers are fixed along with the regular
 * ones.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "logic/ExifRotation.h"
#include "logic/RequestKinds.h"
#include "qelframework/Exif.h"

namespace kav::plugin::logic {
namespace {

// Goes through operator<<, the same path that log output takes, so one helper serves all three
// enumerations.
template <class T>
std::string printed(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

TEST(RequestKinds, TextForms) {
    struct Case {
        int value;
        const char* image;
        const char* target;
        const char* rotation;
    };
    // One number is cast to all three types in turn. They have different lengths, so 4 is still an
    // image type and a target but no longer a rotation, and -1 lies outside all of them.
    const Case cases[] = {
        {0, "Input", "Input", "No rotation"},
        {1, "Output", "Output", "Right"},
        {2, "Result", "Geometry", "Reverse"},
        {3, "Loupe", "Histogram", "Left"},
        {4, "Navigator", "Temporary", "Wrong rotation provided"},
        {5, "Histogram", "Wrong Processing Target", "Wrong rotation provided"},
        {6, "Temporary", "Wrong Processing Target", "Wrong rotation provided"},
        {7, "Wrong Image Type", "Wrong Processing Target", "Wrong rotation provided"},
        {-1, "Wrong Image Type", "Wrong Processing Target", "Wrong rotation provided"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(printed(static_cast<ImageType>(c.value)), c.image);
        EXPECT_EQ(printed(static_cast<ProcessingTargets>(c.value)), c.target);
        EXPECT_EQ(printed(static_cast<RotationDirection>(c.value)), c.rotation);
    }
}

TEST(RequestKinds, RotationFollowsTheExifOrientation) {
    struct Case {
        std::optional<Qel::Value> orientation;
        RotationDirection expected;
    };
    // Orientations run from 1 to 8, so 0 and 9 test both edges. A number is accepted whether
    // signed or unsigned, but the text "6" is not converted.
    const Case cases[] = {
        {std::nullopt, RotationDirection::NoRotation},
        {Qel::Value(0U), RotationDirection::NoRotation},
        {Qel::Value(1U), RotationDirection::NoRotation},
        {Qel::Value(2U), RotationDirection::Right},
        {Qel::Value(3U), RotationDirection::Reverse},
        {Qel::Value(4U), RotationDirection::Left},
        {Qel::Value(5U), RotationDirection::NoRotation},
        {Qel::Value(6U), RotationDirection::Right},
        {Qel::Value(7U), RotationDirection::Reverse},
        {Qel::Value(8U), RotationDirection::Left},
        {Qel::Value(9U), RotationDirection::NoRotation},
        {Qel::Value(6), RotationDirection::Right},  // stored as a signed integer
        {Qel::Value("6"), RotationDirection::NoRotation},
    };
    for (const Case& c : cases) {
        Qel::Exif exif;
        // For nullopt the key is not set at all, which must give the same answer as an image
        // without rotation.
        if (c.orientation) {
            exif.SetValue(Qel::Exif::kMetaDataOrientationKey, *c.orientation);
        }
        SCOPED_TRACE(c.orientation ? c.orientation->ToString() : "missing");
        EXPECT_EQ(rotationAccordingToExifData(exif), c.expected);
    }
}

}  // namespace
}  // namespace kav::plugin::logic
