#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/BoundedLog.h"
#include "platform/animation/AnimationPlayback.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"

namespace platform {

enum class AnimatorCall { Bool, Float, Int, Trigger, ResetTrigger, Play, Speed };

// One call made on an animator, for tests. `value` holds the bool (0/1), float or int set; `name` is
// empty for a parameter set by id whose name this animator never saw.
struct AnimatorRecord {
    std::int64_t frame = 0;
    AnimatorCall call = AnimatorCall::Bool;
    std::int32_t id = 0;
    std::string name;
    double value = 0;
};

// The animation controller of a figure, reduced to what game code drives and tests read: named bool,
// float, int and trigger parameters and a playback speed, each call recorded. There is no state
// machine: a trigger stays set until ResetTrigger, unless it was bound to a state with BindTrigger, in
// which case setting it plays that state. Playing a state runs the animation of that name from the
// engine's AnimationContent (under `controllerName`) on game time times `speed`, and raises its
// key-frame events through animationEvent() — the hook that receivers such as a figure's step-sound
// component subscribe to. A receiver that changes the speed changes it from that key on, within the
// same frame; one that switches the animator off stops its events until it is on again.
class Animator : public Behaviour {
public:
    // The parameter id of a name (32-bit FNV-1a), the same in every run.
    static constexpr std::int32_t StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
        }
        return static_cast<std::int32_t>(hash);
    }

    // Set by templates: where the clips of this controller's states are found in the content table.
    std::string controllerName;

    void SetBool(std::string_view name, bool value) { Set(AnimatorCall::Bool, Named(name), value ? 1 : 0); }
    void SetBool(std::int32_t id, bool value) { Set(AnimatorCall::Bool, id, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return Value(StringToHash(name)) != 0; }
    bool GetBool(std::int32_t id) const { return Value(id) != 0; }

    void SetFloat(std::string_view name, float value) { Set(AnimatorCall::Float, Named(name), value); }
    void SetFloat(std::int32_t id, float value) { Set(AnimatorCall::Float, id, value); }
    float GetFloat(std::string_view name) const { return static_cast<float>(Value(StringToHash(name))); }
    float GetFloat(std::int32_t id) const { return static_cast<float>(Value(id)); }

    void SetInteger(std::string_view name, std::int32_t value) { Set(AnimatorCall::Int, Named(name), value); }
    void SetInteger(std::int32_t id, std::int32_t value) { Set(AnimatorCall::Int, id, value); }
    std::int32_t GetInteger(std::string_view name) const {
        return static_cast<std::int32_t>(Value(StringToHash(name)));
    }
    std::int32_t GetInteger(std::int32_t id) const { return static_cast<std::int32_t>(Value(id)); }

    void SetTrigger(std::string_view name) { Trigger(Named(name)); }
    void SetTrigger(std::int32_t id) { Trigger(id); }
    void ResetTrigger(std::string_view name) { Set(AnimatorCall::ResetTrigger, Named(name), 0); }
    void ResetTrigger(std::int32_t id) { Set(AnimatorCall::ResetTrigger, id, 0); }
    bool IsTriggerSet(std::string_view name) const { return Value(StringToHash(name)) != 0; }

    float speed() const { return speed_; }
    void speed(float value);

    // Plays the state's animation from its start, once or looping.
    void Play(std::string_view state, bool loop = false);
    const std::string& currentState() const { return state_; }
    // From now on, setting the trigger plays the state instead of leaving the trigger set.
    void BindTrigger(std::string_view trigger, std::string_view state);

    // Key-frame events of the playing state, by name; RaiseEvent sends one directly (tests, templates).
    Event<const std::string&>& animationEvent() { return animationEvent_; }
    void RaiseEvent(const std::string& name) { animationEvent_.Invoke(name); }

    const BoundedLog<AnimatorRecord>& log() const { return log_; }
    void ClearLog() { log_.Clear(); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    static constexpr int kMaxSpeedChangesPerFrame = 64;

    struct Parameter {
        std::string name;
        double value = 0;
    };

    std::int32_t Named(std::string_view name);
    double Value(std::int32_t id) const;
    void Set(AnimatorCall call, std::int32_t id, double value);
    void Trigger(std::int32_t id);
    void Record(AnimatorCall call, std::int32_t id, double value);

    std::map<std::int32_t, Parameter> parameters_;
    std::map<std::int32_t, std::string> triggerStates_;
    float speed_ = 1.f;
    std::string state_;
    std::shared_ptr<AnimationPlayback> playback_;
    std::uint64_t playGeneration_ = 0;
    std::int64_t stampNs_ = 0;
    Event<const std::string&> animationEvent_;
    BoundedLog<AnimatorRecord> log_;
};

}  // namespace platform
