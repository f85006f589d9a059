/*
 * Simulates playback by counting unscaled nanoseconds. Starting a sound puts the source on the
 * AudioSystem's list and in its log; the system then calls Tick, which adds the time since the
 * last stamp to the clip and the one-shots, until it returns false and the source leaves the list.
 * The stamp must move whenever silent or paused time is to be left out.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

double LengthNs(const AudioClip& clip) {
    return std::round(static_cast<double>(clip.length) * 1e9);
}

std::int64_t UnscaledNs() {
    return Engine::Current().time().unscaledNs;
}

}  // namespace

void AudioSource::clip(std::optional<AudioClip> value) {
    Stop();
    clip_ = std::move(value);
}

void AudioSource::volume(float value) {
    // NaN is caught first because clamp would let it through.
    volume_ = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
}

float AudioSource::effectiveVolume() const {
    return mute ? 0.f : volume_ * Engine::Current().System<AudioSystem>().volume();
}

bool AudioSource::CanPlay(const char* operation) const {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string("[Audio] ") + operation + " on the disabled or inactive source of \"" +
                     gameObject().name() + "\" plays nothing");
        return false;
    }
    return true;
}

// Must run before the new sound is set, since the stamp is renewed only when nothing was sounding.
// Otherwise a source idle from 2 s to 10 s would give its new clip 8 s at once.
void AudioSource::StartSounding() {
    if (!playing_ && oneShots_.empty()) {
        stampNs_ = UnscaledNs();
    }
    // Stop leaves this flag set until the next Tick, so a Stop and Play in between do not list the
    // source twice.
    if (!tracked_) {
        tracked_ = true;
        Engine::Current().System<AudioSystem>().Track(*this);
    }
}

void AudioSource::Record(const AudioClip& played, bool oneShot, float playVolume) {
    Engine::Current().System<AudioSystem>().Record(*this, played, oneShot, playVolume);
}

void AudioSource::Play() {
    if (!CanPlay("Play")) {
        return;
    }
    // Resuming adds no log entry. If only one-shots are paused, the clip starts from 0 below and
    // they run on too.
    if (paused_ && playing_) {
        UnPause();
        return;
    }
    if (!clip_) {
        Log::Warning("[Audio] Play on the source of \"" + gameObject().name() + "\" without a clip");
        return;
    }
    StartSounding();
    paused_ = false;
    playing_ = true;
    timeNs_ = 0;
    Record(*clip_, false, volume_);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) {
        return;
    }
    StartSounding();
    oneShots_.push_back(OneShot{oneShot, 0});
    Record(oneShot, true, volume_ * std::clamp(std::isnan(volumeScale) ? 0.f : volumeScale, 0.f, 1.f));
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    timeNs_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) {
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    if (paused_) {
        paused_ = false;
        stampNs_ = UnscaledNs();
    }
}

void AudioSource::time(float seconds) {
    // Without a clip the limit is 0, so the position can only be 0.
    const double limit = clip_ ? LengthNs(*clip_) : 0.0;
    timeNs_ =
        std::isfinite(seconds) ? std::clamp(std::round(static_cast<double>(seconds) * 1e9), 0.0, limit) : 0.0;
}

void AudioSource::Awake() {
    if (playOnAwake && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::Tick(std::int64_t nowNs, bool listenerPaused) {
    const auto delta = static_cast<double>(nowNs - stampNs_);
    // Moved on even while paused, so the time spent paused is never added later.
    stampNs_ = nowNs;
    if (!listenerPaused && !paused_ && delta > 0) {
        if (playing_ && clip_) {
            const double length = LengthNs(*clip_);
            timeNs_ += delta;
            if (timeNs_ >= length) {
                if (loop && length > 0) {
                    // Keeps the overshoot: a 1 s clip at 0.9 s that advances 0.25 s continues at
                    // 0.15 s.
                    timeNs_ = std::fmod(timeNs_, length);
                } else if (!loop) {
                    playing_ = false;
                    timeNs_ = 0;
                } else {
                    // A looping clip of length 0 stays at the start and keeps playing, as fmod by
                    // 0 would give NaN.
                    timeNs_ = 0;
                }
            }
        }
        for (OneShot& shot : oneShots_) {
            shot.elapsedNs += delta;
        }
        std::erase_if(oneShots_, [](const OneShot& shot) { return shot.elapsedNs >= LengthNs(shot.clip); });
    }
    // Has to agree with the returned value, by which the system drops the source; a later start
    // can then list it again.
    tracked_ = playing_ || !oneShots_.empty();
    if (!tracked_) {
        paused_ = false;
    }
    return tracked_;
}

}  // namespace platform
