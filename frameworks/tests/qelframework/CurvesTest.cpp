/*
 * Checks the two conversions between normal and LAC coordinates and the curve that ComputeLAC
 * evaluates. ComputeLAC reads the x of each sample and writes its y in place. End points and
 * samples are in normal coordinates, while middle points are in LAC coordinates, so a point chosen
 * on the shown curve has to be converted before it is passed in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "qelframework/Curves.h"

namespace {

using Qel::PointF;

struct EndPoints {
    float gamma;
    PointF low, high;
};

// The sets cover both signs of gamma, ends moved inwards, a narrow output range and, in the last
// one, a falling curve whose low end is higher than its high end.
const std::vector<EndPoints> kEndPoints = {{0.0f, {0.0f, 0.0f}, {1.0f, 1.0f}},
                                           {0.5f, {0.1f, 0.05f}, {0.9f, 0.95f}},
                                           {-1.0f, {0.2f, 0.0f}, {0.7f, 1.0f}},
                                           {1.0f, {0.0f, 0.3f}, {1.0f, 0.6f}},
                                           {-0.3f, {0.05f, 0.9f}, {0.95f, 0.1f}}};

TEST(CurveCoordinates, AreInversesOfEachOther) {
    for (const EndPoints& e : kEndPoints) {
        // For the third set, 0.15 and 0.85 lie outside its ends at 0.2 and 0.7, so the round trip
        // also fails if a conversion clamps x.
        for (float x : {0.15f, 0.3f, 0.5f, 0.66f, 0.85f}) {
            for (float t : {0.1f, 0.4f, 0.75f}) {
                // A point inside the area spanned by the end points.
                const PointF p{x, e.low.second + t * (e.high.second - e.low.second)};
                const PointF q = Qel::NormCoordinatesToLACCoordinates(e.gamma, p, e.low, e.high);
                const PointF back = Qel::LACCoordinatesToNormCoordinates(e.gamma, q, e.low, e.high);
                EXPECT_NEAR(back.first, p.first, 1e-5) << e.gamma;
                EXPECT_NEAR(back.second, p.second, 1e-5) << e.gamma;
            }
        }
        // x between the end points maps into 0..1.
        EXPECT_NEAR(Qel::NormCoordinatesToLACCoordinates(e.gamma, e.low, e.low, e.high).first, 0.0f,
                    1e-6);
        EXPECT_NEAR(Qel::NormCoordinatesToLACCoordinates(e.gamma, e.high, e.low, e.high).first,
                    1.0f, 1e-6);
    }
}

std::vector<PointF> samples(int n) {
    std::vector<PointF> s;
    // Needs n of at least 2, as one sample would divide zero by zero. With n = 11, sample 5 sits
    // at 0.5.
    for (int i = 0; i < n; ++i) s.emplace_back(static_cast<float>(i) / (n - 1), 0.0f);
    return s;
}

TEST(ComputeLAC, NeutralCurveIsTheIdentityBetweenFlatEnds) {
    auto s = samples(101);
    Qel::ComputeLAC(0.0f, {0.2f, 0.1f}, {0.8f, 0.7f}, {}, s);
    for (const PointF& p : s) {
        // Beyond the ends the curve holds their values; between them it rises one for one, so x =
        // 0.5 gives 0.1 + 0.3 = 0.4.
        const float expected = p.first <= 0.2f   ? 0.1f
                               : p.first >= 0.8f ? 0.7f
                                                 : 0.1f + (p.first - 0.2f);
        EXPECT_NEAR(p.second, expected, 1e-5) << p.first;
    }
}

TEST(ComputeLAC, PassesThroughItsMiddlePointsWhereverTheyAreShown) {
    for (const EndPoints& e : kEndPoints) {
        const std::vector<PointF> shown = {{0.35f, 0.0f}, {0.6f, 0.0f}};
        std::vector<PointF> middle;
        for (PointF p : shown) {
            // Place each point at 30% / 80% of the way between the end values.
            const float t = p.first < 0.5f ? 0.3f : 0.8f;
            // Measured from the low end's value, so it works for a falling curve too: in the last
            // set 30% gives 0.9 - 0.3 * 0.8 = 0.66.
            p.second = e.low.second + t * (e.high.second - e.low.second);
            middle.push_back(Qel::NormCoordinatesToLACCoordinates(e.gamma, p, e.low, e.high));
        }
        for (const PointF& m : middle) {
            // Converted back because the curve is sampled at the x where the point is shown, not
            // at its LAC x.
            const PointF n = Qel::LACCoordinatesToNormCoordinates(e.gamma, m, e.low, e.high);
            std::vector<PointF> at = {{n.first, 0.0f}};
            Qel::ComputeLAC(e.gamma, e.low, e.high, middle, at);
            EXPECT_NEAR(at[0].second, n.second, 1e-4) << e.gamma;
        }
    }
}

TEST(ComputeLAC, UnsortedAndDuplicateMiddlePointsGiveAMonotoneCurve) {
    const std::vector<PointF> middle = {
        {0.7f, 0.9f}, {0.2f, 0.1f}, {0.7f, 0.8f}, {0.5f, 0.5f}, {1.5f, 0.2f}};
    auto s = samples(501);
    // The point at 1.5 lies beyond the curve's range and has a low value; if it took part, it
    // could pull the end of the curve down.
    Qel::ComputeLAC(0.0f, {0.0f, 0.0f}, {1.0f, 1.0f}, middle, s);
    // The small slack allows for float rounding between neighbouring samples.
    for (size_t i = 1; i < s.size(); ++i)
        EXPECT_GE(s[i].second, s[i - 1].second - 1e-6) << s[i].first;
    // The duplicate at u = 0.7 is merged to its mean.
    std::vector<PointF> at = {{0.7f, 0.0f}};
    Qel::ComputeLAC(0.0f, {0.0f, 0.0f}, {1.0f, 1.0f}, middle, at);
    EXPECT_NEAR(at[0].second, 0.85f, 1e-5);
    for (const PointF& p : s) {
        EXPECT_GE(p.second, 0.0f);
        EXPECT_LE(p.second, 1.0f);
    }
}

TEST(ComputeLAC, GammaBendsTheCurveAndKeepsTheEnds) {
    auto bright = samples(11), dark = samples(11);
    Qel::ComputeLAC(0.5f, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, bright);
    Qel::ComputeLAC(-0.5f, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, dark);
    // A positive gamma lifts the middle from 0.5 to about 0.707 and a negative one lowers it to
    // 0.25.
    EXPECT_NEAR(bright[5].second, std::pow(0.5, 0.5), 1e-5);
    EXPECT_NEAR(dark[5].second, std::pow(0.5, 2.0), 1e-5);
    // 0 and 1 stay fixed under any positive power, so gamma must leave the ends where they are.
    EXPECT_FLOAT_EQ(bright.front().second, 0.0f);
    EXPECT_FLOAT_EQ(dark.back().second, 1.0f);
}

}  // namespace
