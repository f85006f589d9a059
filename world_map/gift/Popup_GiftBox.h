#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game_state/screens/IPopup_GiftBox.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class GiftBox_Item;

// The gift box popup of the main lobby: one row per gift of MgrNetwork::listGiftItem, rebuilt in list
// order each time it is shown, and the empty note when there is none. One claim runs at a time; while it
// does every claim button is off, and they come back when MgrNetwork reports the claim over.
class Popup_GiftBox : public platform::Behaviour, public IPopup_GiftBox {
public:
    static constexpr std::string_view kTemplate = "Panels/Popup_GiftBox";
    // How long after a grant the popup looks for rows left, in seconds of game time.
    static constexpr float kEmptyCheckSeconds = 0.5f;

    platform::Ref<platform::GameObject> contents;
    platform::Ref<platform::GameObject> objEmpty;
    bool bProcessUseItem = false;
    std::vector<platform::Ref<GiftBox_Item>> items;

    void SetData();
    void CheckGiftItem() override;
    void EndClaim() override;
    void EnableRewardButton(bool b);
    void DestroyGiftItem(int32_t index);
    void ClickClose();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::Routine CheckGiftItemCo();
    // Rows under contents that are not on their way out.
    std::size_t RowsLeft() const;
    void DestroyRows();
};
