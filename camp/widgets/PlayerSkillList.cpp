/*
 * Builds a survivor's skill rows from the record in two passes over the same list, one per kind of
 * skill. AddRow makes and places each row, PlayerSkillItem fills it, and a row that cannot be made
 * is skipped without stopping the rest.
 */
#include "camp/widgets/PlayerSkillList.h"

#include "camp/widgets/PlayerSkillItem.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"

namespace {

// The unlock level that marks a special skill in the record. The row is given 0 instead, which is
// what PlayerSkillItem takes as special.
constexpr int32_t kSpecialSkill = -1;

}  // namespace

void PlayerSkillList::SetPlayerInfo(const PlayerInfo& info) {
    if (!transformContents) {
        return;
    }
    // Without this a second fill would add its rows to those of the first.
    if (clearsRows_) {
        for (platform::GameObject* row : transformContents->children()) {
            platform::Object::Destroy(*row);
        }
    }
    // Unlock levels 5, -1, 10 in the list give rows in the order -1, 5, 10.
    for (const PlayerSkillInfo& skill : info.listSkills) {
        if (skill.unlockLevel != kSpecialSkill) {
            continue;
        }
        if (PlayerSkillItem* row = AddRow(specialItemTemplate)) {
            row->SetItem(skill.skillID, 0, skill.targetType, skill.value_01, skill.value_02, skill.value_03);
        }
    }
    for (const PlayerSkillInfo& skill : info.listSkills) {
        if (skill.unlockLevel == kSpecialSkill) {
            continue;
        }
        PlayerSkillItem* row = AddRow(itemTemplate);
        if (row == nullptr) {
            continue;
        }
        row->SetItem(skill.skillID, skill.unlockLevel, skill.targetType, skill.value_01, skill.value_02,
                     skill.value_03);
        // Reaching the level exactly is enough: level 10 opens a skill that unlocks at 10. The
        // overlay is only ever hidden here, so a locked row shows it as the template has it.
        if (info.playerLevel >= skill.unlockLevel && row->objDisalbe) {
            row->objDisalbe->SetActive(false);
        }
    }
}

PlayerSkillItem* PlayerSkillList::AddRow(const platform::TemplateRef& row) {
    platform::GameObject* copy = platform::Object::Instantiate(row.path, transformContents.get());
    if (copy == nullptr) {
        return nullptr;
    }
    copy->transform().localScale(platform::Vector3::one());
    if (resetsRotation_) {
        copy->transform().localEulerZ(0.f);
    }
    PlayerSkillItem* item = copy->GetComponent<PlayerSkillItem>();
    if (item == nullptr) {
        platform::Log::Error("[PlayerSkillList] the row template " + row.path + " makes no skill row");
    }
    return item;
}
