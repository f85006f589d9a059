/*
 * Shows the gifts held in the network manager's listGiftItem as rows and keeps the state that lets
 * one claim run at a time. OnEnable publishes the popup in the manager's slot and builds the rows;
 * GiftBox_Item sets bProcessUseItem and EndClaim clears it. DestroyGiftItem takes rows away
 * singly, and once none is left CheckGiftItem or ClickClose empties the list.
 */
#include "world_map/gift/Popup_GiftBox.h"

#include <algorithm>

#include "game_state/network/MgrNetwork.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/sound/SoundManager.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Wait.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/gift/GiftBox_Item.h"

void Popup_GiftBox::OnEnable() {
    if (MgrNetwork* network = MgrNetwork::Instance()) {
        network->popup_GiftBox.Fill(*this);
    }
    SetData();
}

void Popup_GiftBox::OnDestroy() {
    // ClickClose may have cleared the slot already and another popup filled it, so only this
    // popup's own entry is removed.
    if (MgrNetwork* network = MgrNetwork::Instance();
        network != nullptr && network->popup_GiftBox.get() == this) {
        network->popup_GiftBox.Clear();
    }
}

void Popup_GiftBox::SetData() {
    DestroyRows();
    platform::GameObject* parent = contents.get();
    MgrNetwork* network = MgrNetwork::Instance();
    const std::size_t count = network != nullptr ? network->listGiftItem.size() : 0;
    // A nonzero count implies a network manager, which is why the body uses network without a
    // test.
    for (std::size_t i = 0; parent != nullptr && i < count; ++i) {
        platform::GameObject* copy = platform::Object::Instantiate(GiftBox_Item::kTemplate, parent);
        GiftBox_Item* row = copy != nullptr ? copy->GetComponent<GiftBox_Item>() : nullptr;
        if (row == nullptr) {
            continue;
        }
        platform::Transform& place = copy->transform();
        place.localPosition({0.f, 0.f, 0.f});
        place.localScale({1.f, 1.f, 1.f});
        place.localEulerZ(0.f);
        // Without this link ClickReward would return at once.
        row->popup = *this;
        row->SetData(network->listGiftItem[i]);
        // The position in the list, kept for the row's life. After row 1 of 0, 1 and 2 goes, row 2
        // sits second in items but still answers to 2, so DestroyGiftItem searches by this number.
        row->indexItem(static_cast<int32_t>(i));
        items.emplace_back(*row);
    }
    ScreenLayout::Show(objEmpty, count == 0);
}

void Popup_GiftBox::CheckGiftItem() {
    StartCoroutine(CheckGiftItemCo());
}

platform::Routine Popup_GiftBox::CheckGiftItemCo() {
    co_await platform::WaitForSeconds(kEmptyCheckSeconds);
    // Counted after the wait, so a row removed in the meantime is no longer included.
    if (RowsLeft() == 0) {
        ScreenLayout::Show(objEmpty, true);
        if (MgrNetwork* network = MgrNetwork::Instance()) {
            network->listGiftItem.clear();
        }
    }
}

void Popup_GiftBox::EndClaim() {
    bProcessUseItem = false;
    EnableRewardButton(true);
}

void Popup_GiftBox::EnableRewardButton(bool b) {
    for (const platform::Ref<GiftBox_Item>& item : items) {
        if (GiftBox_Item* row = item.get()) {
            if (platform::Button* button = row->btnReward.get()) {
                button->interactable(b);
            }
        }
    }
}

void Popup_GiftBox::DestroyGiftItem(int32_t index) {
    const auto found =
        std::find_if(items.begin(), items.end(), [index](const platform::Ref<GiftBox_Item>& item) {
            return item.alive() && item->indexItem() == index;
        });
    if (found == items.end()) {
        return;
    }
    // Destroyed before the erase, which invalidates found.
    platform::Object::Destroy((*found)->gameObject());
    items.erase(found);
}

void Popup_GiftBox::ClickClose() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect("common_btn_close");
    }
    MgrNetwork* network = MgrNetwork::Instance();
    // Counted before DestroyRows empties items; afterwards the count would be 0 and gifts still
    // unclaimed would be dropped from the list.
    if (RowsLeft() == 0 && network != nullptr) {
        network->listGiftItem.clear();
    }
    if (IMgrNewItems* badges = IMgrNewItems::slot.get()) {
        badges->Check_HiddenMenu();
    }
    if (network != nullptr && network->popup_GiftBox.get() == this) {
        network->popup_GiftBox.Clear();
    }
    DestroyRows();
    platform::Object::Destroy(gameObject());
}

std::size_t Popup_GiftBox::RowsLeft() const {
    // A Ref can stay in items after its row is destroyed, so the size of items alone would count
    // too many.
    return static_cast<std::size_t>(std::count_if(
        items.begin(), items.end(), [](const platform::Ref<GiftBox_Item>& item) { return item.alive(); }));
}

void Popup_GiftBox::DestroyRows() {
    if (platform::GameObject* parent = contents.get()) {
        for (platform::GameObject* child : parent->children()) {
            platform::Object::Destroy(*child);
        }
    }
    items.clear();
}
