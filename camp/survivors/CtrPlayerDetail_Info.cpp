/*
 * Turns a survivor record into the stats texts by way of two table lookups: the character row
 * gives the weapon id, and that id with the grade names the weapon row.
 */
#include "camp/survivors/CtrPlayerDetail_Info.h"

#include <string>

#include "camp/manage/PanelText.h"
#include "game_state/sound/SoundManager.h"
#include "platform/text/NumberText.h"
#include "tables/character.h"
#include "tables/weapon.h"

namespace camp {

namespace {

using platform::NumberText;

// Weapon id 7 gives "Weapon_7" at grade 0 and "Weapon_7_Upgrade" from grade 1. Null when the
// character has no row.
const weaponRow* WeaponRow(const PlayerInfo& info) {
    const characterRow* row = PlayerInfo::CharacterRow(info.playerID);
    if (row == nullptr) {
        return nullptr;
    }
    const std::string name =
        "Weapon_" + std::to_string(row->_weapon_id) + (info.playerGrade >= 1 ? "_Upgrade" : "");
    return weapon::Instance().GetRow(name);
}

}  // namespace

void CtrPlayerDetail_Info::SetPlayerInfo(const PlayerInfo& info) {
    // A copy, so the popup opened later shows the survivor as of this fill, not its later changes.
    playerInfo = info;
    WriteWeaponStats(info, textDamage, textShotSpeed, textPenetrationRate);
    PanelText::Write(textWasteFood, "-" + std::to_string(info.GetWasteFood()));
    PanelText::Write(textWasteWater, "-" + std::to_string(info.GetWasteWater()));
}

void CtrPlayerDetail_Info::WriteWeaponStats(const PlayerInfo& info,
                                            const platform::Ref<platform::Text>& damage,
                                            const platform::Ref<platform::Text>& shotSpeed,
                                            const platform::Ref<platform::Text>& penetration) {
    PanelText::Write(damage, info.GetPlayerDamageString());
    // Without a weapon row both texts keep what they showed before.
    if (const weaponRow* row = WeaponRow(info)) {
        // A delay of 0.25 shows 4.0 shots; a zero delay shows 0 instead of dividing by zero.
        const float perSecond = row->_attack_delay != 0.f ? 1.f / row->_attack_delay : 0.f;
        PanelText::Write(shotSpeed, NumberText::Format(perSecond, NumberText::Pattern::N1));
        // The table holds tenths of a percent: 125 is shown as 12.5%.
        PanelText::Write(penetration, NumberText::Format(static_cast<float>(row->_penetration_rate) * 0.1f,
                                                         NumberText::Pattern::N1) +
                                          "%");
    }
}

void CtrPlayerDetail_Info::ClickMoreInfo() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    if (PanelSearch_PlayerInfo* popup = panelDetailInfo.get()) {
        popup->gameObject().SetActive(true);
        popup->SetPlayerInfo(playerInfo);
    }
}

}  // namespace camp
