#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "world_map/sortie/PanelPlayerChange_Item.h"
#include "world_map/sortie/SortieChoicePanel.h"

// The survivor choice over the map detail: one entry per owned survivor, the current one marked; a
// choice makes that survivor current at once (nothing is saved here). A switch shows only the survivors
// whose weapon type is the sortie's best one.
class PanelPlayerChange : public SortieChoicePanel {
public:
    static constexpr float kSeconds = 0.15f;
    static constexpr float kAwayX = 1500.f;
    static constexpr float kTopBarRise = 100.f;
    static constexpr float kFirstEntryX = -450.f;
    static constexpr float kEntrySpacing = 280.f;

    int32_t bestWeaponType = 2;
    // Entries are made under it from entryTemplate.
    platform::Ref<platform::GameObject> contentPlayer;
    std::string entryTemplate;
    platform::Ref<platform::Toggle> toggle;
    bool bCheckBestWeapon = false;
    std::vector<platform::Ref<PanelPlayerChange_Item>> listPlayerItem;
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::GameObject> topBar;
    platform::Ref<platform::Button> buttonClose;

    void InitData();
    void SetData();
    void SelectItem(int32_t indexSelected);
    void ClickToggleBestWeapon();
    void ShowBestWeaponType(int32_t type);
    void ShowAllItem();
    void ClosePlayerChange();
    void InAnimation();
    void OutAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void Close() override { ClosePlayerChange(); }

private:
    void RemoveEntries();
    void StopMotion() const;

    float topRestY_ = 0.f;
};
