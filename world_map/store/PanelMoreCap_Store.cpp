/*
 * Quotes a cap price in bullets and takes the payment: SetCapCount works out cost, shows it and
 * opens the popup, and ClickBuy later charges that stored cost.
 */
#include "world_map/store/PanelMoreCap_Store.h"

#include <limits>
#include <string>

#include "game_state/world/World.h"
#include "world_map/sortie/SortieUi.h"
#include "world_map/store/ListItem_Item.h"
#include "world_map/store/StoreLobby.h"

void PanelMoreCap_Store::SetCapCount(int32_t count) {
    countCap = count;
    // The product is made in 64 bits and then capped: 12 caps cost 60 bullets, while 500000000
    // caps would give 2500000000 and are held at 2147483647.
    const int64_t bullets = count == 0 ? 1 : static_cast<int64_t>(kBulletsPerCap) * count;
    cost = bullets > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                         : static_cast<int32_t>(bullets);
    if (platform::Text* text = textCountCap.get()) {
        text->text(std::to_string(countCap));
    }
    if (platform::Text* text = textCountBullet.get()) {
        text->text(std::to_string(cost));
    }
    gameObject().SetActive(true);
}

void PanelMoreCap_Store::ClickBuy() {
    SortieUi::Play(StoreLobby::kAction);
    World& world = *World::Instance();
    ListItem_Item* item = listItem.get();
    // Fullness is tested before the balance, so no bullets are spent on goods that would add
    // nothing.
    if (item != nullptr && item->Full()) {
        StoreLobby::StoreFull();
    } else if (item != nullptr && world.CountBullet() >= cost) {
        world.CountBullet(world.CountBullet() - cost);
        item->AddItem();
    } else {
        StoreLobby::BulletShortage();
    }
    gameObject().SetActive(false);
}

void PanelMoreCap_Store::ClickCancel() {
    SortieUi::Play(SortieUi::kClose);
    gameObject().SetActive(false);
}
