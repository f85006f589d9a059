#pragma once

#include <vector>

#include "camp/rules/GroupRules.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// One tab of the group panel: its texts by position, filled from the world each time the tab shows.
class PanelPlayerGroup_Contents : public platform::Behaviour {
public:
    PlayerGroupContent_Type type = PlayerGroupContent_Type::GroupInfo;
    std::vector<platform::Ref<platform::Text>> textInfos;

    // A figure that names a parameter goes into that parameter of the text's own term.
    void SetData();

protected:
    void OnEnable() override { SetData(); }
};
