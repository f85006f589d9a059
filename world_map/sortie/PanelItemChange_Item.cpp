/*
 * Shows one entry's stock and chosen mark and passes its taps to the panel, which updates the
 * choice and answers through EnableCheck.
 */
#include "world_map/sortie/PanelItemChange_Item.h"

#include <string>

#include "game_state/world/World.h"
#include "world_map/rules/SortieRules.h"
#include "world_map/sortie/PanelItemChange.h"
#include "world_map/sortie/SortieUi.h"

void PanelItemChange_Item::Awake() {
    SortieUi::Bind(button, *this, &PanelItemChange_Item::ClickItem);
}

void PanelItemChange_Item::SetData() {
    countItem = SortieRules::Stock(*World::Instance(), static_cast<int32_t>(type)).value_or(0);
    if (textCount) {
        textCount->text(std::to_string(countItem));
    }
}

void PanelItemChange_Item::EnableCheck(bool check) {
    bCheck = check;
    if (bgImage) {
        bgImage->sprite(check ? bgActive.name : bgDefault.name);
    }
}

void PanelItemChange_Item::ClickItem() {
    SortieUi::Play(SortieUi::kOption);
    PanelItemChange* panel = panelItemChange.get();
    // The sound has already played for a tap dropped here, be it for no stock, a running pause or
    // no panel.
    if (countItem == 0 || bEnbleClick || panel == nullptr) {
        return;
    }
    bEnbleClick = true;
    panel->SelectItem(itemID);
    // The callback holds a reference and checks it, because the entry may be gone when the pause
    // ends.
    Invoke(
        [self = platform::Ref<PanelItemChange_Item>(*this)] {
            if (PanelItemChange_Item* live = self.get()) {
                live->bEnbleClick = false;
            }
        },
        kTapPauseSeconds);
}
