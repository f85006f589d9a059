/*
 * Plays the defeat screen from fade-in to removal. Awake blanks two groups, then Start fades the
 * groups in, reads the cause from the World counters and works out the parts offered. ClickMax and
 * ClickRestart are the two ways out; both meet in Recover, which resets and saves the world, and
 * in Remove. They share acted_, so whichever succeeds first shuts out the other.
 */
#include "camp/buildings/PanelDefeat.h"

#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/Object.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {
namespace {

void Transparent(const platform::Ref<platform::CanvasGroup>& group) {
    if (platform::CanvasGroup* live = group.get()) {
        live->alpha(0.f);
    }
}

}  // namespace

void PanelDefeat::Awake() {
    // Both groups must start at alpha 0 before Start runs, or their fades to 1 would have nothing
    // to show.
    Transparent(backDim);
    Transparent(bottomGroup);
}

void PanelDefeat::Start() {
    SoundManager::Instance()->PlayBGM("bgm_lobby_gameover");
    if (platform::CanvasGroup* back = backDim.get()) {
        platform::WidgetTween::Fade(*back, 1.f, 2.f)
            .SetEase(platform::Ease::OutQuad)
            .OnComplete([red = redDim] {
                // The red pulse begins only when the two-second dim has finished. The callback
                // holds a Ref and checks it again, because the panel may have been destroyed by
                // then.
                if (platform::CanvasGroup* live = red.get()) {
                    platform::WidgetTween::Fade(*live, 0.5f, 1.f)
                        .SetEase(platform::Ease::Linear)
                        .SetLoops(-1, platform::LoopType::Yoyo);
                }
            });
    }
    if (platform::CanvasGroup* title = titleObject.get()) {
        platform::WidgetTween::Fade(*title, 1.f, 1.5f).SetEase(platform::Ease::OutQuad).SetDelay(0.5f);
    }
    if (platform::CanvasGroup* bottom = bottomGroup.get()) {
        platform::WidgetTween::Fade(*bottom, 1.f, 1.5f).SetEase(platform::Ease::OutQuad).SetDelay(1.f);
    }
    const World& world = *World::Instance();
    // The order decides the blame: with water and food both at 0 the panel shows water, and the
    // wall is named only when each is at least 1.
    if (world.CountWater() < 1) {
        GameOverWater();
    } else if (world.CountFood() < 1) {
        GameOverFood();
    } else {
        GameOverShield();
    }
    // Day 42 offers 420 parts. The sum is taken here, before ClickRestart lowers the day, so the
    // payout equals the number shown.
    countParts = world.CountDay() * kPartsPerDay;
    if (platform::LocalizedText* parts = textParts.get()) {
        parts->SetParameterValue(kPartsParameter, std::to_string(countParts));
    }
}

// An empty label means no refill is offered: the button is hidden and its text left as it was.
void PanelDefeat::ShowCause(std::size_t view, std::string_view label) {
    for (std::size_t k = 0; k < panels.size(); ++k) {
        ScreenLayout::Show(panels[k], k == view);
    }
    if (platform::Text* text = textRightMax.get()) {
        if (!label.empty()) {
            text->text(platform::Localization::Current().Translate(label));
        }
    }
    ScreenLayout::Show(buttonRight, !label.empty());
}

void PanelDefeat::GameOverWater() {
    isWater = true;
    ShowCause(1, kWaterMax);
}

void PanelDefeat::GameOverFood() {
    isWater = false;
    ShowCause(0, kFoodMax);
}

void PanelDefeat::GameOverShield() {
    ShowCause(2, {});
}

void PanelDefeat::ShowMode(const platform::Ref<platform::GameObject>& mode) {
    // Compares addresses of the fields, not the objects they refer to, so mode must be one of
    // these three members; a copy would hide all three.
    for (const auto* each : {&objWaterMode, &objFoodMode, &objWallMode}) {
        ScreenLayout::Show(*each, each == &mode);
    }
}

void PanelDefeat::SetData_WaterMode() {
    isWater = true;
    ShowMode(objWaterMode);
}

void PanelDefeat::SetData_FoodMode() {
    isWater = false;
    ShowMode(objFoodMode);
}

void PanelDefeat::SetData_WallMode() {
    ShowMode(objWallMode);
}

void PanelDefeat::ClickMax() {
    if (acted_) {
        return;
    }
    SoundManager::Instance()->PlayEffect("lobby_sfx_relay");
    // isWater only picks the handler; both lead to the same Refill, which fills both tanks.
    isWater ? ClickWaterMax() : ClickFoodMax();
}

void PanelDefeat::ClickWaterMax() {
    Refill();
}

void PanelDefeat::ClickFoodMax() {
    Refill();
}

void PanelDefeat::Refill() {
    // Checked again because the two handlers are public and can be reached without ClickMax.
    if (acted_) {
        return;
    }
    World& world = *World::Instance();
    // Exactly 100 bullets is enough and leaves 0. Too few returns with acted_ still false, so the
    // player can still restart.
    if (world.CountBullet() < kRefillPrice) {
        SoundManager::Instance()->PlayEffect("common_sfx_tooltip_warning");
        if (GameManager* manager = GameManager::Instance()) {
            manager->MiddleToast(platform::Localization::Current().Translate(kShortOfBullets), false);
        }
        return;
    }
    acted_ = true;
    PlayLobbyMusic();
    // The price must come off before Recover, whose save then covers both payment and refill.
    world.CountBullet(world.CountBullet() - kRefillPrice);
    Recover();
    Remove();
}

void PanelDefeat::ClickRestart() {
    if (acted_) {
        return;
    }
    acted_ = true;
    SoundManager::Instance()->PlayEffect("lobby_sfx_restart");
    World& world = *World::Instance();
    // Day 42 becomes 12; day 20 would give -10 and is held at 1.
    const int32_t day = world.CountDay() - kRestartDays;
    world.CountDay(day < 1 ? 1 : day);
    // Raised before the report, so the mission receives the total that includes this defeat.
    ++world.groupInfo.totalCount_GameOver;
    MgrMission::Report(kGameOverMission, world.groupInfo.totalCount_GameOver);
    world.CountParts(world.CountParts() + countParts);
    Recover();
    PlayLobbyMusic();
    Remove();
}

void PanelDefeat::Recover() {
    World& world = *World::Instance();
    world.CountWater(world.TotalCountWater());
    world.CountFood(world.TotalCountFood());
    for (const auto& survivor : world.listPlayer) {
        survivor->stateSerum = 0;
    }
    // The flag is cleared before the save, so a reload does not find the camp still lost. The
    // lobby is told last and reads the restored values.
    world.bDefeat = false;
    world.SaveData();
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClosePanelUpdateData();
    }
}

void PanelDefeat::PlayLobbyMusic() {
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayBGM("bgm_lobby_default");
    sound.PlaySubBGM("lobby_amb_default");
}

void PanelDefeat::Remove() {
    platform::Object::Destroy(gameObject());
}

}  // namespace camp
