/*
 * Shows a survivor's stats and skills and, for a search candidate, carries out the hire. SetData
 * opens it for hiring and SetPlayerInfo for viewing alone. A hire takes two taps: ClickBuyPlayer
 * checks space and funds and opens the confirmation, then ClickBuyPopup checks again, pays, moves
 * the candidate from the stored list to the owned survivors and saves. The flags hiring_ and
 * confirmArmed_ keep these steps in order, and indexSearch ties the popup to its place in the
 * stored list.
 */
#include "camp/recruit/PanelSearch_PlayerInfo.h"

#include <array>
#include <optional>
#include <string>

#include "camp/manage/PanelText.h"
#include "camp/recruit/PanelSearch.h"
#include "camp/recruit/RecruitView.h"
#include "camp/rules/SkillPercentage.h"
#include "camp/rules/StatRows.h"
#include "game_state/loading/GameManager.h"
#include "game_state/screens/IMgrPopupObject.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/popups/PopupMoreSlot_PlayerAdd.h"

namespace camp {

namespace {

void Warn() {
    SoundManager::Instance()->PlayEffect(PanelSearch::kWarningSound);
}

}  // namespace

// Takes both the stats popup and its confirmation, each added as it opens, so the confirmation is
// listed after the popup beneath it.
void PanelSearch_PlayerInfo::ListAsPopup(platform::GameObject& object) {
    if (IMgrPopupObject* popups = IMgrPopupObject::slot.get()) {
        popups->objPopups().emplace_back(object);
    }
}

void PanelSearch_PlayerInfo::SetData(const PlayerInfo& info, int32_t newCost, bool bulletmode,
                                     int32_t index) {
    ShowSurvivor(info);
    hiring_ = true;
    // A confirmation left armed for an earlier candidate must not buy this one.
    confirmArmed_ = false;
    cost = newCost;
    // Set before ShowPrice, which picks the cap or bullet icons from it.
    bBulletMode = bulletmode;
    indexSearch = index;
    ShowPrice(true);
    PanelText::Write(text_Cost, std::to_string(cost));
    PanelText::Write(text_cost_popup, std::to_string(cost));
    ListAsPopup(gameObject());
}

void PanelSearch_PlayerInfo::SetPlayerInfo(const PlayerInfo& info) {
    ShowSurvivor(info);
    // Viewing an owned survivor: no price and no way to hire it.
    hiring_ = false;
    confirmArmed_ = false;
    ShowPrice(false);
    ListAsPopup(gameObject());
}

// Shows one currency's icons at most, on the popup and on the confirmation alike. The confirmation
// itself is hidden in either case, so the popup starts without it.
void PanelSearch_PlayerInfo::ShowPrice(bool shown) {
    RecruitView::Show(objCap, shown && !bBulletMode);
    RecruitView::Show(objBullet, shown && bBulletMode);
    RecruitView::Show(objCap_Popup, shown && !bBulletMode);
    RecruitView::Show(objBullet_Popup, shown && bBulletMode);
    if (platform::Text* text = text_Cost.get()) {
        text->gameObject().SetActive(shown);
    }
    RecruitView::Show(objBuyButton, shown);
    RecruitView::Show(objPopup, false);
}

void PanelSearch_PlayerInfo::ShowSurvivor(const PlayerInfo& info) {
    // A copy is kept, so the hire still has the candidate's data after its entry in the stored
    // list is erased.
    playerInfo = info;
    if (CtrPlayerCard* card = ctrPlayerCard.get()) {
        card->SetPlayerData(playerInfo);
    }
    WriteStats();
    WriteSkills();
}

void PanelSearch_PlayerInfo::WriteStats() {
    const weaponRow* weapon = StatRows::BaseWeapon(playerInfo);
    const characterRow* row = PlayerInfo::CharacterRow(playerInfo.playerID);
    // Both rows are needed: the weapon row gives the base stats, and the character row gives the
    // weapon type that the rows and the label depend on.
    if (weapon == nullptr || row == nullptr) {
        return;
    }
    const std::array<StatRows::Row, StatRows::kCount> rows =
        StatRows::All(playerInfo, *weapon, row->_weapon_type);
    const auto texts = StatTexts();
    // Texts and rows are paired by position, so StatTexts and StatRows::All must keep the same
    // order.
    for (std::size_t i = 0; i < StatRows::kCount; ++i) {
        PanelText::Write(*texts[i], rows[i].Text());
    }
    if (platform::LocalizedText* label = text_Display_moa.get()) {
        label->term(std::string(StatRows::MoaTerm(row->_weapon_type)));
    }
}

void PanelSearch_PlayerInfo::WriteSkills() {
    // The callback fills one skill row per call. It goes through SetSkillItem so that the members
    // for the skill and its values are updated along with the texts.
    WriteInnateSkills(playerInfo.listSkills, [this](const PlayerSkillInfo& skill, platform::Text* target,
                                                    platform::LocalizedText* desc) {
        SetSkillItem(skill.skillID, skill.targetType, target, desc, skill.value_01, skill.value_02,
                     skill.value_03);
    });
}

void PanelSearch_PlayerInfo::CheckPercentage(int32_t id) {
    if (const std::optional<SkillPercentage> flags = SkillPercentage::Of(id)) {
        bPercentage01 = flags->bPercentage01;
        bPercentage02 = flags->bPercentage02;
        bPercentage03 = flags->bPercentage03;
    }
}

void PanelSearch_PlayerInfo::SetSkillItem(int32_t id, int32_t targetType, platform::Text* target,
                                          platform::LocalizedText* desc, float first, float second,
                                          float third) {
    skillID = id;
    // Must come before FillSkillRow, which is handed the flags to format the three values.
    CheckPercentage(id);
    const std::array<float, 3> shown = FillSkillRow(id, targetType, target, desc, {first, second, third},
                                                    {bPercentage01, bPercentage02, bPercentage03});
    // The values kept are those FillSkillRow returns, not the raw ones passed in.
    value01 = shown[0];
    value02 = shown[1];
    value03 = shown[2];
}

// Checks the balance of the candidate's currency without taking anything. An exact match is
// enough: 500 caps pay a price of 500, 499 do not. With warn set, a refusal also tells the player
// which currency is short.
bool PanelSearch_PlayerInfo::CanPay(bool warn) {
    const World& world = *World::Instance();
    if (bBulletMode) {
        if (world.CountBullet() >= cost) {
            return true;
        }
        if (warn) {
            PanelSearch::ShowBulletShortage();
        }
        return false;
    }
    if (world.CountCap() >= cost) {
        return true;
    }
    if (warn) {
        Warn();
        GameManager::Instance()->BottomWarringToast(platform::Localization::Current().Translate(kNoCapTerm));
    }
    return false;
}

void PanelSearch_PlayerInfo::ClickBuyPlayer() {
    if (!hiring_) {
        return;
    }
    const World& world = *World::Instance();
    // Space is checked before funds. With 10 survivors in 10 slots the hire stops here, and no
    // confirmation opens.
    if (static_cast<int32_t>(world.listPlayer.size()) >= world.totalCountPlayerSlot) {
        Warn();
        GameManager::Instance()->MiddleToast(platform::Localization::Current().Translate(kNoSlotTerm), false);
        return;
    }
    // Nothing is paid yet; this only opens the confirmation.
    if (CanPay(true)) {
        ShowPopupBuy();
    }
    if (PanelSearch* panel = panelSearch.get()) {
        panel->UpdateResourceInfo();
    }
}

void PanelSearch_PlayerInfo::ShowPopupAddSlot() {
    LobbyController* lobby = LobbyController::Instance();
    PopupMoreSlot_PlayerAdd* popup = lobby != nullptr ? lobby->popupMoreSlot.get() : nullptr;
    if (popup == nullptr) {
        platform::Log::Warning("[Recruit] the slot offer cannot be shown without the lobby");
        return;
    }
    popup->gameObject().SetActive(true);
    popup->SetData();
}

void PanelSearch_PlayerInfo::ShowPopupBuy() {
    if (!hiring_) {
        return;
    }
    // ClickBuyPopup accepts a tap only while this is set; closing the confirmation or starting the
    // payment clears it.
    confirmArmed_ = true;
    if (platform::GameObject* popup = objPopup.get()) {
        popup->SetActive(true);
        ListAsPopup(*popup);
    }
}

void PanelSearch_PlayerInfo::ClickClosePopup() {
    confirmArmed_ = false;
    RecruitView::Show(objPopup, false);
}

// Guards the hire against a stale position. If the list shrank to four entries, position 4 fails
// the range test. If another candidate now sits there, the survivor, currency or damage values
// differ, and even the same survivor rolled anew is told apart by its damage unless the rolls are
// equal.
bool PanelSearch_PlayerInfo::StillStored(const World& world) const {
    if (indexSearch < 0 || static_cast<std::size_t>(indexSearch) >= world.listSearchPlayer.size()) {
        return false;
    }
    const PlayerInfo* stored = world.listSearchPlayer[static_cast<std::size_t>(indexSearch)].get();
    // The hire list may have replaced or emptied the stored candidates since the popup opened.
    return stored != nullptr && stored->playerID == playerInfo.playerID &&
           stored->stateBulletMode == playerInfo.stateBulletMode &&
           stored->weaponDamage == playerInfo.weaponDamage &&
           stored->velkrastDamage == playerInfo.velkrastDamage;
}

void PanelSearch_PlayerInfo::ClickBuyPopup() {
    if (!hiring_ || !confirmArmed_) {
        return;
    }
    World& world = *World::Instance();
    // Both conditions are tested again because the list and the balance can change while the
    // confirmation is open. A failure closes the confirmation with nothing paid.
    if (!StillStored(world) || !CanPay(true)) {
        ClickClosePopup();
        return;
    }
    // Disarmed before the payment, so a repeated tap cannot pay twice.
    confirmArmed_ = false;
    if (bBulletMode) {
        world.CountBullet(world.CountBullet() - cost);
    } else {
        world.CountCap(world.CountCap() - cost);
    }
    PanelSearch* panel = panelSearch.get();
    if (panel != nullptr) {
        // The refill below reveals the remaining candidates again, and this keeps their search
        // flash and sound from playing.
        panel->isSearchClick = false;
    }
    AddPlayerToList();
    // The position was verified by StillStored above. The entry has to go before
    // UpdateSearchPlayerIndex runs, or the hired candidate would be dealt to a slot again.
    world.listSearchPlayer.erase(world.listSearchPlayer.begin() + indexSearch);
    if (panel != nullptr) {
        panel->UpdateSearchPlayerIndex();
        panel->UpdateResourceInfo();
    }
    GameManager::Instance()->MiddleToast(platform::Localization::Current().Translate(kHiredTerm), false);
    world.groupInfo.AddCountPlayerSearch();
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        badges->Check_BookList();
    }
    // Saved once payment, new survivor, removal and hire count are all in place, so the save holds
    // the whole trade and not a part of it.
    world.SaveData();
    RecruitView::Show(objPopup, false);
    gameObject().SetActive(false);
}

// Unlike the stored list's entry, an owned survivor also takes its levels, item slots and serum
// state from the record. The arguments go by position, so their order must follow
// World::AddPlayer.
void PanelSearch_PlayerInfo::AddPlayerToList() {
    const PlayerInfo& c = playerInfo;
    World& world = *World::Instance();
    world.AddPlayer(c.playerID, c.playerTier, c.playerGrade, c.playerLevel, c.playerWeaponLevel, c.wasteFood,
                    c.wasteWater, c.weaponDamage, c.velkrastDamage, c.attackRange, c.attackDelay, c.reload,
                    c.moveSpeed, c.moaClick, c.moaPress, c.penetrationRate, c.magazine, c.burstNum,
                    c.playerItemSlot01, c.playerItemSlot02, c.playerItemSlot03, c.stateSerum, 0, -1);
    world.ResetPlayerList();
}

void PanelSearch_PlayerInfo::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    gameObject().SetActive(false);
}

// The comparison view takes this popup's place, and no candidate is handed to it.
void PanelSearch_PlayerInfo::ClickCompare() {
    RecruitView::Show(objPanelCompare, true);
    gameObject().SetActive(false);
}

}  // namespace camp
