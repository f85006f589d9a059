/*
 * Joins each tab button to the content at the same position and keeps at most one content active.
 */
#include "camp/group/PanelPlayerGroup_Infos.h"

#include "game_state/sound/SoundManager.h"

void PanelPlayerGroup_Infos::Start() {
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        if (platform::Button* button = tabButtons[i].get()) {
            // The listener holds a reference instead of this, so a click after the block is gone
            // does nothing.
            button->onClick.AddListener([self = platform::Ref<PanelPlayerGroup_Infos>(*this), i] {
                if (PanelPlayerGroup_Infos* live = self.get()) {
                    live->ClickTab(static_cast<int32_t>(i));
                }
            });
        }
    }
    for (const platform::Ref<PanelPlayerGroup_Contents>& content : contents) {
        if (PanelPlayerGroup_Contents* live = content.get()) {
            live->SetData();
        }
    }
    // Called directly and not through ClickTab, so the first tab appears without the tab sound.
    SetContent(0);
}

void PanelPlayerGroup_Infos::ClickTab(int32_t index) {
    SoundManager::Instance()->PlayEffect("common_btn_tab");
    SetContent(index);
}

// An index without a content hides them all.
void PanelPlayerGroup_Infos::SetContent(int32_t index) {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (PanelPlayerGroup_Contents* live = contents[i].get()) {
            live->gameObject().SetActive(static_cast<int32_t>(i) == index);
        }
    }
}
