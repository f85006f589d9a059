/*
 * Stores animation lengths and key-frame events in one map, under the pair of skeleton data and
 * animation name. Register has to come before AddEvent, because events attach to an existing
 * entry. Find and Clip share Lookup and hand out copies, so later changes to the table do not
 * reach a clip already given out. They differ on a miss: Find returns nothing, while Clip builds a
 * default animation.
 */
#include "platform/animation/AnimationContent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/Log.h"

namespace platform {

namespace {

constexpr std::string_view kTag = "[Animation] ";

std::string Describe(std::string_view animation, std::string_view skeletonData) {
    std::string text = "\"" + std::string(animation) + "\"";
    if (!skeletonData.empty()) {
        text += " of \"" + std::string(skeletonData) + "\"";
    }
    return text;
}

}  // namespace

AnimationContent::AnimationContent(Engine& /*engine*/) {}

bool AnimationContent::Register(std::string_view animation, float lengthSeconds,
                                std::string_view skeletonData) {
    // The finite check is needed for NaN, which would pass the comparison with 0. A length of
    // exactly 0 is accepted.
    if (animation.empty() || !std::isfinite(lengthSeconds) || lengthSeconds < 0.f) {
        Log::Warning(std::string(kTag) + "refused animation " + Describe(animation, skeletonData) +
                     ": a name and a length of 0 or more seconds are needed");
        return false;
    }
    // Creates the entry or reuses the existing one; keys is left untouched, which is how events
    // survive a second registration.
    AnimationClip& clip = clips_[Key(skeletonData, animation)];
    clip.name = std::string(animation);
    clip.length = lengthSeconds;
    return true;
}

bool AnimationContent::AddEvent(std::string_view animation, std::string_view eventName, float timeSeconds,
                                std::string_view skeletonData) {
    auto it = clips_.find(Key(skeletonData, animation));
    // The test for end() must stay first, since the last condition reads the entry's length. Both
    // ends of the range are allowed: a 2 s animation takes events at 0 and at 2.
    if (it == clips_.end() || eventName.empty() || !std::isfinite(timeSeconds) || timeSeconds < 0.f ||
        timeSeconds > it->second.length) {
        Log::Warning(
            fmt::format("{}refused event \"{}\" of {}: the animation must be registered and the "
                        "time lie within its length",
                        kTag, eventName, Describe(animation, skeletonData)));
        return false;
    }
    auto& keys = it->second.keys;
    // Keeps keys sorted by time, which playback relies on. upper_bound places an equal time after
    // those already there: adding 0.5 to 0.2, 0.5, 0.8 inserts at index 2, so simultaneous events
    // keep the order they were added in.
    const auto at = std::upper_bound(keys.begin(), keys.end(), timeSeconds,
                                     [](float t, const AnimationKey& key) { return t < key.time; });
    keys.insert(at, AnimationKey{std::string(eventName), timeSeconds});
    return true;
}

const AnimationClip* AnimationContent::Lookup(std::string_view animation,
                                              std::string_view skeletonData) const {
    // With no skeleton the first key would equal the shared one, so that search is skipped.
    if (!skeletonData.empty()) {
        if (auto it = clips_.find(Key(skeletonData, animation)); it != clips_.end()) {
            return &it->second;
        }
    }
    auto it = clips_.find(Key(std::string(), animation));
    return it == clips_.end() ? nullptr : &it->second;
}

std::optional<AnimationClip> AnimationContent::Find(std::string_view animation,
                                                    std::string_view skeletonData) const {
    if (const AnimationClip* clip = Lookup(animation, skeletonData)) {
        return *clip;
    }
    return std::nullopt;
}

AnimationClip AnimationContent::Clip(std::string_view animation, std::string_view skeletonData) {
    if (const AnimationClip* clip = Lookup(animation, skeletonData)) {
        return *clip;
    }
    const std::string described = Describe(animation, skeletonData);
    // insert reports true just for a new text, which limits the warning to one per combination of
    // animation and skeleton.
    if (warned_.insert(described).second) {
        Log::Warning(fmt::format("{}no data for animation {}; it plays for {} s without events", kTag,
                                 described, defaultLength_));
    }
    // The default clip is not stored, so registering the animation later takes effect on the next
    // call.
    return AnimationClip{std::string(animation), defaultLength_, {}};
}

void AnimationContent::defaultLength(float seconds) {
    // An unusable value is ignored silently and the previous default stays.
    if (std::isfinite(seconds) && seconds >= 0.f) {
        defaultLength_ = seconds;
    }
}

}  // namespace platform
