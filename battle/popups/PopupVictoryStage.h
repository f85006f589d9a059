#pragma once

#include <array>
#include <cstdint>

#include "battle/popups/PopupVictory.h"

// The victory banner of a stage battle: the banner of a search battle, with the stage's marks and stars
// set first (the clear, a clear within 150 s, 50 head hits) and the stage's information shown at the end.
class PopupVictoryStage : public PopupVictory {
public:
    static constexpr float kStarSeconds = 150.f;
    static constexpr int32_t kStarHeadHits = 50;

    // The stars of a clear in that many seconds with that many head hits: 1 to 3.
    static int32_t Stars(float seconds, int32_t headHits);

    platform::Ref<platform::GameObject> objInfo;
    // Index 0 the clear, 1 the time, 2 the head hits.
    std::array<platform::Ref<platform::GameObject>, 3> objStars;
    std::array<platform::Ref<platform::GameObject>, 3> objCheckBoxs;
    std::array<platform::Ref<platform::Text>, 3> textInfos;

protected:
    void BeforeTitle() override;
    void AfterTitle() override;

private:
    void Mark(std::size_t index);
};
