/*
 * Turns sound names into playing audio sources on child objects. Public calls go through the mute
 * test where one applies and end in PlayOnLayer, which finds the clip and hands it to PlayClip,
 * directly or by way of the PlayWhenLoaded task. Looping sounds are remembered in activeBGM or
 * activeSubBGM, and pausing, resuming, stopping and replacing work through those references.
 * One-shot sounds are not remembered; their objects are removed after the clip's length or by
 * StopEffectSound. The clip cache serves both layers and the effects.
 */
#include "game_state/sound/SoundManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioClipManifest.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr std::string_view kTag = "[SoundManager] ";

// Without a World there are no settings to read, and that counts as muted.
bool EffectsAllowed() {
    const World* world = World::ExistingInstance();
    return world != nullptr && !world->isSOUNDmute;
}

}  // namespace

bool SoundManager::MusicAllowed() {
    const World* world = World::ExistingInstance();
    return world != nullptr && !world->isBGMmute;
}

// ---- effects --------------------------------------------------------------------------------------------

void SoundManager::PlayEffect(std::string_view effect) {
    PlayEffect(effect, 1.f);
}

void SoundManager::PlayEffect(std::string_view effect, float volume) {
    if (EffectsAllowed()) {
        PlaySound(effect, volume, false);
    }
}

void SoundManager::PlaySound(std::string_view soundName, float volume) {
    PlaySound(soundName, volume, false);
}

// The loop flag alone tells effects from background sounds, so one-shots started through
// PlaySubSound end here too, and a paused background source is kept.
void SoundManager::StopEffectSound() {
    for (platform::GameObject* child : gameObject().children()) {
        const platform::AudioSource* source = child->GetComponent<platform::AudioSource>();
        if (source != nullptr && !source->loop) {
            platform::Object::Destroy(*child);
        }
    }
}

// ---- the two background layers --------------------------------------------------------------------------

void SoundManager::PlayBGM(std::string_view music) {
    if (MusicAllowed()) {
        PlayBGM(music, 1.f);
    }
}
void SoundManager::PlayBGM(std::string_view music, float volume) {
    // The mute test is repeated inside PlayLayer, so this overload obeys isBGMmute even when
    // called directly.
    PlayLayer(Layer::Music, music, volume);
}
void SoundManager::PauseBGM() {
    PauseLayer(Layer::Music);
}
void SoundManager::ResumeBGM() {
    ResumeLayer(Layer::Music);
}
void SoundManager::StopBGM() {
    StopLayer(Layer::Music);
}

void SoundManager::PlaySubBGM(std::string_view music) {
    if (MusicAllowed()) {
        PlaySubBGM(music, 1.f);
    }
}
void SoundManager::PlaySubBGM(std::string_view music, float volume) {
    PlayLayer(Layer::Sub, music, volume);
}
void SoundManager::PlaySubSound(std::string_view soundName, float volume) {
    PlaySubSound(soundName, volume, false);
}
void SoundManager::PauseSubBGM() {
    PauseLayer(Layer::Sub);
}
void SoundManager::ResumeSubBGM() {
    ResumeLayer(Layer::Sub);
}
void SoundManager::StopSubBGM() {
    StopLayer(Layer::Sub);
}

// Starts a looping track unless the layer already holds it. The test comes before the stop, so
// repeated requests do not restart the music.
void SoundManager::PlayLayer(Layer layer, std::string_view music, float volume) {
    if (!MusicAllowed()) {
        return;
    }
    if (platform::AudioSource* current = ActiveOf(layer).get()) {
        // A source may have no clip, hence the first test. On a match the source stays exactly as
        // it is: a new volume is not applied and a paused track is not resumed.
        if (current->clip() && current->clip()->name == music) {
            return;
        }
        // The old source has to go first, because the reference that PlayClip overwrites is the
        // only handle that Pause, Resume and Stop have on it.
        StopLayer(layer);
    }
    PlayOnLayer(layer, music, volume, true);
}

void SoundManager::PauseLayer(Layer layer) {
    if (platform::AudioSource* current = ActiveOf(layer).get()) {
        current->Pause();
    }
}

// Does not look at isBGMmute; the switch only blocks the calls that start a track. An empty layer
// is ignored, as in PauseLayer.
void SoundManager::ResumeLayer(Layer layer) {
    if (platform::AudioSource* current = ActiveOf(layer).get()) {
        current->Play();
    }
}

void SoundManager::StopLayer(Layer layer) {
    if (platform::AudioSource* current = ActiveOf(layer).get()) {
        current->Stop();
        // Each source has an object to itself, so the whole object can go without touching another
        // sound.
        platform::Object::Destroy(current->gameObject());
    }
    // The source lives on until the frame ends; a play of the same track in this frame must not take it
    // for the track that plays.
    ActiveOf(layer) = {};
}

// ---- the core -------------------------------------------------------------------------------------------

void SoundManager::PlaySound(std::string_view soundName, float volume, bool isBGM) {
    PlayOnLayer(Layer::Music, soundName, volume, isBGM);
}

