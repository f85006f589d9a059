/*
 * Shows a damage text and runs its pop, rise and fade as tweens; the end of the fade returns the
 * object to the pool. OnDisable stops the tweens and shrinks the object to zero for its next use.
 */
#include "battle/effects/CtrTextDamage.h"

#include "battle/pool/PoolingSystem.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

std::string CtrTextDamage::CheckString(double n) {
    return n < 0. ? "1" : PlayerInfo::CheckString(n);
}

void CtrTextDamage::Awake() {
    if (bDummy) {
        platform::Object::Destroy(gameObject(), 5.f);
    }
}

void CtrTextDamage::OnDisable() {
    StopTweens();
    transform().localScale(platform::Vector3::zero());
}

void CtrTextDamage::StopTweens() {
    platform::Tween::Kill(transform());
    if (textDmg.alive()) {
        platform::Tween::Kill(*textDmg);
    }
}

void CtrTextDamage::SetDamage(double damage) {
    SetText(CheckString(damage));
}

void CtrTextDamage::SetText(std::string text) {
    // Kills a fade still running from an earlier text, whose completion would otherwise return the
    // object too early.
    StopTweens();
    if (!textDmg.alive()) {
        return;
    }
    textDmg->alpha(1.f);
    textDmg->text(std::move(text));
    SizeAnim(false);
    platform::GameObject& self = gameObject();
    // The 0.5 s delay plus the 1 s fade make the 1.5 s life. The label is set as target so that
    // StopTweens can find this tween.
    platform::WidgetTween::Fade(*textDmg, 0.f, 1.f)
        .SetDelay(0.5f)
        .SetTarget(*textDmg)
        .OnComplete([ref = platform::Ref<platform::GameObject>(self)] {
            if (ref.alive()) {
                PoolingSystem::DestroyAPS(*ref);
            }
        });
}

void CtrTextDamage::SizeAnim(bool /*critical*/) {
    platform::Transform& own = transform();
    platform::TransformTween::Scale(own, 2.f, 0.1f).SetEase(platform::Ease::InCubic);
    // Growth ends at 0.1 s, the size holds until 0.15 s and settles at 1.5 by 0.3 s.
    platform::TransformTween::Scale(own, 1.5f, 0.15f).SetEase(platform::Ease::OutCubic).SetDelay(0.15f);
    // The end height is taken from the current position, so the object has to be placed before the
    // text is set.
    platform::TransformTween::LocalMoveY(own, own.localPosition().y + 0.2f, 1.f).SetDelay(0.5f);
}
