/*
 * Fills the level-up block for one survivor and turns presses into paid levels. A fill caches the
 * prices and the level cap; a level-up press then looks the survivor up again, checks it against
 * those cached values, pays, refreshes the tab and saves. On a bonus step the plain button pays
 * nothing and only swaps in the bonus button, whose own press pays and starts the notice. The help
 * panels stand apart from this and work by scaling and a dimming image.
 */
#include "camp/survivors/CtrPlayerDetail_LevelUp.h"

#include <string>
#include <string_view>
#include <utility>

#include "camp/manage/PanelText.h"
#include "camp/rules/ProgressionRules.h"
#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/CampMgr_SurvivorMgr.h"
#include "camp/survivors/LevelBar.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;
using R = ProgressionRules;

void Play(std::string_view clip) {
    SoundManager::Instance()->PlayEffect(clip);
}

// A level-up button is pressable at full opacity when its stock covers its price, else dimmed.
void SetAffordable(const platform::Ref<platform::Button>& button, bool affordable) {
    platform::Button* live = button.get();
    if (live == nullptr) {
        return;
    }
    live->interactable(affordable);
    if (auto* group = live->gameObject().GetComponent<platform::CanvasGroup>()) {
        group->alpha(affordable ? 1.f : CtrPlayerDetail_LevelUp::kDisabledAlpha);
    }
}

void ShowButton(const platform::Ref<platform::Button>& button, bool shown) {
    if (platform::Button* live = button.get()) {
        live->gameObject().SetActive(shown);
    }
}

// Has the hub update the one survivor, and with wholeGrid also every slot of the grid. Does
// nothing while there is no hub.
void RefreshTab(const PlayerInfo& info, bool wholeGrid) {
    CampMgr_SurvivorMgr* hub = CampMgr_SurvivorMgr::Instance();
    if (hub == nullptr) {
        return;
    }
    hub->UpdatePlayerInfo(info.index);
    if (CampMgr_Survivor_SlotMgr* grid = wholeGrid ? hub->slotMgr.get() : nullptr) {
        grid->UpdatePlayerInfo();
    }
}

void Toast(std::string_view term) {
    GameManager::Instance()->BottomToast(platform::Localization::Current().Translate(term));
}

}  // namespace

void CtrPlayerDetail_LevelUp::OnEnable() {
    L::Show(objToastBonus, false);
}

// Must run again after a level changes: the presses check and pay the prices cached here, so an
// old fill would charge the old price. A null survivor is stored, but texts, prices and buttons
// stay as they were.
void CtrPlayerDetail_LevelUp::SetPlayerInfo(std::shared_ptr<PlayerInfo> info) {
    playerInfo = std::move(info);
    if (!playerInfo) {
        return;
    }
    const PlayerInfo& shown = *playerInfo;
    PanelText::Write(textPlayerLevel, "Lv." + std::to_string(shown.playerLevel));
    PanelText::Write(textWeaponLevel, "Lv." + std::to_string(shown.playerWeaponLevel));
    needExpPlayerLevelup = R::PlayerLevelPrice(shown.playerLevel);
    needExpWeaponLevelup = R::WeaponLevelPrice(shown.playerWeaponLevel);
    PanelText::Write(textPlayerLevel_Need, std::to_string(needExpPlayerLevelup));
    PanelText::Write(textWeaponLevel_Need, std::to_string(needExpWeaponLevelup));
    maxPlayerLevel = shown.GetPlayerMaxLevel();
    LevelBar::Show(sliderPlayerLevel, shown.playerLevel);
    LevelBar::Show(sliderWeaponLevel, shown.playerWeaponLevel);
    const World& world = *World::Instance();
    // Only the stock decides how the buttons look; the level cap is tested at the press, in
    // MayLevelPlayer.
    SetAffordable(btnPlayerLevelUp, world.Exp() >= needExpPlayerLevelup);
    SetAffordable(btnWeaponLevelUp, world.CountParts() >= needExpWeaponLevelup);
    // A bonus button left showing would pay for whichever survivor is shown now.
    ShowBonus(btnPlayerLevelUp_Bonus, btnPlayerLevelUp, false);
    ShowBonus(btnWeaponLevelUp_Bonus, btnWeaponLevelUp, false);
}

