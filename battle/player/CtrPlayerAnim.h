#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class CtrPlayer;

// On a skeleton object of the survivor: takes the key-frame events of its animator's clips, the steps
// and the jump sounds, and the end of the roll, which it passes to the survivor.
class CtrPlayerAnim : public platform::Behaviour {
public:
    void StepLeft();
    void StepRight();
    void SoundJump();
    void RollEnd();

    platform::Ref<CtrPlayer> _CtrPlayer;
    platform::Ref<platform::AudioSource> audio;
    std::vector<platform::AudioClip> soundStepLeft;
    std::vector<platform::AudioClip> soundStepRight;
    std::optional<platform::AudioClip> soundJump;
    bool isSOUNDmute = false;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnAnimationEvent(const std::string& name);
    void PlayOneOf(const std::vector<platform::AudioClip>& clips);

    platform::Subscription events_;
};
