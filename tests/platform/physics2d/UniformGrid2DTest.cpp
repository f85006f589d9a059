/*
 * Checks UniformGrid2D against a plain comparison of every pair, over random layouts with some
 * extreme boxes mixed in, and then on a small row worked out by hand. The grid is built from a
 * list of boxes and then asked, by index, for the later boxes that overlap the given one. Both
 * sides must agree on content and on ascending order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/physics2d/UniformGrid2D.h"
#include "platform/random/RandomSource.h"

namespace {

using platform::Aabb2D;
using platform::UniformGrid2D;
using platform::Vector2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// What a comparison of every pair gives.
std::vector<std::uint32_t> EveryOverlapAfter(const std::vector<Aabb2D>& boxes, std::uint32_t index) {
    std::vector<std::uint32_t> found;
    // Starting at index + 1 lists a pair under its lower index alone and leaves out the box
    // itself.
    for (std::uint32_t other = index + 1; other < boxes.size(); ++other) {
        if (boxes[index].Overlaps(boxes[other])) {
            found.push_back(other);
        }
    }
    return found;
}

void ExpectSameAsEveryPair(const std::vector<Aabb2D>& boxes, const std::string& layout) {
    UniformGrid2D grid;
    grid.Build(boxes);
    std::size_t overlaps = 0;
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        const auto found = grid.OverlapsAfter(i);
        const std::vector<std::uint32_t> expected = EveryOverlapAfter(boxes, i);
        // A failed ASSERT leaves this function but not the test, so the remaining layouts are
        // still tried.
        ASSERT_EQ(std::vector<std::uint32_t>(found.begin(), found.end()), expected)
            << layout << ", box " << i;
        overlaps += expected.size();
    }
    // Without overlaps, a grid that finds nothing would pass as well.
    EXPECT_GT(overlaps, 0u) << layout << " should form some overlaps";
}

Aabb2D Box(Vector2 center, Vector2 size) {
    // FromCenter takes half the size, measured from the centre to the sides.
    return Aabb2D::FromCenter(center, size * 0.5f);
}

struct Layout {
    const char* name;
    // A plain function pointer, so the layouts' lambdas must not capture anything.
    Vector2 (*place)(platform::RandomSource& random, int i);
    float minSize;
    float maxSize;
};

TEST(UniformGrid2D, FindsTheSameOverlapsAsComparingEveryPair) {
    const std::vector<Layout> layouts = {
        {"strung out along x",
         [](platform::RandomSource& r, int i) {
             return Vector2{0.4f * static_cast<float>(i), r.RangeFloat(-3.f, 3.f)};
         },
         0.2f, 1.2f},
        {"one column",
         [](platform::RandomSource& r, int i) {
             return Vector2{r.RangeFloat(-0.5f, 0.5f), 0.4f * static_cast<float>(i)};
         },
         0.2f, 1.2f},
        {"a crowd on one spot",
         [](platform::RandomSource& r, int) {
             return Vector2{r.RangeFloat(-1.f, 1.f), r.RangeFloat(-1.f, 1.f)};
         },
         0.1f, 0.5f},
        {"far from the origin, negative side",
         [](platform::RandomSource& r, int) {
             return Vector2{r.RangeFloat(-1e6f, -1e6f + 40.f), r.RangeFloat(-20.f, 20.f)};
         },
         0.5f, 3.f},
        {"beyond the range of cell numbers",
         [](platform::RandomSource& r, int) {
             // Neighbouring floats near 1e12 are 65536 apart, so these small boxes shrink to
             // points on a coarse raster. With about 61 steps along each axis, some of the 300
             // land on the same point and overlap.
             return Vector2{r.RangeFloat(1e12f, 1e12f + 4e6f), r.RangeFloat(-1e12f - 4e6f, -1e12f)};
         },
         0.5f, 3.f},
        {"points to map-sized boxes",
         [](platform::RandomSource& r, int) {
             return Vector2{r.RangeFloat(-50.f, 50.f), r.RangeFloat(-50.f, 50.f)};
         },
         0.f, 2.f},
    };
    for (const Layout& layout : layouts) {
        // The same seed for each layout makes a failure repeatable.
        platform::RandomSource random(7);
        std::vector<Aabb2D> boxes;
        for (int i = 0; i < 300; ++i) {
            const float size = random.RangeFloat(layout.minSize, layout.maxSize);
            boxes.push_back(
                Box(layout.place(random, i), {size, random.RangeFloat(layout.minSize, layout.maxSize)}));
        }
        // A few boxes far bigger than the rest, and ones that are not finite.
        boxes[17] = Box({0.f, 0.f}, {200.f, 3.f});
        boxes[150] = Box({10.f, 10.f}, {60.f, 60.f});
        // Comparisons with NaN are false, so the expected result is whatever Overlaps makes of
        // that; the grid has to match it.
        boxes[151] = Aabb2D{{kNaN, 0.f}, {1.f, 1.f}};
        boxes[152] = Aabb2D{{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};
        // A box without area at (5, 5). It lies inside box 150, which spans -20 to 40, so it still
        // has an overlap to find.
        boxes[153] = Aabb2D{{5.f, 5.f}, {5.f, 5.f}};
        ExpectSameAsEveryPair(boxes, layout.name);
    }
}

TEST(UniformGrid2D, EdgesTouchingOnACellBorderOverlapAndEachPairIsGivenOnce) {
    // Unit boxes side by side: every neighbour touches on the border between two cells.
    std::vector<Aabb2D> boxes;
    for (int i = 0; i < 6; ++i) {
        boxes.push_back(Aabb2D{{static_cast<float>(i), 0.f}, {static_cast<float>(i + 1), 1.f}});
    }
    // One over all of them, covering many cells.
    boxes.push_back(Aabb2D{{0.f, 0.f}, {6.f, 1.f}});
    UniformGrid2D grid;
    grid.Build(boxes);
    // The wide box does not stretch the cells: a mean of the widths would be 12 / 7, about 1.71.
    EXPECT_FLOAT_EQ(grid.cellSize(), 1.f);
    const auto first = grid.OverlapsAfter(0);
    // Box 0 touches box 1 at x = 1. Box 6 meets it in more than one cell but must be listed once.
    EXPECT_EQ(std::vector<std::uint32_t>(first.begin(), first.end()), (std::vector<std::uint32_t>{1, 6}));
    const auto third = grid.OverlapsAfter(2);
    // Box 1 touches box 2 as well, but that pair belongs to the list of box 1.
    EXPECT_EQ(std::vector<std::uint32_t>(third.begin(), third.end()), (std::vector<std::uint32_t>{3, 6}));
    EXPECT_TRUE(grid.OverlapsAfter(6).empty());
    EXPECT_TRUE(grid.OverlapsAfter(7).empty()) << "past the end";

    // Building again with no boxes has to clear the earlier result, so index 0 is now past the end
    // too.
    grid.Build({});
    EXPECT_TRUE(grid.OverlapsAfter(0).empty());
}

}  // namespace
