#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "camp/survivors/PanelPlayerDetail_Card.h"
#include "camp/survivors/PanelPlayerDetail_Info.h"
#include "camp/widgets/PanelPlayerDetail_Skill.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class PlayerInfo;

namespace camp {

class PanelPlayer;

// The survivor detail panel, opened from a row of the survivor list on one survivor: its card, its stats
// block with the level-ups, its skills and the experience, parts and serums. It shows the survivor it was
// given when it started and refreshes after its own actions. Back opens the camp's survivor tab; an exile
// started here closes the panel once it is done, so no button acts on the survivor removed. Closing brings
// the survivor list that opened it in line with what the panel changed.
class PanelPlayerDetail final : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Panel_player_detail";

    int32_t indexPlayer = 0;
    platform::Ref<PanelPlayerDetail_Card> playerCard;
    platform::Ref<PanelPlayerDetail_Info> playerDetailInfo;
    platform::Ref<PanelPlayerDetail_Skill> playerDetailSkill;
    platform::Ref<platform::Text> textExp;
    platform::Ref<platform::Text> textParts;
    platform::Ref<platform::Text> textSerum;
    std::shared_ptr<PlayerInfo> playerInfo;
    // The survivor list that opened the panel, brought in line with the survivors when the panel closes.
    platform::Ref<PanelPlayer> panelPlayer;

    void SetData();
    void UpdateResourceInfo();
    void ClickExile();
    void ClickBack();
    void ClickPlayerUpgrade() {}

protected:
    void Start() override;

private:
    void Close();
};

}  // namespace camp
