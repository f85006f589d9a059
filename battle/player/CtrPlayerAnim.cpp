/*
 * Turns named animation events into sounds and one call to the survivor. Awake subscribes to the
 * animator on the same object, and OnAnimationEvent passes each known name to its method. The
 * survivor's roll depends on this path, since RollEnd is what lets it roll again.
 */
#include "battle/player/CtrPlayerAnim.h"

#include "battle/player/CtrPlayer.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/random/RandomSource.h"

void CtrPlayerAnim::Awake() {
    if (platform::Animator* animator = gameObject().GetComponent<platform::Animator>()) {
        // The callback holds a bare this, so the subscription is kept as a member of the object it
        // calls.
        events_ =
            animator->animationEvent().Subscribe([this](const std::string& name) { OnAnimationEvent(name); });
    }
}

void CtrPlayerAnim::Start() {
    // Read once: a later change of the setting in World does not reach this copy.
    isSOUNDmute = World::Instance()->isSOUNDmute;
}

void CtrPlayerAnim::OnAnimationEvent(const std::string& name) {
    // Names must match exactly; others are ignored.
    if (name == "StepLeft") {
        StepLeft();
    } else if (name == "StepRight") {
        StepRight();
    } else if (name == "SoundJump") {
        SoundJump();
    } else if (name == "RollEnd") {
        RollEnd();
    }
}

void CtrPlayerAnim::PlayOneOf(const std::vector<platform::AudioClip>& clips) {
    platform::AudioSource* source = audio.get();
    if (isSOUNDmute || source == nullptr || clips.empty()) {
        return;
    }
    const int32_t pick = platform::Engine::Current().random().RangeInt(0, static_cast<int32_t>(clips.size()));
    source->PlayOneShot(clips[static_cast<std::size_t>(pick)]);
}

void CtrPlayerAnim::StepLeft() {
    PlayOneOf(soundStepLeft);
}

void CtrPlayerAnim::StepRight() {
    PlayOneOf(soundStepRight);
}

void CtrPlayerAnim::SoundJump() {
    platform::AudioSource* source = audio.get();
    if (!isSOUNDmute && source != nullptr && soundJump) {
        source->PlayOneShot(*soundJump);
    }
}

void CtrPlayerAnim::RollEnd() {
    if (CtrPlayer* player = _CtrPlayer.get()) {
        player->RollEnd();
    }
}
