/*
 * Adds the stage results to the two hooks of the base banner: marks and stars before the title
 * moves, the information panel after it arrives. Marks show which conditions were met, while stars
 * show only how many.
 */
#include "battle/popups/PopupVictoryStage.h"

#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "game_state/data/MgrData.h"

int32_t PopupVictoryStage::Stars(float seconds, int32_t headHits) {
    // The clear itself is worth one star and both limits are inclusive: 150 s with 49 hits gives 1
    // + 1 + 0 = 2.
    return 1 + (seconds <= kStarSeconds ? 1 : 0) + (headHits >= kStarHeadHits ? 1 : 0);
}

void PopupVictoryStage::Mark(std::size_t index) {
    if (platform::GameObject* check = objCheckBoxs[index].get()) {
        check->SetActive(true);
    }
    if (platform::Text* text = textInfos[index].get()) {
        text->color(platform::Color::white());
    }
}

void PopupVictoryStage::BeforeTitle() {
    const CtrGame* game = CtrGame::Instance();
    const CountDown* timer = game != nullptr ? game->timer.get() : nullptr;
    // With no game or timer the time stays 0, which meets the time condition.
    const float seconds = timer != nullptr ? timer->GetTotalTime() : 0.f;
    const int32_t headHits = MgrData::Instance()->stageMode_VeelkrastCount();
    Mark(0);
    if (seconds <= kStarSeconds) {
        Mark(1);
    }
    if (headHits >= kStarHeadHits) {
        Mark(2);
    }
    const int32_t stars = Stars(seconds, headHits);
    // Stars light from index 0 without gaps: 200 s with 50 hits marks conditions 0 and 2 but
    // lights stars 0 and 1.
    for (int32_t i = 0; i < stars; ++i) {
        if (platform::GameObject* star = objStars[static_cast<std::size_t>(i)].get()) {
            star->SetActive(true);
        }
    }
}

void PopupVictoryStage::AfterTitle() {
    if (platform::GameObject* info = objInfo.get()) {
        info->SetActive(true);
    }
}
