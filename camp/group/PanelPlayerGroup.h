#pragma once

#include <cstdint>
#include <string_view>

#include "camp/group/PanelPlayerGroup_GroupInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/lobby/hud/PanelSurvivorGroup.h"

namespace camp {

// The survivor group panel that the lobby opens: the group's summary, its four tabs of bonuses and
// lifetime counts, six help popups, and the account's user id, which can be copied. The rename view
// slides in beside it (PanelChangeGroupName).
class PanelPlayerGroup final : public PanelSurvivorGroup {
public:
    static constexpr float kHelpSeconds = 0.15f;
    static constexpr std::string_view kCopiedTerm = "아이디를 복사하였습니다.";

    platform::Ref<PanelPlayerGroup_GroupInfo> groupInfo;
    platform::Ref<platform::Text> textId;
    platform::Ref<platform::Image> helpPopupDim;
    platform::Ref<platform::GameObject> helpPopups;
    platform::Ref<platform::Text> helpPopupTitle;
    platform::Ref<platform::Text> helpPopupInfo;

    void ClickHelpPopup(int32_t count);
    void CloseHelpPopup();
    void ClickCopyID();

protected:
    void OnEnable() override;

private:
    platform::Task<void> CopyAsync();

    bool shownBefore_ = false;
};

}  // namespace camp
