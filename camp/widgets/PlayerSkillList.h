#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

class PlayerInfo;
class PlayerSkillItem;

// A survivor's skill list: a row per skill under the container, the special skills first (in list
// order), then the skills that unlock at a level, locked while the survivor is below it. The camp's
// detail card clears its rows before each fill; the survivor detail panel fills once and removes nothing.
class PlayerSkillList : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> transformContents;
    // The row templates: one for a skill that unlocks at a level, one for a special skill.
    platform::TemplateRef itemTemplate;
    platform::TemplateRef specialItemTemplate;

    void SetPlayerInfo(const PlayerInfo& info);

protected:
    PlayerSkillList(bool clearsRows, bool resetsRotation)
        : clearsRows_(clearsRows), resetsRotation_(resetsRotation) {}

private:
    // A new row from the template under the container, or null (logged) when it makes no row.
    PlayerSkillItem* AddRow(const platform::TemplateRef& row);

    bool clearsRows_;
    bool resetsRotation_;
};
