/*
 * Plays an enemy's groans and attack sounds on one shared audio source, so one cuts the other.
 * SetData draws the clips and the pause and starts the groan loop; AttackSound stops that loop,
 * plays its clip and starts a routine that leads back into it. PlayOnSource records the length of
 * the clip it started in fSoundTime, and the routines wait by that value. loop_ holds whichever of
 * the two routines is running.
 */
#include "battle/enemy/CtrEnermySound.h"

#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/tasks/Wait.h"

bool CtrEnermySound::Muted() {
    return World::Instance()->isSOUNDmute;
}

// For an empty list the index drawn doesn't matter: PlayOnSource refuses it, as no index is below
// a size of 0.
int32_t CtrEnermySound::DrawIndex(const std::vector<platform::AudioClip>& clips) {
    return platform::Engine::Current().random().RangeInt(0, static_cast<int32_t>(clips.size()));
}

void CtrEnermySound::DrawIndexes() {
    indexDefault = DrawIndex(defaultSounds);
    indexAttack = DrawIndex(AttackSounds);
}

void CtrEnermySound::Awake() {
    // The clips are drawn at each spawn (SetData) before anything plays, so none are drawn here: a copy
    // the pool makes up front would only spend draws of the battle's random source.
    isSOUNDmute = Muted();
}

void CtrEnermySound::SetData() {
    isSOUNDmute = Muted();
    // The draws come before DefaultSound, which plays indexDefault without drawing it anew.
    DrawIndexes();
    fAddTime = platform::Engine::Current().random().RangeFloat(kLeastPause, kMostPause);
    DefaultSound();
}

bool CtrEnermySound::PlayOnSource(const std::vector<platform::AudioClip>& clips, int32_t index,
                                  float volume) {
    // On a refusal the source keeps playing what it had and fSoundTime keeps its value; the
    // callers then start no loop.
    if (!myAS.alive() || index < 0 || static_cast<std::size_t>(index) >= clips.size()) {
        return false;
    }
    platform::AudioSource& source = *myAS;
    source.Stop();
    source.clip(clips[static_cast<std::size_t>(index)]);
    source.volume(volume);
    source.Play();
    fSoundTime = clips[static_cast<std::size_t>(index)].length;
    return true;
}

void CtrEnermySound::DefaultSound() {
    if (Muted()) {
        return;
    }
    // One loop per enemy: a new start replaces the running one.
    StopCoroutine(loop_);
    // Cleared first, so that no stale handle remains when there is no clip to play.
    loop_ = {};
    if (PlayOnSource(defaultSounds, indexDefault, kDefaultVolume)) {
        loop_ = StartCoroutine(ProcessDefault());
    }
}

platform::Routine CtrEnermySound::ProcessDefault() {
    for (;;) {
        // The pause is counted from the clip's end: a 2 s groan with a pause of 1.2 s is followed
        // by the next after 3.2 s.
        co_await platform::WaitForSeconds(fSoundTime + fAddTime);
        indexDefault = DrawIndex(defaultSounds);
        if (Muted() || !PlayOnSource(defaultSounds, indexDefault, kDefaultVolume)) {
            co_return;
        }
    }
}

void CtrEnermySound::AttackSound() {
    // Under mute the running loop is left alone; it ends by itself at its next groan.
    if (Muted()) {
        return;
    }
    StopAllCoroutines();
    loop_ = {};
    if (myAS.alive()) {
        myAS->Stop();
    }
    indexAttack = DrawIndex(AttackSounds);
    if (PlayOnSource(AttackSounds, indexAttack, kAttackVolume)) {
        loop_ = StartCoroutine(ProcessAttack());
    }
}

platform::Routine CtrEnermySound::ProcessAttack() {
    co_await platform::WaitForSeconds(fSoundTime);
    co_await platform::WaitForSeconds(kAfterAttack);
    // The first groan is played here because ProcessDefault begins by waiting for a clip already
    // started. Going straight into it would add another clip length and pause of silence.
    indexDefault = DrawIndex(defaultSounds);
    if (Muted() || !PlayOnSource(defaultSounds, indexDefault, kDefaultVolume)) {
        co_return;
    }
    co_await ProcessDefault();
}

void CtrEnermySound::PlayIfLoud(const platform::Ref<platform::AudioSource>& source) {
    if (!Muted() && source.alive()) {
        source->Play();
    }
}

void CtrEnermySound::JumpStartSound() {
    PlayIfLoud(jumpStartSound);
}

void CtrEnermySound::JumpEndSound() {
    PlayIfLoud(jumpEndSound);
}
