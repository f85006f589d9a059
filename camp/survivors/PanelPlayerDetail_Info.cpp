/*
 * Shows a survivor's levels with the cost of the next ones, and spends experience or parts to
 * raise them. SetPlayerInfo stores both prices and the level cap in fields, and the click handlers
 * test and charge those stored numbers, so it has to run again after each level change. The record
 * is shared with the world's list, so a level raised here is raised there too. After a click the
 * owning panel redraws its resource counts.
 */
#include "camp/survivors/PanelPlayerDetail_Info.h"

#include <string>
#include <utility>

#include "camp/manage/PanelText.h"
#include "camp/rules/ProgressionRules.h"
#include "camp/survivors/CtrPlayerDetail_Info.h"
#include "camp/survivors/PanelPlayerDetail.h"
#include "camp/widgets/GradeFace.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/world/World.h"
#include "platform/ui/Localization.h"

namespace camp {

namespace {

constexpr int32_t kNoTrainingGrade = 1;
constexpr int32_t kTopGrade = 4;

void SetBar(const platform::Ref<platform::Slider>& bar, float share) {
    if (platform::Slider* live = bar.get()) {
        live->value(share);
    }
}

}  // namespace

void PanelPlayerDetail_Info::SetPlayerInfo(std::shared_ptr<PlayerInfo> info) {
    // The parameter is a copy, so the click handlers can pass the member itself. A null record is
    // stored too, which makes both level-up clicks do nothing.
    playerInfo = std::move(info);
    if (!playerInfo) {
        return;
    }
    const PlayerInfo& survivor = *playerInfo;
    SetGrade(survivor.playerGrade);
    CtrPlayerDetail_Info::WriteWeaponStats(survivor, textDamage, textShotSpeed, textPenetrationRate);
    const int32_t level = survivor.playerLevel;
    const int32_t weaponLevel = survivor.playerWeaponLevel;
    PanelText::Write(textPlayerLevel, std::to_string(level));
    PanelText::Write(textWeaponLevel, std::to_string(weaponLevel));
    // By the rule given in the header, level 24 costs about 2364 and level 25 only 250, because
    // the exponent restarts at each multiple of 25.
    needExpPlayerLevelup = ProgressionRules::ListPlayerLevelPrice(level);
    needExpWeaponLevelup = ProgressionRules::WeaponLevelPrice(weaponLevel);
    PanelText::Write(textPlayerLevel_Need, std::to_string(needExpPlayerLevelup));
    PanelText::Write(textWeaponLevel_Need, std::to_string(needExpWeaponLevelup));
    maxPlayerLevel = survivor.GetPlayerMaxLevel();
    SetBar(sliderPlayerLevel, ProgressionRules::BandProgress(level));
    SetBar(sliderWeaponLevel, ProgressionRules::BandProgress(weaponLevel));
    // Grade 1 and grades from 4 up lose the training button; grades 2 and 3 keep it.
    if (survivor.playerGrade == kNoTrainingGrade || survivor.playerGrade >= kTopGrade) {
        if (platform::GameObject* training = objButtonTraining.get()) {
            training->SetActive(false);
        }
    }
}

// Reuses the shared grade drawing for a block that has just a background and a grade label. The
// parts go by position, so the empty references keep the label in the grade name's place.
void PanelPlayerDetail_Info::SetGrade(int32_t grade) {
    const std::vector<platform::Ref<platform::Image>> noStars;
    const std::vector<platform::Sprite> noWeapons;
    const platform::Ref<platform::Text> noName;
    const platform::Ref<platform::Image> noWeapon;
    const platform::Ref<CtrPlayerUI> noFigure;
    GradeFace::SetGrade({imgBG, spriteBG, noName, textGrade, noStars, noWeapon, noWeapons, noFigure}, grade);
}

void PanelPlayerDetail_Info::ClickPlayerLevelUp() {
    World& world = *World::Instance();
    // All three conditions must hold, and an exact amount is enough: 250 experience at a price of
    // 250 leaves 0.
    if (playerInfo && ProgressionRules::MayLevel(playerInfo->playerLevel, maxPlayerLevel) &&
        world.Exp() >= needExpPlayerLevelup) {
        world.Exp(world.Exp() - needExpPlayerLevelup);
        playerInfo->AddPlayerLevel();
        // Runs after the level is raised, so the texts, bars and the price of the next click
        // belong to the new level.
        SetPlayerInfo(playerInfo);
        GameManager::Instance()->BottomToast(platform::Localization::Current().Translate(kLevelUpTerm));
        // Saved after both the payment and the new level are in place, so the two are stored
        // together.
        world.SaveData();
    }
    // Reached after a refused click as well, which then merely redraws the counts.
    if (PanelPlayerDetail* panel = panelPlayerDetail.get()) {
        panel->UpdateResourceInfo();
    }
}

void PanelPlayerDetail_Info::ClickWeaponLevelUp() {
    World& world = *World::Instance();
    // Paid in parts, although the price field is named after experience.
    if (playerInfo && world.CountParts() >= needExpWeaponLevelup) {
        world.CountParts(world.CountParts() - needExpWeaponLevelup);
        playerInfo->AddPlayerWeaponLevel();
        SetPlayerInfo(playerInfo);
        GameManager::Instance()->BottomToast(platform::Localization::Current().Translate(kWeaponLevelUpTerm));
        world.SaveData();
    }
    if (PanelPlayerDetail* panel = panelPlayerDetail.get()) {
        panel->UpdateResourceInfo();
    }
}

void PanelPlayerDetail_Info::ClickInfo() {
    PanelPlayerDetail* panel = panelPlayerDetail.get();
    // Parented to the whole panel when there is one, otherwise to this block, so the help still
    // opens without a panel.
    platform::GameObject& parent = panel != nullptr ? panel->gameObject() : gameObject();
    if (platform::GameObject* help = ResourcePool::Instantiate(kTrainingHelp, parent)) {
        help->transform().localPosition({0.f, 0.f, 0.f});
        help->transform().localScale({1.f, 1.f, 1.f});
    }
}

}  // namespace camp
