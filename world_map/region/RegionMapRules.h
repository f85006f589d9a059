#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

// The paged region map's arithmetic, apart from any view: what each of the three pages shows, what a
// drag does to the zoom and the pictures, which page a release lands on, and the map behind a button.
class RegionMapRules {
public:
    static constexpr int32_t kPages = 3;
    static constexpr float kArrowSeconds = 0.2f;
    static constexpr float kPageSeconds = 0.35f;
    static constexpr float kDragFadeSeconds = 0.3f;
    // Beyond this drag distance (world units) the marker layers fade out, once per drag.
    static constexpr float kFadeOutDistance = 1.f;
    // A release beyond this distance (world units) turns the page.
    static constexpr float kTurnDistance = 3.f;

    using Alphas = std::array<float, kPages>;

    // The look a page change fades to.
    struct PageLook {
        float leftArrow = 0.f;
        float rightArrow = 0.f;
        float scale = 1.f;
        Alphas pictures{};
    };

    // What a drag sets at once. A picture without a value keeps its transparency; a value is already
    // held within 0-1, as the picture draws it.
    struct DragLook {
        std::optional<float> scale;
        std::array<std::optional<float>, kPages> pictures{};
        // The two pages whose marker layers fade out, for a drag far enough.
        std::optional<std::pair<int32_t, int32_t>> fadingLayers;
    };

    // The page's look; a page outside 0-2 is held to the nearest.
    static PageLook Look(int32_t page);
    // The drag by d (current x less start x) on the page, from the scale s0 and the transparencies alpha
    // at the touch's start.
    static DragLook Drag(int32_t page, float d, float s0, const Alphas& alpha);
    // The page after a release with the drag from startX to endX.
    static int32_t ReleasePage(int32_t page, float startX, float endX);
    // The map behind button `index` of the zone's page: zone × 100 + index + 101.
    static int32_t MapIdOf(int32_t stageLevel, int32_t index) { return stageLevel * 100 + index + 101; }
    static float Clamp01(float value);
};
