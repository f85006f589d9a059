/*
 * Records parameter, speed and play calls in a log and drives the current state's playback from
 * the game clock. Parameters share one map of doubles keyed by name hash, whatever their type.
 * Play replaces the playback and raises playGeneration_, which lets Update notice a change made
 * from inside an event receiver. stampNs_ marks the game time up to which playback has been
 * accounted for.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/animation/AnimationContent.h"

namespace platform {

namespace {

std::int64_t GameTimeNs() {
    return Engine::Current().time().scaledNs;
}

}  // namespace

std::int32_t Animator::Named(std::string_view name) {
    const std::int32_t id = StringToHash(name);
    Parameter& parameter = parameters_[id];
    // Also fills in the name of a parameter that was first set by id; a name already stored is
    // kept.
    if (parameter.name.empty()) {
        parameter.name = std::string(name);
    }
    return id;
}

double Animator::Value(std::int32_t id) const {
    auto it = parameters_.find(id);
    return it == parameters_.end() ? 0.0 : it->second.value;
}

void Animator::Set(AnimatorCall call, std::int32_t id, double value) {
    parameters_[id].value = value;
    Record(call, id, value);
}

void Animator::Trigger(std::int32_t id) {
    // Logged before the state plays, so the log shows the trigger ahead of the Play it causes.
    Record(AnimatorCall::Trigger, id, 1);
    if (auto it = triggerStates_.find(id); it != triggerStates_.end()) {
        parameters_[id].value = 0;  // spent by the transition
        const std::string state = it->second;
        Play(state);
        return;
    }
    parameters_[id].value = 1;
}

void Animator::Record(AnimatorCall call, std::int32_t id, double value) {
    auto it = parameters_.find(id);
    std::string name = it == parameters_.end() ? std::string() : it->second.name;
    log_.Add(AnimatorRecord{Engine::Current().time().frameCount, call, id, std::move(name), value});
}

void Animator::speed(float value) {
    speed_ = value;
    log_.Add(AnimatorRecord{Engine::Current().time().frameCount, AnimatorCall::Speed, 0, {}, value});
}

void Animator::Play(std::string_view state, bool loop) {
    state_ = std::string(state);
    log_.Add(AnimatorRecord{Engine::Current().time().frameCount, AnimatorCall::Play, StringToHash(state),
                            state_, loop ? 1.0 : 0.0});
    AnimationClip clip = Engine::Current().System<AnimationContent>().Clip(state, controllerName);
    playback_ = std::make_shared<AnimationPlayback>(std::move(clip), loop);
    // Marks the old playback as replaced; the fresh stamp below makes the new state start from
    // now, without time that passed before the call.
    ++playGeneration_;
    stampNs_ = GameTimeNs();
}

void Animator::BindTrigger(std::string_view trigger, std::string_view state) {
    triggerStates_[Named(trigger)] = std::string(state);
}

void Animator::OnEnable() {
    // Game time that passed while disabled is skipped rather than played in one jump.
    stampNs_ = GameTimeNs();
}

void Animator::Update() {
    const std::int64_t now = GameTimeNs();
    double gameNs = static_cast<double>(now - stampNs_);
    // Taken before any early return, so time spent at speed 0 or without a state is dropped, not
    // saved up.
    stampNs_ = now;
    // A key's receiver may change the speed: the rest of the frame then plays at the new speed. One that
    // switches the animator off, or plays another state, ends this state's events for the frame.
    for (int turns = 0; turns < kMaxSpeedChangesPerFrame && gameNs > 0; ++turns) {
        // This local copy keeps the playback alive while Advance runs, even if a receiver calls
        // Play and replaces the member.
        const std::shared_ptr<AnimationPlayback> playback = playback_;
        const float speed = std::max(0.f, speed_);
        if (!playback || speed <= 0.f) {
            return;
        }
        const std::uint64_t generation = playGeneration_;
        bool speedChanged = false;
        const double unplayed = playback->Advance(
            gameNs * speed,
            [this, generation, &speedChanged](AnimationPlayback::Crossing crossing, std::string_view key) {
                const float before = speed_;
                if (crossing == AnimationPlayback::Crossing::Key) {
                    animationEvent_.Invoke(std::string(key));
                }
                // Compares values, so setting the same speed again does not interrupt the advance.
                speedChanged = speed_ != before;
                return playGeneration_ == generation && isActiveAndEnabled() && !speedChanged;
            });
        if (!speedChanged || playGeneration_ != generation || !isActiveAndEnabled()) {
            return;
        }
        // Converts unplayed animation time back to game time with the old speed. A 20 ms frame at
        // speed 2 gives 40 ms; if a key at 10 ms sets speed 0.5, the 30 ms left are 15 ms of game
        // time, and the next turn plays 7.5 ms.
        gameNs = unplayed / speed;
    }
}

}  // namespace platform