void SoundManager::PlaySubSound(std::string_view soundName, float volume, bool isBGM) {
    PlayOnLayer(Layer::Sub, soundName, volume, isBGM);
}

// Tries the clip at once, so a sound that is cached or loads immediately starts within this call.
// Only a miss goes to the task, which looks once more and logs the failure.
void SoundManager::PlayOnLayer(Layer layer, std::string_view soundName, float volume, bool isBGM) {
    if (std::optional<platform::AudioClip> clip = _GetClip(soundName)) {
        PlayClip(layer, *clip, volume, isBGM);
        return;
    }
    // The name is copied because the caller's view may no longer be valid when the task reads it.
    platform::Task<void> play = PlayWhenLoaded(layer, std::string(soundName), volume, isBGM);
    // Nobody awaits the task, so PlayWhenLoaded has to deal with its own exceptions.
    play.Forget();
}

// The layer matters only for a background sound; a one-shot leaves both active references alone.
void SoundManager::PlayClip(Layer layer, const platform::AudioClip& clip, float volume, bool isBGM) {
    platform::GameObject& object = platform::GameObject::Create("(Audio) " + clip.name, &gameObject());
    platform::AudioSource& source = object.AddComponent<platform::AudioSource>();
    SetSource(source, clip, volume);
    // Besides repeating the clip, this flag is what protects the source from StopEffectSound.
    source.loop = isBGM;
    source.Play();
    if (isBGM) {
        ActiveOf(layer) = source;
    } else {
        // The removal is scheduled right after the start: a clip of length 2.5 loses its object
        // 2.5 later, with no further bookkeeping.
        platform::Object::Destroy(object, clip.length);
    }
}

void SoundManager::SetSource(platform::AudioSource& source, const platform::AudioClip& clip, float volume) {
    source.clip(clip);
    source.volume(volume);
}

// For "sfx_care" the key is "Sounds/sfx_care". A miss is not stored, so a clip that becomes
// loadable later is still found.
std::optional<platform::AudioClip> SoundManager::_GetClip(std::string_view soundName) {
    const std::string key = std::string(kClipFolder) + std::string(soundName);
    if (auto cached = _clipCache.find(key); cached != _clipCache.end()) {
        return cached->second;
    }
    std::optional<platform::AudioClip> clip =
        platform::Engine::Current().System<platform::AudioClipManifest>().Load(key);
    if (clip) {
        _clipCache.emplace(key, *clip);
    }
    return clip;
}

platform::Task<std::optional<platform::AudioClip>> SoundManager::_GetClipAsync(std::string soundName) {
    co_return _GetClip(soundName);
}

platform::Task<void> SoundManager::_PlaySoundAsync(std::string soundName, float volume, bool isBGM) {
    // Not a coroutine itself: it passes on the task of PlayWhenLoaded, and the name is moved into
    // that task's own parameter.
    return PlayWhenLoaded(Layer::Music, std::move(soundName), volume, isBGM);
}

platform::Task<void> SoundManager::_PlaySubSoundAsync(std::string soundName, float volume, bool isBGM) {
    return PlayWhenLoaded(Layer::Sub, std::move(soundName), volume, isBGM);
}

// Takes the name by value so that it lives in the coroutine's frame across the await and can still
// be used in the log messages.
platform::Task<void> SoundManager::PlayWhenLoaded(Layer layer, std::string soundName, float volume,
                                                  bool isBGM) {
    // Fetched before the await, since afterwards the manager may be gone and only this local copy
    // can be asked.
    const platform::CancellationToken token = destroyCancellationToken();
    const std::string_view operation = layer == Layer::Music ? "_PlaySoundAsync" : "_PlaySubSoundAsync";
    try {
        platform::Task<std::optional<platform::AudioClip>> load = _GetClipAsync(soundName);
        const std::optional<platform::AudioClip> clip = co_await load;
        // Has to come before PlayClip, which makes a child of this manager's object and writes its
        // members.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        if (!clip) {
            platform::Log::Warning(std::string(kTag) + "사운드 로드 실패: " + soundName);
            co_return;
        }
        PlayClip(layer, *clip, volume, isBGM);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string(kTag) + std::string(operation) + " 예외: " + soundName + " - " +
                             e.what());
    }
}

// ---- preloading -----------------------------------------------------------------------------------------

platform::Task<void> SoundManager::PreloadEssentialSounds(ProgressCallback onProgress) {
    return Preload("PreloadEssentialSounds", std::move(onProgress));
}

platform::Task<void> SoundManager::PreloadAllSounds(ProgressCallback onProgress) {
    return Preload("PreloadAllSounds", std::move(onProgress));
}

platform::Task<void> SoundManager::Preload(std::string operation, ProgressCallback onProgress) {
    platform::Log::Info(std::string(kTag) + operation +
                        ": nothing to preload, every clip loads on first use");
    // Set before the callback runs, so a callback that asks IsSoundPreloaded already gets true.
    isSoundPreloaded_ = true;
    if (onProgress) {
        onProgress(1.f);
    }
    co_return;
}
