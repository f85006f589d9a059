#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

// Plays every sound of the game: one-shot effects, a looping music layer and a second looping layer
// (ambience under the music). Each playing sound is a child object "(Audio) <clip>" of the manager with
// one audio source, so sounds live across scene loads with it; an effect's object goes after its clip's
// length, a background sound's stays until it is stopped or replaced.
//
// Clips are the engine's audio resources under "Sounds/" + name, cached on first load and never
// unloaded. A name without a clip is looked up (and warned of) again on every call, never cached.
// World's switches: isSOUNDmute silences PlayEffect (PlaySound plays regardless), isBGMmute makes both
// background layers' Play calls do nothing, leaving what plays alone. Game-wide singleton.
class SoundManager : public OrvaneLib::Singleton<SoundManager> {
public:
    static constexpr std::string_view kTypeName = "SoundManager";
    static constexpr std::string_view kClipFolder = "Sounds/";

    using ProgressCallback = std::function<void(float)>;

    // The current source of each background layer; a stopped one is destroyed and counts as none.
    platform::Ref<platform::AudioSource> activeBGM;
    platform::Ref<platform::AudioSource> activeSubBGM;

    // A preload has run (the title waits for it).
    bool IsSoundPreloaded() const { return isSoundPreloaded_; }
    // The title marks sounds ready itself: every clip loads on first use.
    void IsSoundPreloaded(bool value) { isSoundPreloaded_ = value; }

    // Effects, which do not loop.
    void PlayEffect(std::string_view effect);
    void PlayEffect(std::string_view effect, float volume);
    void PlaySound(std::string_view soundName, float volume);
    // Ends every running effect; both background layers play on.
    void StopEffectSound();

    // The music layer. The track already playing goes on untouched; another one replaces it.
    void PlayBGM(std::string_view music);
    void PlayBGM(std::string_view music, float volume);
    void PauseBGM();
    void ResumeBGM();
    void StopBGM();

    // The second background layer, the twin of the music layer.
    void PlaySubBGM(std::string_view music);
    void PlaySubBGM(std::string_view music, float volume);
    void PlaySubSound(std::string_view soundName, float volume, bool isBGM);
    void PlaySubSound(std::string_view soundName, float volume);
    void PauseSubBGM();
    void ResumeSubBGM();
    void StopSubBGM();

    // A sound on a new child object; a background one (isBGM) loops and becomes activeBGM.
    void PlaySound(std::string_view soundName, float volume, bool isBGM);

    // The cached clip of the name, else the resource "Sounds/" + name (cached when found); none when
    // there is no such clip.
    std::optional<platform::AudioClip> _GetClip(std::string_view soundName);
    // The same lookup as a task, complete at once.
    platform::Task<std::optional<platform::AudioClip>> _GetClipAsync(std::string soundName);
    // The path PlaySound takes when the clip was not at hand: looks it up once more and plays it, or warns
    // that it could not be loaded. Faults are logged and dropped.
    platform::Task<void> _PlaySoundAsync(std::string soundName, float volume, bool isBGM);
    platform::Task<void> _PlaySubSoundAsync(std::string soundName, float volume, bool isBGM);
    static void SetSource(platform::AudioSource& source, const platform::AudioClip& clip, float volume);

    // Nothing is preloaded (clips load on first use): each logs that, marks the sounds preloaded, reports
    // 1.0 to the callback when there is one and completes at once.
    platform::Task<void> PreloadEssentialSounds(ProgressCallback onProgress = {});
    platform::Task<void> PreloadAllSounds(ProgressCallback onProgress = {});

    std::size_t cachedClips() const { return _clipCache.size(); }

private:
    // Which background layer a call is about.
    enum class Layer { Music, Sub };

    platform::Ref<platform::AudioSource>& ActiveOf(Layer layer) {
        return layer == Layer::Music ? activeBGM : activeSubBGM;
    }
    static bool MusicAllowed();
    void PlayLayer(Layer layer, std::string_view music, float volume);
    void PauseLayer(Layer layer);
    void ResumeLayer(Layer layer);
    void StopLayer(Layer layer);
    void PlayOnLayer(Layer layer, std::string_view soundName, float volume, bool isBGM);
    platform::Task<void> PlayWhenLoaded(Layer layer, std::string soundName, float volume, bool isBGM);
    // Makes the sound object and plays the clip on it.
    void PlayClip(Layer layer, const platform::AudioClip& clip, float volume, bool isBGM);
    platform::Task<void> Preload(std::string operation, ProgressCallback onProgress);

    bool isSoundPreloaded_ = false;
    std::map<std::string, platform::AudioClip, std::less<>> _clipCache;
};
