/*
 * Fills the survivor sheet from nothing but a table id. SetData checks the id, stores it, and then
 * runs the steps in a fixed order: SetSkillList reads playerID and fills listSkills, which
 * WriteSkills reads afterwards. Each skill row passes through SetSkillItem, which leaves its id,
 * percentage flags and shown values in the members, so after a fill they describe the last row
 * written.
 */
#include "camp/book/PanelBook_PlayerInfo.h"

#include <array>
#include <optional>
#include <string>

#include "camp/manage/PanelText.h"
#include "camp/rules/SkillPercentage.h"
#include "camp/rules/StatRows.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/IMgrPopupObject.h"
#include "game_state/sound/SoundManager.h"
#include "platform/Log.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"
#include "tables/weapon.h"

namespace camp {

namespace {

using platform::NumberText;
using Stat = StatRows::Stat;

// Weapon rows hold damage as a factor, shown here times 100: 1.25 becomes 125.
std::string WholeDamage(float value) {
    return NumberText::Format(value * 100.f, NumberText::Pattern::Whole);
}

}  // namespace

void PanelBook_PlayerInfo::SetData(int32_t _id) {
    // Looked up before any member changes, so an unknown id leaves the former survivor on the
    // sheet and adds nothing to the popup list.
    const characterRow* row = PlayerInfo::CharacterRow(_id);
    if (row == nullptr) {
        platform::Log::Warning("[Book] no survivor " + std::to_string(_id) + " to show on the sheet");
        return;
    }
    playerID = _id;
    if (CtrPlayerCard* card = ctrPlayerCard.get()) {
        card->SetPlayerSkinData(_id);
    }
    SetSkillList();
    WriteStats(row->_weapon_id, row->_weapon_type);
    WriteSkills();
    if (IMgrPopupObject* popups = IMgrPopupObject::slot.get()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

void PanelBook_PlayerInfo::SetSkillList() {
    // The table's skills of a survivor at grade 0: the values before promotion.
    PlayerInfo unpromoted;
    // A local record serves only as the loader: it gets the id and grade first, then its list is
    // moved out, so no held survivor's record is touched.
    unpromoted.playerID = playerID;
    unpromoted.playerGrade = 0;
    unpromoted.SetSkillList();
    listSkills = std::move(unpromoted.listSkills);
}

void PanelBook_PlayerInfo::WriteStats(int32_t weaponID, int32_t weaponType) {
    // Rows are keyed by text, so weapon 12 is found under Weapon_12. Without a row the stat texts
    // stay as they are, and SetData still goes on to the skills.
    const weaponRow* w = weapon::Instance().GetRow("Weapon_" + std::to_string(weaponID));
    if (w == nullptr) {
        platform::Log::Warning("[Book] survivor " + std::to_string(playerID) + " has no weapon row");
        return;
    }
    const auto range = [&](Stat stat) { return StatRows::Range(stat, *w, weaponType); };
    PanelText::Write(text_velkrastDamage, range(Stat::VelkrastDamage) + "%");
    PanelText::Write(text_penetrationRate, range(Stat::Penetration) + "%");
    PanelText::Write(text_attackDelay, range(Stat::AttackSpeed) + "/s");
    PanelText::Write(text_burstNum, range(Stat::Burst));
    PanelText::Write(text_magazine, range(Stat::Magazine));
    PanelText::Write(text_reload, range(Stat::Reload));
    PanelText::Write(text_moveSpeed, range(Stat::MoveSpeed));
    PanelText::Write(text_moaClick, range(Stat::Moa));
    // A minimum of 0.5 and a maximum of 1.25 read as 50-125.
    PanelText::Write(text_Damage, WholeDamage(w->_min_damage) + "-" + WholeDamage(w->_max_damage));
    if (platform::LocalizedText* caption = text_Display_moa.get()) {
        caption->term(std::string(StatRows::MoaTerm(weaponType)));
    }
}

void PanelBook_PlayerInfo::WriteSkills() {
    // The callback receives one skill with its two labels, and SetSkillItem does the writing.
    WriteInnateSkills(listSkills, [this](const PlayerSkillInfo& skill, platform::Text* target,
                                         platform::LocalizedText* desc) {
        SetSkillItem(skill.skillID, skill.targetType, target, desc, skill.value_01, skill.value_02,
                     skill.value_03);
    });
}

void PanelBook_PlayerInfo::CheckPercentage(int32_t _skillid) {
    if (const std::optional<SkillPercentage> flags = SkillPercentage::Of(_skillid)) {
        _bPercentage01 = flags->bPercentage01;
        _bPercentage02 = flags->bPercentage02;
        _bPercentage03 = flags->bPercentage03;
    }
}

void PanelBook_PlayerInfo::SetSkillItem(int32_t skillID, int32_t targetType, platform::Text* textTarget,
                                        platform::LocalizedText* textDesc, float value01, float value02,
                                        float value03) {
    _skillID = skillID;
    // Must come before FillSkillRow, which takes the three flags as input.
    CheckPercentage(skillID);
    const std::array<float, 3> shown =
        FillSkillRow(skillID, targetType, textTarget, textDesc, {value01, value02, value03},
                     {_bPercentage01, _bPercentage02, _bPercentage03});
    // Keeps the values as FillSkillRow returned them, not the arguments passed in.
    _value01 = shown[0];
    _value02 = shown[1];
    _value03 = shown[2];
}

void PanelBook_PlayerInfo::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    // Only hides the sheet, so the object can be filled and shown again.
    gameObject().SetActive(false);
}

}  // namespace camp
