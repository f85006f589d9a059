/*
 * Rolls a box's content and pays it out when the player touches the box. Awake calls SetData,
 * which fixes indexItem and itemCount and dresses the closed box; the trigger later leads through
 * OpenBox to GetItem, which pays exactly that stored roll, and to StartTweens, which plays the
 * opening. The item index ties together the draw table, the sprite array and the switch in
 * GetItem, so their order must stay the same.
 */
#include "battle/items/CtrDropItem.h"

#include <array>
#include <string>

#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/random/RandomSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Text.h"

namespace {

// The last draw of each item index, in index order: caps take half of the draws.
constexpr std::array<int32_t, CtrDropItem::kItemCount> kLastDraw{499, 549, 599, 639, 669, 699, 729, 759,
                                                                 789, 819, 849, 879, 909, 929, 969, 999};
// One more than the table's last bound; the two must change together, or some draws fall off the
// table or some items lose their share.
constexpr int32_t kDraws = 1000;

using Getter = int32_t (World::*)() const;
using Setter = void (World::*)(int32_t);

// Adds to a World counter through its property, so its mirror and currency record see the change.
void Add(World& w, Getter get, Setter set, int32_t amount) {
    (w.*set)((w.*get)() + amount);
}

}  // namespace

// The bounds are inclusive and rising, so the first one not below the draw wins: 499 gives index
// 0, 500 gives 1 and 640 gives 4. An item's chance is the distance to the bound before it; index
// 13 covers 910 to 929, which is 2 percent.
int32_t CtrDropItem::ItemOfDraw(int32_t draw) {
    for (int32_t index = 0; index < kItemCount; ++index) {
        if (draw <= kLastDraw[index]) {
            return index;
        }
    }
    return kItemCount - 1;
}

int32_t CtrDropItem::FindAmount(int32_t level) {
    if (level == 0) {
        return 1;
    }
    // The cast drops the fraction, so the amount rises only at every tenth level: level 9 gives 1,
    // level 10 gives 2 and level 25 gives 3.
    return static_cast<int32_t>(1.f + 0.1f * static_cast<float>(level));
}

int32_t CtrDropItem::AmountOf(int32_t index) {
    const World& w = *World::Instance();
    switch (index) {
        case kFood:
            return FindAmount(w.LevelFindFood());
        case kWater:
            return FindAmount(w.LevelFindWater());
        case kWood:
            return FindAmount(w.LevelFindWood());
        case kParts:
            return FindAmount(w.LevelFindParts());
        // Every other item, caps included, pays one whatever the search levels are.
        default:
            return 1;
    }
}

void CtrDropItem::Awake() {
    SetData();
}

void CtrDropItem::SetData() {
    indexItem = ItemOfDraw(platform::Engine::Current().random().RangeInt(0, kDraws));
    // Fixed at the roll, so a search level gained before the box is opened does not change the
    // amount on its label.
    itemCount = AmountOf(indexItem);
    if (textCount.alive()) {
        textCount->text("+" + std::to_string(itemCount));
    }
    if (imgBox.alive()) {
        imgBox->sprite(spriteCloseBox.name);
    }
    if (imgItem.alive()) {
        imgItem->sprite(spriteItems[static_cast<std::size_t>(indexItem)].name);
    }
    if (objItem.alive()) {
        // The item stays hidden until OpenBox shows it.
        objItem->SetActive(false);
    }
}

void CtrDropItem::OnTriggerEnter2D(platform::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) {
        OpenBox();
    }
}

void CtrDropItem::OpenBox() {
    // The trigger going off is what makes the box open once; without one a box could pay on every contact.
    if (collider2D.alive() && !collider2D->enabled()) {
        return;
    }
    SoundManager::Instance()->PlayEffect("play_common_sfx_dropitem");
    if (collider2D.alive()) {
        // Switched off before the payout, so a further contact stops at the check above.
        collider2D->enabled(false);
    }
    if (imgBox.alive()) {
        imgBox->sprite(spriteOpenBox.name);
    }
    if (objItem.alive()) {
        objItem->SetActive(true);
    }
    // Paid before the tweens start, so the payout does not depend on the animation finishing.
    GetItem(indexItem);
    StartTweens();
}

void CtrDropItem::StartTweens() {
    if (imgBox.alive()) {
        // The fade is over after 0.4 seconds, well before the rise ends at 1 second.
        platform::WidgetTween::Fade(*imgBox, 0.f, kFadeSeconds)
            .SetEase(platform::Ease::InFlash)
            .SetDelay(kFadeDelay);
    }
    platform::GameObject* item = objItem.get();
    if (item == nullptr) {
        return;
    }
    platform::Transform& rise = item->transform();
    // Only the height is reset; x and z keep the values set in the scene.
    rise.localPosition({rise.localPosition().x, kRiseFromY, rise.localPosition().z});
    platform::TransformTween::LocalMoveY(rise, kRiseToY, kRiseSeconds)
        .OnComplete([box = platform::Ref<platform::GameObject>(gameObject())] {
            // The whole box is hidden when the rise ends, since hiding it earlier would take the
            // item with it. The Ref covers a box destroyed in the meantime.
            if (box.alive()) {
                box->SetActive(false);
            }
        });
}

void CtrDropItem::GetItem(int32_t /*index*/) {
    World& w = *World::Instance();
    switch (indexItem) {
        case 0:
            // The same name is passed twice because World overloads it: the Getter and Setter
            // parameter types pick the reading and the writing version.
            return Add(w, &World::CountCap, &World::CountCap, itemCount);
        case kFood:
            return Add(w, &World::CountFood, &World::CountFood, itemCount);
        case kWater:
            return Add(w, &World::CountWater, &World::CountWater, itemCount);
        case kWood:
            return Add(w, &World::CountWood, &World::CountWood, itemCount);
        case 4:
            return Add(w, &World::CountFuel, &World::CountFuel, itemCount);
        case kParts:
            return Add(w, &World::CountParts, &World::CountParts, itemCount);
        case 6:
            return Add(w, &World::CountSerum, &World::CountSerum, itemCount);
        case 7:
            return Add(w, &World::CountFence, &World::CountFence, itemCount);
        case 8:
            return Add(w, &World::CountArmor, &World::CountArmor, itemCount);
        case 9:
            return Add(w, &World::CountBomb, &World::CountBomb, itemCount);
        case 10:
            return Add(w, &World::CountKnife, &World::CountKnife, itemCount);
        case 11:
            return Add(w, &World::CountCan, &World::CountCan, itemCount);
        case 12:
            return Add(w, &World::CountCompensator, &World::CountCompensator, itemCount);
        case 13:
            return Add(w, &World::CountMagazine, &World::CountMagazine, itemCount);
        case 14:
            return Add(w, &World::CountScope, &World::CountScope, itemCount);
        case 15:
            return Add(w, &World::CountGrip, &World::CountGrip, itemCount);
        // An index without a counter pays nothing.
        default:
            return;
    }
}
