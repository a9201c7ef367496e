/*
 * Checks lookups of grain identifiers and presets, the coupling of toning strengths, the
 * conversion of picked colours into control point values, and the reading of an older settings
 * text. Most tests only pass dictionaries in and examine the returned flag and the resulting
 * values, including what a refused call leaves behind. The colour test goes further: it starts the
 * engine, renders a patch with the converted values and measures the colour that comes out. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FilterTestSupport.h"
#include "qelcorrectionengine/Catalogue.h"
#include "qelframework/Color.h"
#include "qelframework/ColorSpace.h"

namespace {

using namespace filtertest;

TEST(Catalogue, GrainIdentifiersIncludeOriginalAndTheProfiles) {
    const std::set<std::string> ids = Qel::GrainCorrection::GetBlackAndWhiteFilmGrainIdentifiers();
    EXPECT_TRUE(ids.count("Original"));
    // A lower bound, so that further identifiers can be added without touching the test.
    EXPECT_GE(ids.size(), 5u);
}

TEST(Catalogue, UnknownListsAndMismatchedGroupsGiveNothing) {
    // The list starts with an entry so that the check for emptiness proves that a failed lookup
    // clears it, not merely that it adds nothing.
    std::vector<Qel::KavPartialPresetEntry> entries{{"stale", "", ""}};
    EXPECT_FALSE(Qel::KavGetPartialPresetEntries("noSuchPresets", entries));
    EXPECT_TRUE(entries.empty());

    ASSERT_TRUE(Qel::KavGetPartialPresetEntries("toningPresets", entries));
    EXPECT_EQ(entries.front().key, "None");
    struct Case {
        const char* correction;
        const char* group;
        const char* list;
        const char* key;
        bool found;
        // The default of 1 is the "untouched" entry alone, which is what a failed lookup must
        // leave.
        std::size_t count = 1;
    };
    // The second, third and fourth cases each change one argument of the first: group, correction,
    // then key. All of them must fail, so a preset is found only under its own correction and
    // group. The count of 7 is the entry already there plus six preset values; 10 is that entry
    // plus nine.
    for (const Case& k :
         {Case{"QuillonParams", "FinishingAdjustments", "toningPresets", "Sepia", true, 7},
          Case{"QuillonParams", "ColorFilter", "toningPresets", "Sepia", false},
          Case{"PalvexParams", "FinishingAdjustments", "toningPresets", "Sepia", false},
          Case{"QuillonParams", "FinishingAdjustments", "toningPresets", "NoSuchKey", false},
          Case{"QuillonParams", "FilmTypes", "filmTypesPresets", "Infrared", true, 10}}) {
        Qel::Dictionary values{{"untouched", Qel::Value(1)}};
        EXPECT_EQ(Qel::KavGetPresetParameters(k.correction, k.group, k.list, k.key, values),
                  k.found)
            << k.group << "/" << k.key;
        EXPECT_EQ(values.Count(), k.count)
            << k.key << ": the found values are added to what was there";
    }
}

TEST(Catalogue, FilmPresetsCarryACurveForTheFilmCurveModel) {
    Qel::Dictionary values;
    ASSERT_TRUE(Qel::KavGetPresetParameters("QuillonParams", "FilmTypes", "filmTypesPresets",
                                            "HighContrast", values));
    // Starts as false so that the test passes only if the conversion itself reports a dictionary.
    bool ok = false;
    const Qel::Dictionary curve = values.GetValueForKey("lacdata").AsDictionary(&ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(curve.GetValueForKey("points").AsValueArray().Count(), 2u);
}

// Nests the three strengths the way the settings tree does. The hue is there as a bystander, to
// show whether an update disturbs members it has no business with.
Qel::Dictionary toningInput(double master, double low, double high) {
    return Qel::Dictionary{
        {"QuillonParams", Qel::Value(Qel::Dictionary{
                              {"FinishingAdjustments",
                               Qel::Value(Qel::Dictionary{{"toningStrength", Qel::Value(master)},
                                                          {"toneStrengthLow", Qel::Value(low)},
                                                          {"toneStrengthHigh", Qel::Value(high)},
                                                          {"toneHueLow", Qel::Value(30.0)}})}})}};
}

// When the master changes, the members must follow; when a member changes, the master must. For
// master 95 with members 70 and 90, raising both by 15 would give 85 and 105. As 100 is the limit
// and the mean must be 95, neither member may end below 90. Likewise, master 0 forces both members
// to 0.
TEST(Catalogue, ToningStrengthKeepsTheMasterTheMeanOfItsMembers) {
    struct Case {
        double master, low, high;
        const char* changed;
    };
    for (const Case& k :
         {Case{60, 20, 40, "toningStrength"}, Case{95, 70, 90, "toningStrength"},
          Case{5, 0, 30, "toningStrength"}, Case{0, 10, 20, "toningStrength"},
          Case{50, 80, 10, "toneStrengthLow"}, Case{50, 80, 100, "toneStrengthHigh"}}) {
        // Each case also runs with the input as its own output, so the function must not lose
        // values it still needs when it writes.
        for (bool sameObject : {false, true}) {
            Qel::Dictionary in = toningInput(k.master, k.low, k.high);
            Qel::Dictionary separate;
            Qel::Dictionary& out = sameObject ? in : separate;
            ASSERT_TRUE(Qel::KavGetUpdatedToningStrength(in, k.changed, out)) << k.changed;
            const Qel::Dictionary group = out.GetValueForKey("QuillonParams")
                                              .AsDictionary()
                                              .GetValueForKey("FinishingAdjustments")
                                              .AsDictionary();
            const double master = group.GetValueForKey("toningStrength").AsDouble();
            const double low = group.GetValueForKey("toneStrengthLow").AsDouble();
            const double high = group.GetValueForKey("toneStrengthHigh").AsDouble();
            EXPECT_NEAR(master, (low + high) / 2.0, 1e-9) << k.changed << " " << k.master;
            for (double v : {master, low, high}) {
                EXPECT_GE(v, 0.0);
                EXPECT_LE(v, 100.0);
            }
            // The value that was just set has to survive; only the members may give way.
            if (std::string(k.changed) == "toningStrength") {
                EXPECT_NEAR(master, k.master, 1e-9);
            }
            // Checked only for the shared object, since a separate output starts empty and isn't
            // required to receive the other members.
            if (sameObject) {
                EXPECT_EQ(group.GetValueForKey("toneHueLow").AsDouble(), 30.0)
                    << "other members stay";
            }
        }
    }
    Qel::Dictionary out;
    // Refused input: a tree without the toning group, and a changed key that isn't one of the
    // three strengths.
    EXPECT_FALSE(Qel::KavGetUpdatedToningStrength(Qel::Dictionary(), "toningStrength", out));
    EXPECT_FALSE(Qel::KavGetUpdatedToningStrength(toningInput(1, 2, 3), "toneHueLow", out));
}

// CIELAB of an sRGB colour (D65), for colour differences.
void lab(const float* rgb, double* out) {
    double lin[3];
    // Undoes the sRGB transfer curve, which is a straight line near black and a power above it;
    // 0.5 becomes about 0.214.
    for (int k = 0; k < 3; ++k)
        lin[k] = rgb[k] <= 0.04045 ? rgb[k] / 12.92 : std::pow((rgb[k] + 0.055) / 1.055, 2.4);
    // X and Z are divided by those of the white point, while the weights of Y already add up to 1.
    // White therefore gives 1 for all three, hence L 100 and a and b close to 0.
    const double X = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047;
    const double Y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
    const double Z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883;
    // The cube root is too steep near zero, so a line replaces it there; both branches give about
    // 0.207 at the limit.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    out[0] = 116 * f(Y) - 16;
    out[1] = 500 * (f(X) - f(Y));
    out[2] = 200 * (f(Y) - f(Z));
}

TEST(Catalogue, ColourPickerValuesTurnThePickedColourIntoTheTarget) {
    enginetest::RunningEngine engine;
    struct Pair {
        float from[3], to[3];
    };
    for (const Pair& k : {Pair{{0.6f, 0.4f, 0.3f}, {0.5f, 0.45f, 0.4f}},
                          Pair{{0.3f, 0.5f, 0.3f}, {0.35f, 0.6f, 0.25f}},
                          Pair{{0.5f, 0.5f, 0.5f}, {0.55f, 0.5f, 0.42f}},
                          Pair{{0.2f, 0.3f, 0.6f}, {0.3f, 0.3f, 0.55f}},
                          Pair{{0.7f, 0.6f, 0.5f}, {0.6f, 0.6f, 0.6f}}}) {
        const Qel::Color picked(Qel::ColorSpace::sRGBColorSpace(), k.from[0], k.from[1], k.from[2]);
        const Qel::Color target(Qel::ColorSpace::sRGBColorSpace(), k.to[0], k.to[1], k.to[2]);
        const Qel::Dictionary values = Qel::ConvertPalvexColorPickerParameter(picked, target);
        EXPECT_EQ(values.Count(), 6u);
        ImagePtr patch = uniformImage(41, 41, k.from[0], k.from[1], k.from[2]);
        Qel::Dictionary tree = palvexTree();
        // The patch has an odd size so that one pixel is its exact centre: 20.5 / 41 is 0.5, the
        // middle of pixel 20, which is the pixel read back below.
        Qel::Dictionary point = controlPoint("1", 20.5 / 41.0, 20.5 / 41.0, 0.3, {}, 50, 50);
        // The point was made without corrections of its own, so the converted values alone produce
        // the change.
        point.SetValueForKey("Corrections", Qel::Value(values));
        addPoints(tree, {point});
        const Rendered r = render(patch.get(), tree);
        double a[3], b[3];
        lab(r.at(20, 20), a);
        lab(k.to, b);
        // The straight-line distance in CIELAB, where 2 is a barely visible difference. An exact
        // match isn't demanded.
        EXPECT_LT(std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                            (a[2] - b[2]) * (a[2] - b[2])),
                  2.0)
            << k.from[0] << "," << k.from[1] << "," << k.from[2];
    }
}

// The accepted text is a header line followed by name=value lines. The result is a list with one
// element, whose "Info", "UI" and "Engine" dictionaries receive the plug-in name and version, the
// look's name and the parsed JSON settings.
TEST(Catalogue, OlderSettingsTextConvertsOnlyInItsOwnFormat) {
    Qel::Dictionary out;
    ASSERT_TRUE(Qel::KavSerializedParamToFwkParam(
        "QELSERIAL 1\npluginName=Palvex\nVersion=3.2\nname=My look\nEngine={\"PalvexBrightness\": "
        "20, \"PalvexActive\": true}\n",
        out));
    const Qel::ValueArray list = out.GetValueForKey("QelNonDestructiveData").AsValueArray();
    ASSERT_EQ(list.Count(), 1u);
    const Qel::Dictionary element = list.GetValueAtIndex(0).AsDictionary();
    EXPECT_EQ(element.GetValueForKey("Info").AsDictionary().GetValueForKey("pluginName").AsString(),
              "Palvex");
    EXPECT_EQ(element.GetValueForKey("Info").AsDictionary().GetValueForKey("Version").AsString(),
              "3.2");
    EXPECT_EQ(element.GetValueForKey("UI").AsDictionary().GetValueForKey("name").AsString(),
              "My look");
    EXPECT_EQ(
        element.GetValueForKey("Engine").AsDictionary().GetValueForKey("PalvexBrightness").AsInt(),
        20);
    EXPECT_TRUE(
        element.GetValueForKey("Engine").AsDictionary().GetValueForKey("PalvexActive").AsBool());

    // Each text breaks the format in its own way: nothing at all, settings without the header,
    // another format number, no name line, an array in place of the settings object, JSON that is
    // never closed, and a line without an equals sign.
    for (const char* text : {"", "{\"PalvexBrightness\": 20}",
                             "QELSERIAL 2\npluginName=a\nVersion=1\nname=b\nEngine={}",
                             "QELSERIAL 1\npluginName=a\nVersion=1\nEngine={}",
                             "QELSERIAL 1\npluginName=a\nVersion=1\nname=b\nEngine=[1, 2]",
                             "QELSERIAL 1\npluginName=a\nVersion=1\nname=b\nEngine={broken",
                             "QELSERIAL 1\nno equals sign here"}) {
        // A new dictionary for each text, so the last check shows that this refused call stored no
        // list.
        Qel::Dictionary none;
        EXPECT_FALSE(Qel::KavSerializedParamToFwkParam(text, none)) << text;
        EXPECT_FALSE(none.GetValueForKey("QelNonDestructiveData").IsValid()) << text;
    }
}

}  // namespace
