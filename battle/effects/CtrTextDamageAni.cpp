/*
 * Writes one text to all three labels and returns the object to the pool after a delay; SetDamage,
 * SetScore and Velkrast differ only in the text they pass to Show.
 */
#include "battle/effects/CtrTextDamageAni.h"

#include "battle/effects/CtrTextDamage.h"
#include "battle/pool/PoolingSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/WidgetTween.h"

void CtrTextDamageAni::Awake() {
    if (bDummy) {
        platform::Object::Destroy(gameObject(), 5.f);
    }
}

void CtrTextDamageAni::OnDisable() {
    platform::TransformTween::Scale(transform(), 0.f, 0.f);
}

void CtrTextDamageAni::SetDamage(double damage) {
    // Uses the plain number's formatting, so a negative damage reads "1" here too.
    Show(CtrTextDamage::CheckString(damage));
}

void CtrTextDamageAni::SetScore(int32_t score) {
    Show(std::to_string(score));
}

void CtrTextDamageAni::Velkrast() {
    Show("");
}

void CtrTextDamageAni::Show(const std::string& text) {
    for (const platform::Ref<platform::Text>& label : {textDmg, textDmg01, textDmg02}) {
        if (label.alive()) {
            label->text(text);
        }
    }
    if (!textDmg.alive()) {
        return;
    }
    // Serves as a timer: a fade of zero length to full alpha, delayed 0.5 s, whose completion
    // returns the object.
    platform::WidgetTween::Fade(*textDmg, 1.f, 0.f)
        .SetDelay(0.5f)
        .SetTarget(*textDmg)
        .OnComplete([ref = platform::Ref<platform::GameObject>(gameObject())] {
            if (ref.alive()) {
                PoolingSystem::DestroyAPS(*ref);
            }
        });
}
