/*
 * Answers the paged map's questions from plain numbers and keeps no state between calls. Look
 * reads a fixed table, and Drag works from the values at the touch's start rather than from the
 * last frame, so one distance gives one look whatever path the finger took. ReleasePage then moves
 * by at most one page.
 */
#include "world_map/region/RegionMapRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::array<RegionMapRules::PageLook, RegionMapRules::kPages> kLooks = {{
    {0.f, 1.f, 5.1f, {1.f, 0.f, 0.f}},
    {1.f, 1.f, 2.4f, {0.f, 1.f, 0.f}},
    {1.f, 0.f, 1.f, {0.f, 0.f, 1.f}},
}};

// Keeps the table index in range: -1 reads page 0 and 7 reads page 2.
int32_t Held(int32_t page) {
    return std::clamp(page, 0, RegionMapRules::kPages - 1);
}

}  // namespace

float RegionMapRules::Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

RegionMapRules::PageLook RegionMapRules::Look(int32_t page) {
    return kLooks[static_cast<std::size_t>(Held(page))];
}

RegionMapRules::DragLook RegionMapRules::Drag(int32_t page, float d, float s0, const Alphas& alpha) {
    DragLook look;
    const float step = d / 10.f;
    // The picture being left grows at twice the rate; the one coming in follows one of two forms, as
    // each direction of each page has it.
    const auto set = [&look](int32_t picture, float value) {
        look.pictures[static_cast<std::size_t>(picture)] = Clamp01(value);
    };
    const bool far = std::fabs(d) > kFadeOutDistance;
    if (d < 0.f) {
        if (page == 0) {
            // From Look(0) with d = -6 the scale is 5.1 - 1.2 = 3.9, picture 0 gets 2 × (1 - 0.6)
            // = 0.8 and picture 1 gets -(0 - 0.6) = 0.6.
            look.scale = s0 + d / 5.f;
            set(0, 2.f * (alpha[0] + step));
            set(1, -(alpha[1] + step));
            if (far) {
                look.fadingLayers = std::pair{0, 1};
            }
        } else if (page == 1) {
            look.scale = s0 + d / 10.f;
            set(1, 2.f * (alpha[1] + step));
            set(2, -(alpha[2] + step));
            if (far) {
                look.fadingLayers = std::pair{1, 2};
            }
        }
    } else if (d > 0.f) {
        // There is no page before this one, so the scale gets no value; from Look(0) the pictures
        // clamp to 1 and 0 and nothing moves.
        if (page == 0) {
            set(0, 2.f * (alpha[0] + step));
            set(1, -(alpha[1] + step));
        } else if (page == 1) {
            look.scale = s0 + d / 5.f;
            set(0, 2.f * (alpha[0] + step));
            set(1, alpha[1] - step);
            if (far) {
                look.fadingLayers = std::pair{0, 1};
            }
        } else if (page == 2) {
            look.scale = s0 + d / 10.f;
            set(1, 2.f * (alpha[1] + step));
            set(2, alpha[2] - step);
            if (far) {
                look.fadingLayers = std::pair{1, 2};
            }
        }
    }
    return look;
}

int32_t RegionMapRules::ReleasePage(int32_t page, float startX, float endX) {
    // Exactly 3 still stays. From 2 to -1.5 is 3.5, which leads from page 0 to page 1; page 2 has
    // no next page and stays.
    if (std::fabs(endX - startX) <= kTurnDistance) {
        return page;
    }
    if (startX > endX) {
        return page == 0 || page == 1 ? page + 1 : page;
    }
    return page == 1 || page == 2 ? page - 1 : page;
}
