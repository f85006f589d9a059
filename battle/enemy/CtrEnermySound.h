#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// An enemy's own sounds: groans at low volume, a random clip each time with a pause fixed per spawn, cut
// by a full-volume attack sound after which the groans come back a second after it ends; and separate
// sources for a jump's take-off and landing and for an attack's finish. While sound is muted nothing
// new starts, and a loop that met the mute stays ended until the next attack sound or spawn.
class CtrEnermySound : public platform::Behaviour {
public:
    static constexpr float kDefaultVolume = 0.2f;
    static constexpr float kAttackVolume = 1.f;
    // Silence after an attack sound before the groans resume.
    static constexpr float kAfterAttack = 1.f;
    static constexpr float kLeastPause = 1.f;
    static constexpr float kMostPause = 1.5f;

    // Every spawn: fresh clips and pause, and the groans start.
    void SetData();
    void DefaultSound();
    void AttackSound();
    void JumpStartSound();
    void JumpEndSound();

    // --- Fields, in their declared order; clips and sources are set on the template ---
    std::vector<platform::AudioClip> defaultSounds;
    std::vector<platform::AudioClip> AttackSounds;
    platform::Ref<platform::AudioSource> myAS;
    platform::Ref<platform::AudioSource> jumpStartSound;
    platform::Ref<platform::AudioSource> jumpEndSound;
    platform::Ref<platform::AudioSource> finishSound;
    int32_t indexDefault = 0;
    int32_t indexAttack = 0;
    bool bAttack = false;
    float fSoundTime = 1.f;
    float fAddTime = 1.f;
    bool isSOUNDmute = false;

protected:
    void Awake() override;

private:
    static bool Muted();
    static int32_t DrawIndex(const std::vector<platform::AudioClip>& clips);
    void DrawIndexes();
    // Puts the clip on the source and plays it; false when there is none to play.
    bool PlayOnSource(const std::vector<platform::AudioClip>& clips, int32_t index, float volume);
    // Groan, pause, groan again, until sound is muted.
    platform::Routine ProcessDefault();
    // The attack clip's end and a second of silence, then the groans.
    platform::Routine ProcessAttack();
    static void PlayIfLoud(const platform::Ref<platform::AudioSource>& source);

    platform::RoutineHandle loop_;
};
