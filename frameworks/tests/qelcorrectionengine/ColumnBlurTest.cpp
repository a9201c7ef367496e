#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "qelcorrectionengine/internal/Blur.h"
#include "qelcorrectionengine/internal/ColumnBlur.h"

namespace {

using namespace Qel::Engine::Internal;

// A plane of values that differ everywhere, rows `width` apart.
std::vector<float> planeOf(int32_t width, int32_t height) {
    std::vector<float> plane(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    uint32_t state = 12345;
    for (float& v : plane) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    return plane;
}

// The plane blurred by ColumnBlur after each row's blurRow: rows fed `batch` at a time, the
// columns run in parts of `part`, the results read as soon as they come out. With `first` and
// `count`, the column blur takes only those columns of each row blurred along, as a render whose
// apron starts at level column `first` does; the result then has `count` columns.
std::vector<float> streamed(const std::vector<float>& plane, int32_t width, int32_t height,
                            float sigma, int32_t batch, int32_t part, int32_t step = 1,
                            int32_t first = 0, int32_t count = -1) {
    if (count < 0) count = width;
    ColumnBlur blur(count, height, sigma, batch, batch, step, first);
    std::vector<float> line(static_cast<std::size_t>(width));
    std::vector<float> row(static_cast<std::size_t>(width));
    std::vector<float> result(static_cast<std::size_t>(count) * static_cast<std::size_t>(height),
                              -1.0f);
    int32_t filled = 0, read = 0;
    const auto takeResults = [&] {
        for (; read < blur.ready(); ++read)
            blur.readResult(read, 1, 0, count,
                            result.data() + static_cast<std::ptrdiff_t>(read) * count,
                            static_cast<std::size_t>(count));
    };
    while (read < height) {
        const int32_t end = std::min(height, filled + batch);
        for (; filled < end; ++filled) {
            std::copy(plane.begin() + static_cast<std::ptrdiff_t>(filled) * width,
                      plane.begin() + static_cast<std::ptrdiff_t>(filled + 1) * width, row.begin());
            blurRow(row.data(), width, sigma, line.data());
            blur.putRow(filled, row.data() + first);
        }
        // One step per batch fed; once every row is in, steps until all results are out.
        do {
            for (int32_t column = 0; column < blur.columns(); column += part)
                blur.run(filled, column, std::min(blur.columns(), column + part));
            blur.commit(filled);
            takeResults();
        } while (filled == height && blur.pending(filled));
        if (filled == height && read < height) {
            ADD_FAILURE() << "results stopped at row " << read << " of " << height;
            break;
        }
    }
    return result;
}

// The streamed blur is gaussianBlur itself, bit for bit: the same sums in the same order, whatever
// the batches, the column parts and the reach against the plane's height.
TEST(ColumnBlur, EqualsTheWholePlaneBlurBitForBit) {
    struct Case {
        int32_t width, height;
        float sigma;
        int32_t batch, part;
    };
    const Case cases[] = {
        {7, 1, 2.0f, 32, 256},   {7, 2, 2.0f, 1, 3},      {1, 50, 3.0f, 7, 1},
        {2, 31, 5.0f, 32, 1},    {9, 32, 5.0f, 32, 4},    {9, 33, 5.0f, 32, 256},
        {16, 64, 28.8f, 32, 5},  {16, 100, 28.8f, 7, 16}, {5, 300, 57.7f, 32, 2},
        {3, 20, 57.7f, 32, 256}, {11, 97, 0.3f, 32, 256}, {4, 40, 1.5f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << ", sigma " << c.sigma
                                          << ", batches of " << c.batch << ", parts of " << c.part);
        const std::vector<float> plane = planeOf(c.width, c.height);
        std::vector<float> expected = plane;
        gaussianBlur(expected.data(), c.width, c.height, c.sigma);
        const std::vector<float> result =
            streamed(plane, c.width, c.height, c.sigma, c.batch, c.part);
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(result[i], expected[i]) << "at row " << i / static_cast<std::size_t>(c.width);
    }
}

TEST(ColumnBlur, ResultsLagTheInputByTheReach) {
    const int32_t width = 4, height = 200;
    const float sigma = 10.0f;
    ColumnBlur blur(width, height, sigma, 32, 32, 1, 0);
    const int32_t reach = blur.reach();
    EXPECT_EQ(reach, blurReach(sigma));
    const std::vector<float> ones(width, 1.0f);
    for (int32_t y = 0; y < 96; ++y) blur.putRow(y, ones.data());
    for (int32_t step = 32; step <= 96; step += 32) {
        blur.run(step, 0, width);
        blur.commit(step);
    }
    EXPECT_EQ(blur.ready(), 96 - reach);
    EXPECT_FALSE(blur.pending(96));
}

// A wide blur runs down every step-th column and the last only, and fills those between by a
// straight line: the blurred columns stay bit for bit gaussianBlur's, and the others within
// 1/2000 of it, on noise (the hardest plane for the line) as on a hard edge, whatever the width
// leaves for the last span.
TEST(ColumnBlur, AWideBlurInterpolatesBetweenStepsWithinAnEighthOfALevel) {
    struct Case {
        int32_t width, height;
        float sigma;
    };
    const Case cases[] = {{700, 40, 57.7f}, {1001, 12, 120.0f}, {903, 30, 262.0f}, {2, 9, 262.0f}};
    for (const Case& c : cases) {
        const int32_t step = columnStep(c.sigma);
        SCOPED_TRACE(::testing::Message()
                     << c.width << " x " << c.height << ", sigma " << c.sigma << ", step " << step);
        ASSERT_GT(step, 2);
        std::vector<float> edge(static_cast<std::size_t>(c.width) * c.height);
        for (std::size_t i = 0; i < edge.size(); ++i)
            edge[i] = static_cast<int32_t>(i % static_cast<std::size_t>(c.width)) < c.width / 3
                          ? 1.0f
                          : 0.0f;
        for (const std::vector<float>& plane : {planeOf(c.width, c.height), edge}) {
            std::vector<float> expected = plane;
            gaussianBlur(expected.data(), c.width, c.height, c.sigma);
            const std::vector<float> result =
                streamed(plane, c.width, c.height, c.sigma, 8, 5, step);
            for (int32_t y = 0; y < c.height; ++y) {
                for (int32_t x = 0; x < c.width; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
                    if (x % step == 0 || x == c.width - 1)
                        ASSERT_EQ(result[i], expected[i]) << "at " << x << ", " << y;
                    else
                        ASSERT_NEAR(result[i], expected[i], 1.0f / 2000) << "at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(ColumnBlur, StepsGrowWithTheBlurAndNarrowBlursKeepEveryColumn) {
    EXPECT_EQ(columnStep(0.3f), 1);
    EXPECT_EQ(columnStep(28.8f), 1);  // a 24-megapixel photograph's structure
    EXPECT_LT(ColumnBlur::bytesFor(65500, 1600, 262.0f, 6, 6, columnStep(262.0f), 0),
              ColumnBlur::bytesFor(65500, 1600, 262.0f, 6, 6, 1, 0) / 15);
}

// Renders of one level whose aprons start at different columns (a preview's viewport, the saved
// file) blur the same columns of the level and fill the same ones between them: each part equals
// the whole plane's blur bit for bit, wherever it starts against the step, up to its last column.
TEST(ColumnBlur, EveryPartOfALevelBlursAndFillsTheSameColumns) {
    const int32_t width = 1200, height = 24;
    const float sigma = 120.0f;
    const int32_t step = columnStep(sigma);
    ASSERT_GT(step, 2);
    const std::vector<float> plane = planeOf(width, height);
    const std::vector<float> whole = streamed(plane, width, height, sigma, 8, 5, step);
    struct Part {
        int32_t first, count;
    };
    // Starting on a step, one column past one, one before the next; ending on the plane's last
    // column, whatever it is against the step.
    const Part parts[] = {{step, 300}, {step + 1, 301}, {2 * step - 1, 500}, {613, width - 613}};
    for (const Part& p : parts) {
        SCOPED_TRACE(::testing::Message()
                     << "columns " << p.first << " to " << p.first + p.count << ", step " << step);
        const std::vector<float> part =
            streamed(plane, width, height, sigma, 8, 5, step, p.first, p.count);
        // Before the part's first column on a step and after its last, a render keeps no output
        // (its apron is wider than a step), but where the part ends with the plane.
        const int32_t from = (step - p.first % step) % step;
        const int32_t to = p.first + p.count == width ? p.count : p.count - step;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = from; x < to; ++x)
                ASSERT_EQ(part[static_cast<std::size_t>(y) * p.count + x],
                          whole[static_cast<std::size_t>(y) * width + p.first + x])
                    << "at " << p.first + x << ", " << y;
    }
}

}  // namespace
