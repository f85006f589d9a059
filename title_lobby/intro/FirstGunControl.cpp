/*
 * Runs the first-weapon screen: the start of a drag moves the card strip one step, a card's button
 * makes the one pick, and the OK leaves for the lobby. OnPointerDown keeps the press point,
 * OnBeginDrag derives the direction from it and MoveBy does the step. Two flags gate this: isDown
 * blocks a swipe while the strip moves, and picked_ ends both swiping and picking.
 */
#include "title_lobby/intro/FirstGunControl.h"

#include "battle/result/PanelFindPlayer.h"
#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "title_lobby/intro/FirstGun.h"
#include "title_lobby/intro/FirstSurvivor.h"
#include "title_lobby/intro/PanelFindPlayerAnim.h"
#include "title_lobby/ui/ScreenLayout.h"

void FirstGunControl::Awake() {
    if (platform::Button* ok = buttonPlayerOk.get()) {
        ScreenLayout::Bind(*ok, *this, &FirstGunControl::ClickPlayerOK);
    }
    if (!guns.empty() && guns.front()) {
        guns.front()->CenterOn();
    }
}

void FirstGunControl::Start() {
    if (platform::Image* cover = blackDim.get()) {
        platform::WidgetTween::Fade(*cover, 0.f, kCoverSeconds).SetEase(platform::Ease::Linear);
    }
    if (GameManager* manager = GameManager::ExistingInstance()) {
        if (PanelLoading* loading = manager->_PanelLoading.get()) {
            loading->LoadingOff();
        }
    }
}

platform::PointerEventMask FirstGunControl::handledEvents() const {
    if (picked_) {
        return 0;
    }
    // The drag's own events are taken too, so that the drag comes here at all.
    return platform::MaskOf({platform::PointerEventKind::Down, platform::PointerEventKind::BeginDrag,
                             platform::PointerEventKind::Drag, platform::PointerEventKind::EndDrag});
}

void FirstGunControl::OnPointerDown(const platform::PointerEventData& data) {
    firstPos = platform::Vector3{data.position.x, data.position.y, 0.f};
}

// A finger going right calls the previous card, going left the next, and an equal x moves nothing.
// With four cards last is 3, so contentNum stays within 0 to 3; with no cards last is -1 and, at
// contentNum 0, neither branch runs, which keeps MoveBy from indexing an empty list.
void FirstGunControl::OnBeginDrag(const platform::PointerEventData& data) {
    const int32_t last = static_cast<int32_t>(guns.size()) - 1;
    if (firstPos.x < data.position.x && contentNum > 0 && !isDown) {
        MoveBy(-1, panelMoveValue);
    } else if (firstPos.x > data.position.x && contentNum < last && !isDown) {
        MoveBy(1, -panelMoveValue);
    }
}

void FirstGunControl::MoveBy(int32_t step, float distance) {
    isDown = true;
    SoundManager::Instance()->PlayEffect("title_sfx_flicking");
    if (FirstGun* centred = guns[static_cast<std::size_t>(contentNum)].get()) {
        centred->CenterOff();
    }
    contentNum += step;
    if (FirstGun* next = guns[static_cast<std::size_t>(contentNum)].get()) {
        next->CenterOn();
    }
    platform::GameObject* strip = content.get();
    // With no strip there is no tween to clear isDown later, so it is cleared here; otherwise
    // swipes would stay blocked.
    if (strip == nullptr) {
        isDown = false;
        return;
    }
    // The move is relative, so it must start from a strip at rest: from x 0 a step of +1 goes to
    // -650, which brings card 1, built at 650, to the middle.
    platform::TransformTween::AnchorMoveX(strip->transform(), distance, kMoveSeconds)
        .SetRelative()
        .SetEase(platform::Ease::InOutCubic)
        .OnComplete([self = platform::Ref<FirstGunControl>(this)] {
            if (FirstGunControl* live = self.get()) {
                live->isDown = false;
            }
        });
}

void FirstGunControl::SelectGun(int32_t selectItem) {
    if (picked_) {
        return;
    }
    SoundManager::Instance()->PlayEffect("title_sfx_flicking_select", 1.f);
    if (platform::GameObject* effect = particle.get()) {
        effect->SetActive(false);
    }
    // Sets picked_ through the reference, so handledEvents returns 0 from here on.
    FirstSurvivor::Pick(selectItem, picked_, panelFindPlayer.get());
    World::Instance()->SaveData();
    for (const platform::Ref<FirstGun>& gun : guns) {
        if (gun && gun->mySelectButton) {
            gun->mySelectButton->interactable(false);
        }
    }
}

void FirstGunControl::ClickPlayerOK() {
    SoundManager::Instance()->PlayEffect("btn_default");
    if (PanelFindPlayerAnim* slides = _PanelFindPlayerAnim.get()) {
        slides->OutAnim();
    }
    World::Instance()->LoadScene(std::string(kLobbyScene), true);
}
