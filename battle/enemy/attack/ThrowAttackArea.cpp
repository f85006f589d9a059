/*
 * Gives an aimed damage area a visible throw: starting it places the object at the hand and tweens
 * it to the area, and landing hides it and shows the blow. Switching the area off hides the object
 * too.
 */
#include "battle/enemy/attack/ThrowAttackArea.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"

void ThrowAttackArea::Awake() {
    AimedAttackArea::Awake();
    if (transformThrowObject.alive()) {
        aniThrowObject = transformThrowObject->GetComponent<platform::SkeletonAnimation>();
        fTime_Throw = LengthOf(aniThrowObject, kThrowAnimation);
    }
}

void ThrowAttackArea::StartThrowObject() {
    if (!transformThrowObject.alive()) {
        return;
    }
    platform::GameObject& thrown = *transformThrowObject;
    thrown.SetActive(true);
    // Without a start position the object flies from wherever it last stood.
    if (transformStartPos.alive()) {
        thrown.transform().position(transformStartPos->transform().position());
    }
    platform::TransformTween::Move(thrown.transform(), GetPosition_Area(), kFlightSeconds)
        .SetEase(platform::Ease::Linear);
    PlayOn(aniThrowObject, kThrowAnimation, false);
}

void ThrowAttackArea::StopThrowObject() {
    SetActive(transformThrowObject, false);
    PlayBlow();
    HangUnderRoot();
}

void ThrowAttackArea::AreaOff() {
    AimedAttackArea::AreaOff();
    SetActive(transformThrowObject, false);
}
