#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/ImageData.h"
#include "imaging/ImageDataOps.h"
#include "support/AssertionCapture.h"

namespace kav::imaging {
namespace {

using Rect = kav::math::GenRect<int>;
using Vec = kav::math::GenVec<int, 2>;
using Gray = GenImageData<unsigned char, 1>;

// A width × height one-channel buffer whose pixel (x, y) is first + y * width + x.
Gray::Ref numbered(int width, int height, int first) {
    Gray::Ref view(new Gray(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            view->pixel(x, y)[0] = static_cast<unsigned char>(first + y * width + x);
        }
    }
    return view;
}

std::vector<int> pixelsOf(const Gray::Ref& view) {
    std::vector<int> out;
    for (int y = 0; y < view->height(); ++y) {
        for (int x = 0; x < view->width(); ++x) {
            out.push_back(view->pixel(x, y)[0]);
        }
    }
    return out;
}

// The source rows (a b) and (c d) with a = 1, b = 2, c = 3, d = 4.
TEST(CopyFlipped, ModesOnATwoByTwoBuffer) {
    const struct {
        CopyFlippedMode mode;
        std::vector<int> expected;
    } cases[] = {
        {CopyPlain, {1, 2, 3, 4}},
        {CopyMirrorRows, {2, 1, 4, 3}},
        {CopyBottomUp, {3, 4, 1, 2}},
        {CopyMirrorBottomUp, {4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        Gray::Ref target(new Gray(2, 2));
        copyFlipped<unsigned char, 1>(target, numbered(2, 2, 1), Rect(Vec(0, 0), Vec(2, 2)),
                                      Vec(0, 0), c.mode);
        EXPECT_EQ(pixelsOf(target), c.expected) << "mode " << c.mode;
    }
}

TEST(CopyFlipped, MirroredPixelsKeepTheirChannelOrder) {
    using Rgb = GenImageData<unsigned char, 3>;
    Rgb::Ref source(new Rgb(3, 1));
    for (int i = 0; i < 9; ++i) {
        source->line(0)[i] = static_cast<unsigned char>(i + 1);
    }
    Rgb::Ref target(new Rgb(3, 1));
    copyFlipped<unsigned char, 3>(target, source, Rect(Vec(0, 0), Vec(3, 1)), Vec(0, 0),
                                  CopyMirrorRows);
    const std::vector<int> row(target->line(0), target->line(0) + 9);
    EXPECT_EQ(row, (std::vector<int>{7, 8, 9, 4, 5, 6, 1, 2, 3}));
}

TEST(CopyFlipped, AnInnerRectangleLandsAtTheOffset) {
    auto target = numbered(4, 3, 100);
    copyFlipped<unsigned char, 1>(target, numbered(4, 3, 0), Rect(Vec(1, 0), Vec(3, 2)), Vec(2, 1),
                                  CopyMirrorBottomUp);
    // Source rows 1 and 0 (bottom-up) of columns 2 and 1 (mirrored).
    EXPECT_EQ(pixelsOf(target),
              (std::vector<int>{100, 101, 102, 103, 104, 105, 6, 5, 108, 109, 2, 1}));
}

TEST(CopyFlipped, AnEmptyRectangleCopiesAndReportsNothing) {
    auto target = numbered(2, 2, 50);
    copyFlipped<unsigned char, 1>(target, numbered(2, 2, 0), Rect(Vec(1, -4), Vec(1, 9)),
                                  Vec(-7, 30), CopyMirrorRows);
    copyFlipped<unsigned char, 1>(target, numbered(2, 2, 0), Rect(Vec(0, 2), Vec(2, 1)), Vec(0, 0),
                                  CopyPlain);
    EXPECT_EQ(pixelsOf(target), (std::vector<int>{50, 51, 52, 53}));
}

// Where the full copy puts source pixel (x, y) of srcrect, computed pixel by
// pixel, leaving out what falls outside either buffer.
std::vector<int> expectedCopy(const Gray::Ref& target, const Gray::Ref& source, const Rect& rect,
                              Vec dst, CopyFlippedMode mode) {
    std::vector<int> out = pixelsOf(target);
    for (int j = 0; j < rect.height(); ++j) {
        const int sy = (mode & CopyBottomUp) ? rect.ymax() - 1 - j : rect.ymin() + j;
        for (int k = 0; k < rect.width(); ++k) {
            const int sx = (mode & CopyMirrorRows) ? rect.xmax() - 1 - k : rect.xmin() + k;
            const int tx = dst.x + k;
            const int ty = dst.y + j;
            if (sx < 0 || sy < 0 || sx >= source->width() || sy >= source->height() || tx < 0 ||
                ty < 0 || tx >= target->width() || ty >= target->height()) {
                continue;
            }
            out[static_cast<size_t>(ty * target->width() + tx)] = source->pixel(sx, sy)[0];
        }
    }
    return out;
}

// Rectangles and offsets that reach outside a buffer are reported and the
// copy is clipped to both buffers; AddressSanitizer watches every access.
TEST(CopyFlipped, OutOfRangeCopiesAreClippedInEveryMode) {
    const struct {
        Rect rect;
        Vec dst;
    } cases[] = {
        {Rect(Vec(3, 2), Vec(9, 8)), Vec(0, 0)},      // beyond the source's right and bottom
        {Rect(Vec(-2, -3), Vec(3, 2)), Vec(1, 1)},    // negative source corner
        {Rect(Vec(0, 0), Vec(5, 4)), Vec(-2, -1)},    // target offset left of and above
        {Rect(Vec(0, 0), Vec(5, 4)), Vec(3, 2)},      // beyond the target's right and bottom
        {Rect(Vec(-4, -4), Vec(12, 9)), Vec(-3, 2)},  // larger than both on every side
        {Rect(Vec(0, 0), Vec(2, 2)), Vec(6, 0)},      // entirely right of the target
    };
    for (CopyFlippedMode mode : {CopyPlain, CopyMirrorRows, CopyBottomUp, CopyMirrorBottomUp}) {
        for (const auto& c : cases) {
            const auto source = numbered(5, 4, 0);
            auto target = numbered(6, 5, 100);
            const std::vector<int> expected = expectedCopy(target, source, c.rect, c.dst, mode);
            {
                kav::test::ExpectAssertion reported("ImageDataOps.h");
                copyFlipped<unsigned char, 1>(target, source, c.rect, c.dst, mode);
            }
            EXPECT_EQ(pixelsOf(target), expected)
                << "mode " << mode << ", rect (" << c.rect.xmin() << "," << c.rect.ymin() << ")-("
                << c.rect.xmax() << "," << c.rect.ymax() << ") at " << c.dst.x << "," << c.dst.y;
        }
    }
}

}  // namespace
}  // namespace kav::imaging
