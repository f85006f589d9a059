#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The exile confirmation of one survivor, with what exiling pays back: the experience and parts spent on
// its levels and the badges of its tier and grade. The opener has already refused the last survivor and
// one on dispatch.
class PopupPlayerExile : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Pouup_player_exile";

    // The survivor's place in World.listPlayer, set by the opener.
    int32_t indexPlayer = 0;
    platform::Ref<platform::GameObject> objPanelPlayerDetail;
    // Run once the exile is done and saved, so an opener that showed the survivor can close; may be empty.
    std::function<void()> onExiled;
    platform::Ref<platform::Text> textExp;
    platform::Ref<platform::Text> textParts;
    platform::Ref<platform::Text> textUpgradeItem01;
    platform::Ref<platform::Text> textUpgradeItem02;
    platform::Ref<platform::Text> textUpgradeItem03;
    platform::Ref<platform::GameObject> objDefault;
    int32_t exp = 0;
    int32_t parts = 0;
    int32_t countItem01 = 0;
    int32_t countItem02 = 0;
    int32_t countItem03 = 0;

    // The refund of the survivor at indexPlayer; nothing for an index no survivor holds.
    void SetData();
    void ClickExile();
    void ClickClose();

protected:
    void Start() override;

private:
    // After the leader's exile, a survivor away or infected left fielded by the removal gives way to the
    // first one at home and healthy (none: the fielding stays).
    static void FieldOneAtHome();
};
