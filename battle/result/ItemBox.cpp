/*
 * Carries one reward from loot to World. SettingItem stores the item and its pictures, ShowItem
 * and EnableBlueGlow give the closed look, and OpenBox settles the price, pays the item, saves and
 * starts the opening animation. The payment is complete before the animation begins, so the
 * animation is for show and decides nothing. Widgets are reached through Refs and tested before
 * use, so a missing one drops its part of the display and the rest goes on.
 */
#include "battle/result/ItemBox.h"

#include <string>
#include <utility>

#include "battle/result/CtrSuffleBox.h"
#include "battle/result/PanelSearchVictory.h"
#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundList.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"

namespace {

constexpr float kClosedItemHeight = -30.f;
constexpr float kClosedItemScaleY = 0.45f;
constexpr float kGlowHalf = 0.5f;
constexpr float kGlowPulseSeconds = 1.f;
constexpr float kGlowOffSeconds = 0.1f;
constexpr float kItemScaleSeconds = 0.1f;
constexpr float kBackGlowFadeSeconds = 0.3f;
constexpr float kBackGlowScaleSeconds = 0.25f;
constexpr float kOpenedRestSeconds = 0.3f;

void Play(std::string_view sound) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlayEffect(sound);
    }
}

template <class T>
void Show(const platform::Ref<T>& component, bool active) {
    if (T* live = component.get()) {
        live->gameObject().SetActive(active);
    }
}

// One counter of World: its getter and setter.
template <int32_t (World::*Get)() const, void (World::*Set)(int32_t)>
bool Add(World& world, int32_t count) {
    (world.*Set)((world.*Get)() + count);
    // The fixed result lets each case of PayItem pay and report success in a single statement.
    return true;
}

}  // namespace

bool ItemBox::PayItem(int32_t itemID, int32_t count) {
    World* world = World::Instance();
    if (world == nullptr) {
        return false;
    }
    World& w = *world;
    switch (itemID) {
        case 101:
            // Both arguments name the same overloaded member: the template's parameter types pick
            // the getter for the first and the setter for the second. A counter at 12 paid 3 is
            // set to 15. A new item needs a case of this form.
            return Add<&World::CountCap, &World::CountCap>(w, count);
        case 102:
            return Add<&World::CountFood, &World::CountFood>(w, count);
        case 103:
            return Add<&World::CountWater, &World::CountWater>(w, count);
        case 104:
            return Add<&World::CountWood, &World::CountWood>(w, count);
        case 105:
            return Add<&World::CountFuel, &World::CountFuel>(w, count);
        case 106:
            return Add<&World::CountParts, &World::CountParts>(w, count);
        case 107:
            return Add<&World::CountSerum, &World::CountSerum>(w, count);
        case 108:
            return Add<&World::CountFence, &World::CountFence>(w, count);
        case 201:
            return Add<&World::CountArmor, &World::CountArmor>(w, count);
        case 202:
            return Add<&World::CountBomb, &World::CountBomb>(w, count);
        case 203:
            return Add<&World::CountKnife, &World::CountKnife>(w, count);
        case 204:
            return Add<&World::CountCan, &World::CountCan>(w, count);
        case 205:
            return Add<&World::CountCompensator, &World::CountCompensator>(w, count);
        case 206:
            return Add<&World::CountMagazine, &World::CountMagazine>(w, count);
        case 207:
            return Add<&World::CountScope, &World::CountScope>(w, count);
        case 208:
            return Add<&World::CountGrip, &World::CountGrip>(w, count);
        case 301:
            return Add<&World::CountBattleBook, &World::CountBattleBook>(w, count);
        case 401:
            return Add<&World::CountUpgradeItem01, &World::CountUpgradeItem01>(w, count);
        case 402:
            return Add<&World::CountUpgradeItem02, &World::CountUpgradeItem02>(w, count);
        case 403:
            return Add<&World::CountUpgradeItem03, &World::CountUpgradeItem03>(w, count);
        default:
            // The lost amount goes into the log, since no counter shows that something was due.
            platform::Log::Error("[ItemBox] Item " + std::to_string(itemID) +
                                 " names no counter: " + std::to_string(count) + " not paid");
            return false;
    }
}

void ItemBox::SettingItem(int32_t id, std::string text, int32_t count) {
    const CtrSuffleBox* row = _CtrSuffleBox.get();
    if (platform::Image* image = itemImage.get()) {
        image->sprite(
            row != nullptr
                ? CtrSuffleBox::GetSprite(row->spriteItems, "item_" + std::to_string(id)).value_or("")
                : "");
        image->SetNativeSize();
    }
    if (platform::Image* glow = imageItemBackGlow.get()) {
        glow->sprite(
            row != nullptr
                ? CtrSuffleBox::GetSprite(row->spriteBlueGlow, "item_glow_" + std::to_string(id)).value_or("")
                : "");
        glow->SetNativeSize();
        // The back glow starts at scale zero, which keeps it out of sight until OpenAnimation
        // grows it to full size.
        glow->transform().localScale(platform::Vector3{});
    }
    if (platform::Text* title = textTitle.get()) {
        title->text(std::move(text));
    }
    itemID = id;
    itemCount = count;
    // Set even when pictures or the title are missing: what counts is that the box has an item to
    // pay. CtrSuffleBox hides a box without this flag.
    filled_ = true;
}

