/*
 * Checks the integer rectangle and the small vectors on literal values. Four numbers given to a
 * Recti are x, y, width and height, while two vectors are its lowest and highest corners; the
 * cases mix both forms, so read them with care.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "container/GenRect.h"
#include "container/StdSet.h"

namespace kav::math {
namespace {

TEST(GenRectTest, IntersectionIsNotNormalised) {
    struct Case {
        Recti a;
        Recti b;
        Recti expected;
        bool empty;
    };
    // The result runs from the larger of the two lower corners to the smaller of the two upper
    // ones. For the first pair that is from (20, 20) to (10, 10), an inverted rectangle which
    // counts as empty. The last pair shares just the edge x = 4, so the width is 0.
    const Case cases[] = {
        {Recti(0, 0, 10, 10), Recti(20, 20, 5, 5), Recti(Vec2i(20, 20), Vec2i(10, 10)), true},
        {Recti(2, 2, 3, 3), Recti(0, 0, 10, 10), Recti(2, 2, 3, 3), false},
        {Recti(0, 0, 10, 10), Recti(5, -5, 10, 10), Recti(Vec2i(5, 0), Vec2i(10, 5)), false},
        {Recti(0, 0, 4, 4), Recti(4, 0, 4, 4), Recti(Vec2i(4, 0), Vec2i(4, 4)), true},
    };
    for (const Case& c : cases) {
        const Recti r = c.a & c.b;
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(r.empty(), c.empty);
        EXPECT_EQ(r == c.a, c.b.contains(c.a)) << "(a & b) == a exactly when b contains a";
    }
}

TEST(GenRectTest, MeasuresAndContainment) {
    const Recti r(1, 2, 3, 4);
    EXPECT_EQ(r.xmin(), 1);
    EXPECT_EQ(r.ymin(), 2);
    EXPECT_EQ(r.xmax(), 4);
    EXPECT_EQ(r.ymax(), 6);
    EXPECT_EQ(r.width(), 3);
    EXPECT_EQ(r.height(), 4);
    EXPECT_TRUE(r.contains(Recti(1, 2, 3, 4)));
    EXPECT_FALSE(r.contains(Recti(1, 2, 4, 4)));
    // One zero extent is enough to make a rectangle empty, whatever the other one is.
    EXPECT_TRUE(Recti(Vec2i(0, 5)).empty());
    EXPECT_FALSE(Recti(Vec2i(1, 1)).empty());
    const Recti inverted(Vec2i(5, 5), Vec2i(2, 3));
    EXPECT_EQ(inverted.width(), -3);
    EXPECT_EQ(inverted.height(), -2);
    EXPECT_TRUE(inverted.empty());
}

TEST(GenRectTest, OrderIsLexicographic) {
    // Neighbours differ first in a different coordinate: the upper x, then the lower y, then the
    // lower x. In the first pair the upper y falls from 9 to 0, which must not matter since 1 < 2
    // has decided already.
    const std::vector<Recti> sorted = {
        Recti(Vec2i(0, 0), Vec2i(1, 9)), Recti(Vec2i(0, 0), Vec2i(2, 0)),
        Recti(Vec2i(0, 1), Vec2i(0, 0)), Recti(Vec2i(1, 0), Vec2i(0, 0))};
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        EXPECT_TRUE(sorted[i] < sorted[i + 1]) << i;
        EXPECT_FALSE(sorted[i + 1] < sorted[i]) << i;
    }
}

TEST(GenVecTest, SetOfTileCoordinatesIteratesByXThenY) {
    const kav::container::StdSet<Vec2i> tiles{Vec2i(1, 0), Vec2i(0, 5), Vec2i(0, 1)};
    const std::vector<Vec2i> order(tiles.begin(), tiles.end());
    EXPECT_EQ(order, (std::vector<Vec2i>{Vec2i(0, 1), Vec2i(0, 5), Vec2i(1, 0)}));
}

TEST(GenVecTest, ComponentArithmetic) {
    EXPECT_EQ(Vec2i(5, 7) - Vec2i(2, 9), Vec2i(3, -2));
    EXPECT_EQ(Vec3i(1, 2, 3) + Vec3i(1, 1, 1), Vec3i(2, 3, 4));
    EXPECT_EQ(Vec3f(), Vec3f(0.f, 0.f, 0.f));
    Vec3i v(4, 5, 6);
    v[2] = 9;
    EXPECT_EQ(v.z, 9);
    EXPECT_TRUE(Vec3i(1, 2, 3) < Vec3i(1, 2, 4));
}

}  // namespace
}  // namespace kav::math