// The level-up presses all start here, so a survivor lost since the last fill is neither charged
// nor raised.
PlayerInfo* CtrPlayerDetail_LevelUp::Shown() const {
    return SurvivorActions::Owned(*World::Instance(), playerInfo);
}

// Takes the level from the live record but the cap and the price from the last fill.
bool CtrPlayerDetail_LevelUp::MayLevelPlayer(const PlayerInfo& info) const {
    return R::MayLevel(info.playerLevel, maxPlayerLevel) && World::Instance()->Exp() >= needExpPlayerLevelup;
}

// Parts are the only limit tested for the weapon; no level cap applies here.
bool CtrPlayerDetail_LevelUp::MayLevelWeapon() const {
    return World::Instance()->CountParts() >= needExpWeaponLevelup;
}

// Keeps the two buttons exclusive: exactly one of the pair is switched on, whichever way it is
// called.
void CtrPlayerDetail_LevelUp::ShowBonus(const platform::Ref<platform::GameObject>& bonus,
                                        const platform::Ref<platform::Button>& button, bool bonusShown) {
    L::Show(bonus, bonusShown);
    ShowButton(button, !bonusShown);
}

void CtrPlayerDetail_LevelUp::ClickPlayerLevelUp() {
    PlayerInfo* info = Shown();
    if (info == nullptr || !MayLevelPlayer(*info)) {
        return;
    }
    // On a bonus step this press costs nothing and saves nothing. Payment waits for the bonus
    // button, which now takes this button's place.
    if (R::IsBonusStep(info->playerLevel)) {
        Play("survivor_sfx_levelup_bonus");
        ShowBonus(btnPlayerLevelUp_Bonus, btnPlayerLevelUp, true);
        return;
    }
    Play("survivor_sfx_levelup");
    PlayEffects();
    // Paying comes before the refresh so that the tab reads the new level and stock, and the save
    // comes last so that it includes both.
    PayPlayerLevel(*info);
    RefreshTab(*info, false);
    Toast(R::kLevelToastTerm);
    World::Instance()->SaveData();
}

void CtrPlayerDetail_LevelUp::ClickPlayerLevelUp_Bonus() {
    PlayerInfo* info = Shown();
    // Checked afresh, since the stock may have been spent elsewhere between the swap and this
    // press.
    if (info == nullptr || !MayLevelPlayer(*info)) {
        return;
    }
    Play("survivor_sfx_levelup_bonus_upgrade");
    // Swapped back before paying, so the plain button is in place again even if no refill follows.
    ShowBonus(btnPlayerLevelUp_Bonus, btnPlayerLevelUp, false);
    RunNotice(true, info->playerTier);
    PlayEffects();
    PayPlayerLevel(*info);
    RefreshTab(*info, true);
    World::Instance()->SaveData();
}

// Runs like the survivor level press, but is paid in parts and plays no particle effects.
void CtrPlayerDetail_LevelUp::ClickWeaponLevelUp() {
    PlayerInfo* info = Shown();
    if (info == nullptr || !MayLevelWeapon()) {
        return;
    }
    if (R::IsBonusStep(info->playerWeaponLevel)) {
        Play("survivor_sfx_levelup_bonus");
        ShowBonus(btnWeaponLevelUp_Bonus, btnWeaponLevelUp, true);
        return;
    }
    Play("survivor_sfx_levelup");
    PayWeaponLevel(*info);
    RefreshTab(*info, false);
    Toast(R::kWeaponToastTerm);
    World::Instance()->SaveData();
}

void CtrPlayerDetail_LevelUp::ClickWeaponLevelUp_Bonus() {
    PlayerInfo* info = Shown();
    if (info == nullptr || !MayLevelWeapon()) {
        return;
    }
    Play("survivor_sfx_levelup_bonus_upgrade");
    ShowBonus(btnWeaponLevelUp_Bonus, btnWeaponLevelUp, false);
    // False hides the damage line: the notice names a damage bonus only for survivor levels.
    RunNotice(false, info->playerTier);
    PayWeaponLevel(*info);
    RefreshTab(*info, false);
    Toast(R::kWeaponToastTerm);
    World::Instance()->SaveData();
}

// Checks nothing itself. The caller must have passed MayLevelPlayer, or the stock could fall below
// zero.
void CtrPlayerDetail_LevelUp::PayPlayerLevel(PlayerInfo& info) {
    World& world = *World::Instance();
    world.Exp(world.Exp() - needExpPlayerLevelup);
    info.AddPlayerLevel();
}

