/*
 * SetCapCount prices the offer and shows it, and ClickBuy trades bullets for caps at that stored
 * price. Either button destroys the panel, so an offer is answered once.
 */
#include "title_lobby/lobby/popups/PanelMoreCap.h"

#include <string>

#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "title_lobby/lobby/popups/Popup_Move_BulletStore.h"

void PanelMoreCap::SetCapCount(int32_t count) {
    if (count < 0) {
        platform::Log::Error("PanelMoreCap: a negative cap count " + std::to_string(count) +
                             " is not offered");
        return;
    }
    countCap = count;
    // Four missing caps cost 20 bullets; zero is a valid count and costs 1.
    cost = count == 0 ? 1 : count * kBulletsPerCap;
    if (platform::Text* text = textCapCount.get()) {
        text->text(std::to_string(countCap));
    }
    if (platform::Text* text = textCost.get()) {
        text->text(std::to_string(cost));
    }
    gameObject().SetActive(true);
}

void PanelMoreCap::ClickBuy() {
    World& world = *World::Instance();
    // Holding exactly the price is enough, and the balance cannot drop below zero.
    if (world.CountBullet() >= cost) {
        world.CountBullet(world.CountBullet() - cost);
        world.CountCap(world.CountCap() + countCap);
        world.SaveData();
    } else {
        Popup_Move_BulletStore::ShowShortOfBullets();
    }
    // An empty std::function throws when called, hence the test. The callback runs after the
    // trade, so the refresh sees the new balances.
    if (updateResourceInfo) {
        updateResourceInfo();
    }
    platform::Object::Destroy(gameObject());
}

void PanelMoreCap::ClickCancel() {
    platform::Object::Destroy(gameObject());
}
