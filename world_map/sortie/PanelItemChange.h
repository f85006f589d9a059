#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "world_map/rules/ItemChoice.h"
#include "world_map/rules/SortieRules.h"
#include "world_map/sortie/PanelItemChange_Item.h"
#include "world_map/sortie/SortieChoicePanel.h"

// The battle-item choice over the map detail: which of the eight items the current survivor takes,
// as many as its grade's usable slots. The choice lives in the entries until the panel closes; only
// the close writes the survivor's slots (all -1, then the chosen types in entry order). Nothing is paid
// or saved here.
class PanelItemChange : public SortieChoicePanel {
public:
    static constexpr const char* kNoItemToast = "장착 가능한 아이템이 없습니다.";
    static constexpr float kSeconds = 0.15f;
    static constexpr float kAwayX = 1500.f;
    static constexpr float kTopBarRise = 100.f;

    std::array<platform::Ref<PanelItemChange_Item>, SortieRules::kItemTypes> items;
    int32_t totalCountItem = 1;
    platform::Ref<platform::Text> textCount;
    platform::Ref<platform::Text> textTotalCount;
    // Shown again when the panel closes; optional.
    platform::Ref<platform::GameObject> objPrevPanel;
    platform::Ref<platform::GameObject> topBar;
    platform::Ref<platform::GameObject> textGorup;
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::Button> buttonDone;

    void InitData();
    void SelectItem(int32_t itemID);
    void SetData_ItemSlots();
    void ClosePanel();
    void InAnimation();
    void OutAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Close() override { ClosePanel(); }
    void MovedIn() override;

private:
    void ShowChoice();
    void StopMotion() const;

    ItemChoice choice_;
    float textRestX_ = 0.f;
    float topRestY_ = 0.f;
};
