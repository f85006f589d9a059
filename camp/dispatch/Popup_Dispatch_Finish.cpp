/*
 * Confirms and charges an early finish. SetData fixes the view, the mission and the price;
 * ClickFinish tests them against the present state, takes the bullets and then hands over to the
 * view's SetFinishByBullet.
 */
#include "camp/dispatch/Popup_Dispatch_Finish.h"

#include <string>

#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/dispatch/PanelDispatch_Item_Search.h"
#include "camp/manage/PanelText.h"
#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Localization.h"

namespace camp {

void Popup_Dispatch_Finish::SetData(PanelDispatch_Item_Search& view) {
    item = view;
    const PanelDispatch_Item* entry = view.ctrDisPatchItem.get();
    // Held weakly, so an open popup does not keep a removed mission alive.
    mission_ = entry != nullptr ? entry->info : nullptr;
    // Fixed on opening: the amount shown is the amount taken, even if the price has changed since.
    priceFinish = view.GetPriceFinish();
    PanelText::Write(textPriceFinish, std::to_string(priceFinish));
}

void Popup_Dispatch_Finish::ClickFinish() {
    PanelDispatch_Item_Search* view = item.get();
    World& world = *World::Instance();
    // The lock keeps the mission alive through the click, so the pointer comparison below cannot
    // match a new mission placed at the same address.
    const std::shared_ptr<DispatchItemInfo> asked = mission_.lock();
    if (view == nullptr || !asked || view->Mission() != asked.get() || !view->Running()) {
        // The mission ended (or went) while the popup was open: it finishes by itself, for nothing.
    } else if (world.CountBullet() < priceFinish) {
        SoundManager::Instance()->PlayEffect("common_sfx_tooltip_warning");
        GameManager::Instance()->BottomWarringToast(
            platform::Localization::Current().Translate(PanelDispatch_Item_Search::kBulletShortageTerm));
    } else {
        SoundManager::Instance()->PlayEffect("common_btn_in");
        world.CountBullet(world.CountBullet() - priceFinish);
        world.SaveData();
        view->SetFinishByBullet();
    }
    // Reached by every branch, so a refused payment closes the popup too.
    gameObject().SetActive(false);
}

void Popup_Dispatch_Finish::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    gameObject().SetActive(false);
}

}  // namespace camp
