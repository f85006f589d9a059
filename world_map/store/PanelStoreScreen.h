#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "title_lobby/neighbours/PanelStore.h"
#include "world_map/store/PanelStore_ResourceInfo.h"

class PanelMoreCap_Store;

// The store the lobby opens: the tab buttons and panels (1 upgrades, 2 items, 3 bullets), the header and
// the slide. The tab shown is kept in the lobby's indexStoreTab; the first show opens that tab (the
// bullet tab while none was chosen). It slides in on every show, ending with the lobby's own view off, and
// is put back out of sight on every hide.
class PanelStoreScreen : public PanelStore {
public:
    static constexpr std::string_view kVipHelp = "Panels/Popup_help_vip_point";
    static constexpr int32_t kBulletTab = 3;
    static constexpr int32_t kItemTab = 2;
    static constexpr float kInSeconds = 0.15f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kContentDelay = 0.05f;
    static constexpr float kTopBarRise = 100.f;
    static constexpr float kContentAway = 1500.f;
    static constexpr float kMenuSeconds = 0.2f;

    platform::Ref<PanelMoreCap_Store> panelMoreCap;
    platform::Ref<PanelStore_ResourceInfo> resourceInfo;
    // Entry n belongs to tab n; entry 0 is no tab.
    std::vector<platform::Ref<platform::Image>> buttons;
    std::vector<platform::Ref<platform::GameObject>> panels;
    platform::Sprite spriteDefault;
    platform::Sprite spriteActive;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::GameObject> topBar;
    platform::Ref<platform::GameObject> contentObject;
    platform::Ref<platform::GameObject> objKoreaInfo;

    // Tab 0 (none chosen yet) is the bullet tab.
    void OpenStore(int32_t tab) override;
    void ButtonAction(int32_t tab);
    void ClosePanel();
    void ClickItemStore();
    void ClickBulletStore();
    void ClickVipInfo();
    void InAnimation(float time);
    void OutAnimation();

#ifdef CAMPZ_DEBUG_OPTIONS
    void ClickTestCode_01();
    void ClickTestCode_02();
    void ClickTestCode_03();
    void ClickTestCode_04();
#endif

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FirstShow();
    void StopMotion() const;

    bool shown_ = false;
    float topRestY_ = 0.f;
    float contentRestX_ = 0.f;
};
