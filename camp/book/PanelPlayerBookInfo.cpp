/*
 * Draws the collection milestone bar and pays its claims. SetData is the only drawing path: it
 * runs at each showing and on both sides of a claim, and it leaves playerCount and
 * playerTotalCount for ClickReward to compare.
 */
#include "camp/book/PanelPlayerBookInfo.h"

#include <string>

#include "camp/book/BookBadge.h"
#include "camp/manage/PanelText.h"
#include "camp/rules/BookRules.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/text/NumberText.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

void PanelPlayerBookInfo::Awake() {
    PanelText::Write(textPlayerTotalCount, std::to_string(BookRules::kBookSurvivors));
}

void PanelPlayerBookInfo::OnEnable() {
    SetData();
}

void PanelPlayerBookInfo::SetData() {
    playerCount = World::Instance()->GetPlayerCount_BookList();
    PanelText::Write(textPlayerCount, std::to_string(playerCount));
    // The target follows from the number of milestones already claimed, so raising that number is
    // what moves the bar on.
    playerTotalCount = BookRules::MilestoneTarget(MgrData::Instance()->stateBookReward_PlayerCount);
    if (platform::LocalizedText* label = paramRewardPlayerCount.get()) {
        label->SetParameterValue("count", std::to_string(playerTotalCount));
    }
    const bool reached = playerCount >= playerTotalCount;
    ScreenLayout::Show(objReward_Active, reached);
    ScreenLayout::Show(objReward_Deactive, !reached);
    const float rate = BookRules::MilestoneRate(playerCount);
    if (platform::Slider* slider = sliderPlayerCount.get()) {
        slider->value(rate);
    }
    // A rate of 0.25 is written as 25.0, while the slider takes the 0.25 itself.
    PanelText::Write(textRate,
                     platform::NumberText::Format(rate * 100.f, platform::NumberText::Pattern::Fixed1));
    const int32_t lit = BookRules::ActiveMarkers(rate);
    for (std::size_t marker = 0; marker < textPercents.size(); ++marker) {
        if (platform::Text* text = textPercents[marker].get()) {
            // With three lit, markers 0, 1 and 2 get the active colour. An empty reference still
            // takes up its position.
            text->color(static_cast<int32_t>(marker) < lit ? colorActive : colorDeactive);
        }
    }
}

void PanelPlayerBookInfo::ClickReward() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    // Counted again: a survivor may have left since the bar was drawn.
    SetData();
    if (playerCount < playerTotalCount) {
        return;
    }
    MgrData& data = *MgrData::Instance();
    // The claim is counted and saved before the bullets are added, so an interruption between the
    // two saves cannot leave bullets paid for an unrecorded claim.
    ++data.stateBookReward_PlayerCount;
    data.SaveData_Book();
    World& world = *World::Instance();
    world.CountBullet(world.CountBullet() + BookRules::kMilestoneBullets);
    world.SaveData();
    GameManager::Instance()->MiddleToastWithVaule(kClaimTerm, std::to_string(BookRules::kMilestoneBullets),
                                                  false);
    // Moves on to the next target. With 25 held and nothing claimed, two presses pay, for 10 and
    // for 20, and the third stops at 30.
    SetData();
    BookBadge::Check();
}

}  // namespace camp
