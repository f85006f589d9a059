/*
 * Advances the sounding sources once per physics phase and logs each play they report. Sources add
 * themselves through Track and are removed only in Step, so a stopped source still counts as
 * sounding until then.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace platform {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    engine.StepAt(FramePhase::Physics, *this);
}

void AudioSystem::Step(FramePhase /*phase*/) {
    const std::int64_t now = engine_.time().unscaledNs;
    // Ticking never starts or ends other sources, so the list is stable while it runs.
    std::erase_if(sources_, [this, now](const Ref<AudioSource>& source) {
        // The alive test guards the call on a destroyed source. Tick runs even under a listener
        // pause, to keep the source's stamp current.
        return !source.alive() || !source->Tick(now, paused_);
    });
}

void AudioSystem::Track(AudioSource& source) {
    // Duplicates are not checked here; the source's own flag prevents them.
    sources_.emplace_back(source);
}

void AudioSystem::volume(float value) {
    volume_ = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
}

void AudioSystem::Record(AudioSource& source, const AudioClip& clip, bool oneShot, float volume) {
    const FrameTime& time = engine_.time();
    // The names are copied, so the record stays readable after the source is gone. A one-shot is
    // logged as not looping, whatever the source's setting.
    log_.Add(AudioPlayRecord{time.frameCount, static_cast<double>(time.unscaledNs) / 1e9, clip.name,
                             source.gameObject().name(), Ref<AudioSource>(source), oneShot,
                             !oneShot && source.loop, volume});
}

std::size_t AudioSystem::PlayCount(std::string_view clip) const {
    return static_cast<std::size_t>(
        std::count_if(log_.entries().begin(), log_.entries().end(),
                      [clip](const AudioPlayRecord& r) { return r.clip == clip; }));
}

}  // namespace platform
