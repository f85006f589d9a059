#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"
#include "platform/scene/Ref.h"

namespace platform {

class AudioSource;
class Engine;
struct AudioClip;

// One sound started, for tests: when (frame and unscaled seconds), which clip, on which source.
struct AudioPlayRecord {
    std::int64_t frame = 0;
    double unscaledTime = 0;
    std::string clip;
    std::string sourceObject;  // the source's object name when it played
    Ref<AudioSource> source;
    bool oneShot = false;
    bool loop = false;
    float volume = 1.f;  // the source's volume (times the one-shot's scale), before the master volume
};

// The engine's audio output: the listener's pause and master volume, the sources that are sounding,
// which it advances at the start of every frame (physics phase), and the log of what played.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    void Step(FramePhase phase) override;

    // While paused, every source holds where it is (it still counts as playing).
    bool pause() const { return paused_; }
    void pause(bool value) { paused_ = value; }
    float volume() const { return volume_; }
    // Clamped to 0…1.
    void volume(float value);

    const BoundedLog<AudioPlayRecord>& log() const { return log_; }
    void ClearLog() { log_.Clear(); }
    // How many plays of the clip the log holds.
    std::size_t PlayCount(std::string_view clip) const;
    std::size_t soundingSources() const { return sources_.size(); }

private:
    friend class AudioSource;
    void Track(AudioSource& source);
    void Record(AudioSource& source, const AudioClip& clip, bool oneShot, float volume);

    Engine& engine_;
    bool paused_ = false;
    float volume_ = 1.f;
    std::vector<Ref<AudioSource>> sources_;
    BoundedLog<AudioPlayRecord> log_;
};

}  // namespace platform
