/*
 * Checks the region map's paging rules as plain calculations, without a scene. Distances are in
 * world units, and a negative one moves towards the next page. An empty optional in a drag's
 * result means that the value is to be left as it is, which differs from setting it to 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

#include "world_map/region/RegionMapRules.h"

namespace campz::test {
namespace {

using R = RegionMapRules;
using Pictures = std::array<std::optional<float>, R::kPages>;
using Layers = std::optional<std::pair<int32_t, int32_t>>;

TEST(RegionMapRulesTest, EachPageHasItsArrowsScaleAndPicture) {
    struct Case {
        int32_t page;
        R::PageLook look;
    };
    for (const Case& c :
         {Case{0, {0.f, 1.f, 5.1f, {1.f, 0.f, 0.f}}}, Case{1, {1.f, 1.f, 2.4f, {0.f, 1.f, 0.f}}},
          Case{2, {1.f, 0.f, 1.f, {0.f, 0.f, 1.f}}}}) {
        const R::PageLook look = R::Look(c.page);
        EXPECT_EQ(look.leftArrow, c.look.leftArrow) << c.page;
        EXPECT_EQ(look.rightArrow, c.look.rightArrow) << c.page;
        EXPECT_EQ(look.scale, c.look.scale) << c.page;
        EXPECT_EQ(look.pictures, c.look.pictures) << c.page;
    }
}

TEST(RegionMapRulesTest, ADragZoomsAndFadesByPageAndDirectionWithTheUnevenTerms) {
    struct Case {
        int32_t page;
        float d;
        float s0;
        // The alphas handed in enter the result. On page 0 with d = -8, picture 0 goes from 0.9 to
        // 2 * (0.9 - 0.8) = 0.2, and picture 1 from 0.1 to 0.8 - 0.1 = 0.7. Results are held
        // within 0-1.
        R::Alphas alpha;
        std::optional<float> scale;
        Pictures pictures;
        // The two layers that take part in the fade, lower page first. It is empty for short drags
        // and for drags past either end.
        Layers layers;
    };
    // The zoom depends on which two pages the drag lies between: d/5 between pages 0 and 1, d/10
    // between pages 1 and 2. On page 1, d = 3 gives 2.4 + 0.6 = 3, whereas d = -3 gives 2.4 - 0.3
    // = 2.1.
    const Case cases[] = {
        // Page 0 towards the next page: zoom out by d/5, picture 0 at twice its term, picture 1 negated.
        {0, -2.f, 5.1f, {1.f, 0.f, 0.f}, 4.7f, {1.f, 0.2f, std::nullopt}, std::pair{0, 1}},
        {0, -8.f, 5.1f, {0.9f, 0.1f, 0.f}, 3.5f, {0.2f, 0.7f, std::nullopt}, std::pair{0, 1}},
        // Within the fade distance the layers stay.
        {0, -1.f, 5.1f, {1.f, 0.f, 0.f}, 4.9f, {1.f, 0.1f, std::nullopt}, std::nullopt},
        // Page 0 backwards: no zoom and no layer fade, the terms held within 0-1.
        {0, 4.f, 5.1f, {0.2f, 0.f, 0.f}, std::nullopt, {1.f, 0.f, std::nullopt}, std::nullopt},
        {1, -3.f, 2.4f, {0.f, 1.f, 0.f}, 2.1f, {std::nullopt, 1.f, 0.3f}, std::pair{1, 2}},
        {1, -6.f, 2.4f, {0.f, 0.8f, 0.f}, 1.8f, {std::nullopt, 0.4f, 0.6f}, std::pair{1, 2}},
        {1, 3.f, 2.4f, {0.f, 1.f, 0.f}, 3.f, {0.6f, 0.7f, std::nullopt}, std::pair{0, 1}},
        {1, 0.5f, 2.4f, {0.f, 1.f, 0.f}, 2.5f, {0.1f, 0.95f, std::nullopt}, std::nullopt},
        {2, -5.f, 1.f, {0.f, 0.f, 1.f}, std::nullopt, {}, std::nullopt},
        {2, 4.f, 1.f, {0.f, 0.f, 1.f}, 1.4f, {std::nullopt, 0.8f, 0.6f}, std::pair{1, 2}},
        {2, 4.f, 1.f, {0.f, 0.2f, 1.f}, 1.4f, {std::nullopt, 1.f, 0.6f}, std::pair{1, 2}},
        // No movement changes nothing.
        {1, 0.f, 2.4f, {0.f, 1.f, 0.f}, std::nullopt, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", d " << c.d);
        const R::DragLook look = R::Drag(c.page, c.d, c.s0, c.alpha);
        // Presence is asserted first, since reading an empty optional below would be undefined.
        ASSERT_EQ(look.scale.has_value(), c.scale.has_value());
        if (c.scale) {
            EXPECT_NEAR(*look.scale, *c.scale, 1e-5f);
        }
        for (std::size_t k = 0; k < c.pictures.size(); ++k) {
            ASSERT_EQ(look.pictures[k].has_value(), c.pictures[k].has_value()) << "picture " << k;
            if (c.pictures[k]) {
                EXPECT_NEAR(*look.pictures[k], *c.pictures[k], 1e-5f) << "picture " << k;
            }
        }
        EXPECT_EQ(look.fadingLayers, c.layers);
    }
}

TEST(RegionMapRulesTest, AReleaseTurnsThePageOnlyBeyondThreeUnitsAndNotPastTheEnds) {
    struct Case {
        int32_t page;
        float startX;
        float endX;
        int32_t after;
    };
    // The distance is endX - startX and must exceed 3. From 1 to -2 is exactly -3 and stays;
    // ending at -2.001 turns the page.
    for (const Case& c :
         {Case{0, 1.f, -2.f, 0}, Case{0, 1.f, -2.001f, 1}, Case{1, 0.f, -3.5f, 2}, Case{2, 0.f, -9.f, 2},
          Case{0, 0.f, 9.f, 0}, Case{1, -1.f, 2.f, 1}, Case{1, -1.f, 2.01f, 0}, Case{2, 0.f, 4.f, 1}}) {
        EXPECT_EQ(R::ReleasePage(c.page, c.startX, c.endX), c.after)
            << "page " << c.page << " from " << c.startX << " to " << c.endX;
    }
}

// Zone and button both count from 0 while the ids count from 1: zone 1, button 2 is 200 + 3 = 203.
TEST(RegionMapRulesTest, ButtonsCountFromTheZonesFirstMap) {
    EXPECT_EQ(R::MapIdOf(0, 0), 101);
    EXPECT_EQ(R::MapIdOf(1, 2), 203);
    EXPECT_EQ(R::MapIdOf(2, 0), 301);
    EXPECT_EQ(R::MapIdOf(2, 5), 306);
}

}  // namespace
}  // namespace campz::test
