/*
 * Tells a tap from a hold by timing the touch in Update. OnPointerDown starts a touch, and
 * OnPointerUp or OnDisable ends it through Release, which resets the state and lets go of a held
 * trigger.
 */
#include "battle/hud/FireControl.h"

#include "battle/player/CtrPlayer.h"
#include "platform/time/Time.h"

platform::PointerEventMask FireControl::handledEvents() const {
    return platform::MaskOf({platform::PointerEventKind::Down, platform::PointerEventKind::Up});
}

void FireControl::OnPointerDown(const platform::PointerEventData& /*data*/) {
    touched_ = true;
    holding_ = false;
    touchedFor_ = 0.f;
}

void FireControl::Update() {
    if (!touched_) {
        return;
    }
    touchedFor_ += platform::Time::deltaTime();
    if (touchedFor_ >= kHoldSeconds) {
        holding_ = true;
        if (CtrPlayer* player = CtrPlayer::Instance()) {
            player->OnPressFire();
        }
    }
}

void FireControl::OnPointerUp(const platform::PointerEventData& /*data*/) {
    if (!touched_) {
        return;
    }
    CtrPlayer* player = CtrPlayer::Instance();
    if (player != nullptr && !holding_) {
        player->PlayerAttack();
    }
    Release();
}

// Being disabled in mid-touch ends a hold but does not count as a tap.
void FireControl::OnDisable() {
    if (touched_) {
        Release();
    }
}

void FireControl::Release() {
    // Kept before the flags are cleared, because OnUpFire may follow only a touch that really
    // became a hold.
    const bool held = holding_;
    touched_ = holding_ = false;
    if (CtrPlayer* player = CtrPlayer::Instance(); player != nullptr && held) {
        player->OnUpFire();
    }
}