// As with the survivor level, MayLevelWeapon must have passed before this is called.
void CtrPlayerDetail_LevelUp::PayWeaponLevel(PlayerInfo& info) {
    World& world = *World::Instance();
    world.CountParts(world.CountParts() - needExpWeaponLevelup);
    info.AddPlayerWeaponLevel();
}

void CtrPlayerDetail_LevelUp::PlayEffects() {
    for (const platform::Ref<platform::ParticleSystem>& effect : fxLevelup) {
        if (platform::ParticleSystem* live = effect.get()) {
            live->Play();
        }
    }
}

// Shows the bonus notice from its start, even if an earlier one is still running.
void CtrPlayerDetail_LevelUp::RunNotice(bool withDamage, int32_t tier) {
    if (platform::LocalizedText* line = locParamMgr_AddDmgRate.get()) {
        line->gameObject().SetActive(withDamage);
        if (withDamage) {
            line->SetParameterValue("value01", std::to_string(R::BonusDamagePercent(tier)));
        }
    }
    // An earlier run left going would fold up and hide the notice in the middle of the new one.
    if (notice_) {
        StopCoroutine(notice_);
    }
    notice_ = StartCoroutine(NoticeCo());
}

// Unfolds the notice by its height, holds it and folds it again. The hold is counted from the
// start of the unfolding, so with 0.1 and 2 seconds it stands fully open for about 1.9 and is gone
// after about 2.2.
platform::Routine CtrPlayerDetail_LevelUp::NoticeCo() {
    platform::GameObject* notice = objToastBonus.get();
    if (notice == nullptr) {
        co_return;
    }
    notice->SetActive(true);
    platform::Transform& place = notice->transform();
    // A restarted notice may still be folding; that tween would fight the new one over the same
    // scale.
    platform::Tween::Kill(place);
    platform::Vector3 scale = place.localScale();
    scale.y = 0.f;
    place.localScale(scale);
    platform::TransformTween::ScaleY(place, 1.f, kNoticeSeconds).SetEase(platform::Ease::OutFlash);
    co_await platform::WaitForSeconds(kNoticeHoldSeconds);
    platform::TransformTween::ScaleY(place, 0.f, kNoticeSeconds).SetEase(platform::Ease::OutFlash);
    // Waits out the folding, which would otherwise be cut off by the hiding below.
    co_await platform::WaitForSeconds(kNoticeSeconds);
    notice->SetActive(false);
}

// Fades in the dim image and grows the panel from whatever scale it has. The growth is only seen
// because ClickCloseHelp leaves the panels at scale zero; the panel itself is not switched on
// here.
void CtrPlayerDetail_LevelUp::OpenHelp(const platform::Ref<platform::GameObject>& panel) {
    Play("common_btn_in");
    if (platform::Image* dim = helpDim.get()) {
        dim->gameObject().SetActive(true);
        platform::WidgetTween::Fade(*dim, 1.f, kHelpFadeSeconds).SetEase(platform::Ease::OutFlash);
    }
    if (platform::GameObject* live = panel.get()) {
        platform::TransformTween::Scale(live->transform(), 1.f, kHelpScaleSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
}

void CtrPlayerDetail_LevelUp::ClickHelpLevelup() {
    OpenHelp(helpPanelLevelup);
}

void CtrPlayerDetail_LevelUp::ClickHelpLevelupWeapon() {
    OpenHelp(helpPanelLevelupWeapon);
}

void CtrPlayerDetail_LevelUp::ClickCloseHelp() {
    Play("common_btn_close");
    // Resets both panels, so it need not know which one is open.
    for (const platform::Ref<platform::GameObject>* panel : {&helpPanelLevelup, &helpPanelLevelupWeapon}) {
        if (platform::GameObject* live = panel->get()) {
            // A panel closed while still growing would otherwise be scaled back up by its tween.
            platform::Tween::Kill(live->transform());
            live->transform().localScale({0.f, 0.f, 0.f});
        }
    }
    if (platform::Image* dim = helpDim.get()) {
        platform::Tween::Kill(*dim);
        // Back to clear, so that the next opening fades in from nothing.
        dim->alpha(0.f);
        dim->gameObject().SetActive(false);
    }
}

}  // namespace camp
