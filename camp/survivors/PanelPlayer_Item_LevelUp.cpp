/*
 * Fills one survivor's level block from the world and carries out its two paid level-ups. A fill
 * stores the survivor, both prices and the level cap, and the presses charge those stored prices,
 * so a fill has to come before a press. After paying, a press fills the block again, then shows a
 * toast and saves the world.
 */
#include "camp/survivors/PanelPlayer_Item_LevelUp.h"

#include <string>
#include <string_view>
#include <utility>

#include "camp/manage/PanelText.h"
#include "camp/rules/ProgressionRules.h"
#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/LevelBar.h"
#include "camp/survivors/SurvivorAnalytics.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/ui/Localization.h"

namespace camp {

namespace {

using R = ProgressionRules;

void SetLevel(const platform::Ref<platform::LocalizedText>& field, int32_t value) {
    if (platform::LocalizedText* live = field.get()) {
        live->SetParameterValue("level", std::to_string(value));
    }
}

void Done(std::string_view toastTerm) {
    GameManager::Instance()->BottomToast(platform::Localization::Current().Translate(toastTerm));
    World::Instance()->SaveData();
}

}  // namespace

void PanelPlayer_Item_LevelUp::SetPlayerInfo() {
    World& world = *World::Instance();
    PlayerInfo* found = SurvivorActions::At(world, indexPlayer);
    if (found == nullptr) {
        return;
    }
    // Keeps shared ownership of the record where At gave a bare pointer, so a later press can ask
    // Shown about this same survivor. The index can be used directly here because At has already
    // turned down one that no survivor holds.
    playerInfo = world.listPlayer[static_cast<std::size_t>(indexPlayer)];
    const PlayerInfo& info = *found;
    SetLevel(textFood, info.GetWasteFood());
    SetLevel(textWater, info.GetWasteWater());
    PanelText::Write(textDamage_Info, info.GetPlayerDamageString());
    SetLevel(textPlayerLevel, info.playerLevel);
    SetLevel(textWeaponLevel, info.playerWeaponLevel);
    needExpPlayerLevelup = R::ListPlayerLevelPrice(info.playerLevel);
    needExpWeaponLevelup = R::WeaponLevelPrice(info.playerWeaponLevel);
    PanelText::Write(textPlayerLevel_Need, std::to_string(needExpPlayerLevelup));
    PanelText::Write(textWeaponLevel_Need, std::to_string(needExpWeaponLevelup));
    maxPlayerLevel = info.GetPlayerMaxLevel();
    LevelBar::Show(sliderPlayerLevel, info.playerLevel);
    LevelBar::Show(sliderWeaponLevel, info.playerWeaponLevel);
    if (IPanelPlayer* panel = panelPlayer.get()) {
        panel->UpdateResourceInfo();
    }
}

PlayerInfo* PanelPlayer_Item_LevelUp::Shown() const {
    return SurvivorActions::Owned(*World::Instance(), playerInfo);
}

void PanelPlayer_Item_LevelUp::ClickPlayerLevelUp() {
    PlayerInfo* info = Shown();
    if (info == nullptr || !R::MayLevel(info->playerLevel, maxPlayerLevel)) {
        return;
    }
    // The sound comes before the experience check, so a refused press sounds too.
    SoundManager::Instance()->PlayEffect("survivor_sfx_levelup");
    World& world = *World::Instance();
    const int32_t cost = needExpPlayerLevelup;
    // Experience equal to the price is enough: with 120 held and a price of 120 the press goes
    // through and leaves 0.
    if (world.Exp() < cost) {
        return;
    }
    // Read before the step, because the event reports the level on both sides of it.
    const int32_t from = info->playerLevel;
    world.Exp(world.Exp() - cost);
    info->AddPlayerLevel();
    SurvivorAnalytics::LogLevel("upgrade_player_level", info->uniqueID, from, info->playerLevel, cost);
    SetPlayerInfo();
    Done(R::kLevelToastTerm);
}

void PanelPlayer_Item_LevelUp::ClickWeaponLevelUp() {
    PlayerInfo* info = Shown();
    World& world = *World::Instance();
    const int32_t cost = needExpWeaponLevelup;
    // Weapon levels are paid in parts, and this check comes before the sound, so a refused press
    // stays silent.
    if (info == nullptr || world.CountParts() < cost) {
        return;
    }
    SoundManager::Instance()->PlayEffect("survivor_sfx_levelup");
    const int32_t from = info->playerWeaponLevel;
    world.CountParts(world.CountParts() - cost);
    info->AddPlayerWeaponLevel();
    SurvivorAnalytics::LogLevel("upgrade_weapon_level", info->uniqueID, from, info->playerWeaponLevel, cost);
    // Renews the stored prices; without it the next press would charge for the level just left.
    SetPlayerInfo();
    Done(R::kWeaponToastTerm);
}

}  // namespace camp
