#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// A sound player on a scene object. Nothing is heard; it keeps what plays, how far it has got and at
// what volume, and every play goes into the engine's AudioSystem log.
//
// Sound runs on unscaled time, as a device's audio does: a game paused at time scale 0 still hears its
// sounds to their end. It stands still while the source is paused or while the listener is paused
// (AudioListener::pause). The engine advances playing sources at the start of each frame (the physics
// phase), so a clip of length d started in one frame has stopped by the first frame whose unscaled time
// reaches d; a looping clip starts over instead. Disabling the source or deactivating its object stops
// it.
class AudioSource : public Behaviour {
public:
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    const std::optional<AudioClip>& clip() const { return clip_; }
    // Setting the clip stops what plays.
    void clip(std::optional<AudioClip> value);
    float volume() const { return volume_; }
    // Clamped to 0…1.
    void volume(float value);
    // What would be heard: the volume times the listener's, 0 while muted.
    float effectiveVolume() const;

    // Plays the clip from its start (a paused source resumes where it was instead). Without a clip, or
    // on a disabled source or inactive object, nothing plays and a warning is logged.
    void Play();
    // Plays the clip once over whatever plays; Stop ends it too.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();

    // The clip or a one-shot is sounding (a paused source is not playing).
    bool isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(timeNs_ / 1e9); }
    // Moves the play position; clamped to the clip's length.
    void time(float seconds);
    std::size_t oneShotsPlaying() const { return oneShots_.size(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct OneShot {
        AudioClip clip;
        double elapsedNs = 0;
    };

    // Runs the sound up to the unscaled time `nowNs`; false once nothing sounds any more.
    bool Tick(std::int64_t nowNs, bool listenerPaused);
    bool CanPlay(const char* operation) const;
    void StartSounding();
    void Record(const AudioClip& played, bool oneShot, float playVolume);

    std::optional<AudioClip> clip_;
    float volume_ = 1.f;
    bool playing_ = false;
    bool paused_ = false;
    double timeNs_ = 0;
    std::vector<OneShot> oneShots_;
    std::int64_t stampNs_ = 0;
    bool tracked_ = false;  // on the AudioSystem's list of sources to advance
};

}  // namespace platform
