#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "camp/survivors/IPanelPlayer.h"
#include "camp/survivors/PanelPlayer_Item.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace camp {

// The survivor list, a lobby panel: a row per survivor, a row per free slot and a last row that buys one
// more slot for bullets, with the bullets, experience, parts and serums. The rows are built the first time
// it shows and kept; showing replays its slide-in, after which the lobby's own canvas is switched off.
class PanelPlayer final : public IPanelPlayer {
public:
    static constexpr std::string_view kTemplate = "Panels/Panel_player";
    static constexpr std::string_view kRowTemplate = "Panels/Panel_player_item";
    static constexpr std::string_view kLeaderSound = "survivor_btn_leader";
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kMoveSeconds = 0.15f;
    static constexpr float kContentDelay = 0.05f;
    static constexpr float kTopBarRise = 100.f;
    static constexpr float kContentAway = 1500.f;
    static constexpr int32_t kBulletStoreTab = 3;

    platform::Ref<platform::GameObject> contentPlayer;
    platform::TemplateRef objPrefabItem;
    std::vector<platform::Ref<PanelPlayer_Item>> listPlayerItem;
    bool bInit = false;
    platform::Ref<platform::Text> textCountPlayer;
    platform::Ref<platform::Text> textTotalCountPlayer;
    platform::Ref<platform::Text> textBullet;
    platform::Ref<platform::Text> textExp;
    platform::Ref<platform::Text> textParts;
    platform::Ref<platform::Text> textSerum;
    platform::Ref<platform::GameObject> topBar;
    platform::Ref<platform::GameObject> contentObject;
    platform::Ref<platform::Image> background;

    void ClosePanel();
    void ClickBulletStore();
    void ClickPlayerSearch();
    void ClickAddSlot();
    // Fields the survivor at the position (refused with a toast for one away on a mission) and saves.
    void SelectItem(int32_t indexSelected);
    void UpdateResourceInfo() override;
    void UpdatePlayerList();
    void UpdatePlayerCountInfo();
    void InitData();
    void AddLockSlotItem();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PanelPlayer_Item* NewRow();
    void FillRow(PanelPlayer_Item& row, int32_t index);
    void SnapAway();
    void SlideIn();

    float topRestY_ = 0.f;
    float contentRestX_ = 0.f;
    bool placed_ = false;
};

}  // namespace camp