void ItemBox::ShowItem() {
    platform::GameObject* group = itemGroup.get();
    if (group == nullptr) {
        return;
    }
    // The group returns to full size first, so that the squashing below works on the picture
    // alone.
    group->transform().localScale(platform::Vector3::one());
    Show(textTitle, false);
    if (platform::Image* image = itemImage.get()) {
        platform::Transform& t = image->transform();
        platform::Vector3 position = t.localPosition();
        // Just the height changes here and just the vertical scale below; the picture keeps its
        // other coordinates and its width. At 0.45 it is a little under half as tall.
        position.y = kClosedItemHeight;
        t.localPosition(position);
        platform::Vector3 scale = t.localScale();
        scale.y = kClosedItemScaleY;
        t.localScale(scale);
    }
    // From here on the group belongs to the box's inner holder; OpenAnimation takes it out again.
    if (platform::GameObject* holder = boxitemTransform.get()) {
        group->SetParent(holder, true);
    }
}

void ItemBox::imageBoxGlowOff() {
    if (platform::Image* glow = imageBoxGlow.get()) {
        glow->alpha(0.f);
        glow->gameObject().SetActive(false);
    }
}

void ItemBox::EnableBlueGlow() {
    platform::Image* glow = imageBoxGlowBlue.get();
    if (glow == nullptr) {
        return;
    }
    glow->gameObject().SetActive(true);
    // The pulse starts from whatever alpha the glow has, so it is set to full first. It then runs
    // from 1 to 0.5 in one second and back in the next.
    glow->alpha(1.f);
    platform::WidgetTween::Fade(*glow, kGlowHalf, kGlowPulseSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

platform::Button* ItemBox::button() const {
    const platform::Animator* anim = boxAnim.get();
    return anim != nullptr ? anim->gameObject().GetComponent<platform::Button>() : nullptr;
}

void ItemBox::OpenBox() {
    PanelSearchVictory* panel = panelSearchVictory.get();
    World* world = World::Instance();
    // While the panel locks its boxes a click has no effect at all: nothing is charged, paid or
    // played.
    if (panel == nullptr || world == nullptr || panel->bLockBox) {
        return;
    }
    platform::GameObject* effect = nullptr;
    // With a totalCountItem of 3, a countItem of 0, 1 or 2 opens the box free, and from 3 on it
    // costs bullets.
    if (panel->countItem < panel->totalCountItem) {
        Play(SoundList::sound_play_explore_btn_boxopen);
        effect = fxBoom.get();
    } else if (world->CountBullet() < kBulletPrice) {
        // Ends the click before anything is charged or paid, so the box stays closed and
        // clickable. At a price of 5, four bullets end up here, while five are enough and leave
        // none.
        if (GameManager* manager = GameManager::Instance()) {
            manager->BottomWarringToast(platform::Localization::Current().Translate(kNoBulletsTerm));
        }
        return;
    } else {
        Play(SoundList::sound_play_explore_btn_boxopen_bullet);
        // The price is taken before GetItem, so the save in there covers both the bullets spent
        // and the item received.
        world->CountBullet(world->CountBullet() - kBulletPrice);
        effect = fxBoomGun.get();
    }
    GetItem();
    panel->ClickBox();
    if (platform::Button* click = button()) {
        // The disabled button is what keeps a box from being opened and paid a second time;
        // OpenBox itself does not ask whether it was opened before.
        click->interactable(false);
    }
    StartCoroutine(OpenAnimation());
    if (effect != nullptr) {
        effect->SetActive(true);
    }
}

void ItemBox::GetItem() {
    PayItem(itemID, itemCount);
    if (World* world = World::Instance()) {
        // Saving follows the payment at once, so the reward does not depend on the animation or
        // the screen lasting until its end.
        world->SaveData();
    }
}

platform::Routine ItemBox::OpenAnimation() {
    Show(itemImage, false);
    if (platform::Animator* anim = boxAnim.get()) {
        anim->SetBool(kOpenBool, true);
    }
    Show(textTitle, true);
    if (platform::Image* glow = imageBoxGlowBlue.get()) {
        // The pulse never ends by itself. Left running, it would go on writing the same alpha that
        // the fade to zero writes.
        platform::Tween::Kill(*glow);
        platform::WidgetTween::Fade(*glow, 0.f, kGlowOffSeconds).SetEase(platform::Ease::OutBack);
    }
    if (platform::GameObject* group = itemGroup.get()) {
        // The group leaves the inner holder for the box's own object before it grows, undoing the
        // move made in ShowItem.
        group->SetParent(&gameObject(), true);
        platform::TransformTween::Scale(group->transform(), 1.f, kItemScaleSeconds)
            .SetEase(platform::Ease::OutBack);
    }
    if (platform::Image* back = imageItemBackGlow.get()) {
        // The glow grows from the zero scale given in SettingItem and is at full size after 0.25
        // seconds, shortly before its fade ends at 0.3.
        back->gameObject().SetActive(true);
        platform::WidgetTween::Fade(*back, 1.f, kBackGlowFadeSeconds).SetEase(platform::Ease::OutCubic);
        platform::TransformTween::Scale(back->transform(), 1.f, kBackGlowScaleSeconds)
            .SetEase(platform::Ease::OutBack);
    }
    co_await platform::WaitForSeconds(kOpenedRestSeconds);
}
