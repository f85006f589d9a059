#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/TrackEntry.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"

namespace platform {

enum class SkeletonEventKind {
    Start,     // an entry began playing on its track
    Complete,  // an entry reached the end of its animation (a looping one: at the end of every loop)
    End,       // an entry left its track: replaced by another, or the track was cleared
    Event,     // a key-frame event of the animation data; `name` tells which
};

struct SkeletonEvent {
    SkeletonEventKind kind;
    int track = 0;
    std::string animation;
    std::string name;  // the key-frame event's name; empty for the other kinds
    std::int64_t frame = 0;
};

// A skeletal figure: its skin, its pose and the animations on its tracks. Nothing is drawn; what it
// keeps is what game code and tests ask of it. Animation lengths and key-frame events come from the
// engine's AnimationContent, under this skeleton's `skeletonDataName`.
//
// Tracks run on game (scaled) time, times this skeleton's `timeScale` and each entry's own, in this
// behaviour's Update; while it is disabled or its object inactive, its tracks stand still. An animation
// set during a frame starts counting from that frame's time, so its Complete comes in the first frame
// whose game time reaches its length after it was set. Events are raised from inside Update (Start and
// End also from inside SetAnimation, AddAnimation and ClearTrack); a handler may change the tracks.
class SkeletonAnimation : public Behaviour {
public:
    static constexpr int kMaxTracks = 16;

    // Set by templates before the object wakes: the data to read animations from, the skin to wear and
    // an animation to start on track 0.
    std::string skeletonDataName;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.f;

    const std::string& skin() const { return skin_; }
    void SetSkin(std::string name) { skin_ = std::move(name); }
    // Puts bones and slots back in the set-up pose (counted, for tests).
    void SetToSetupPose() { ++setupPoseResets_; }
    int setupPoseResets() const { return setupPoseResets_; }

    // Plays the animation at once on the track, ending what played there and dropping what was queued.
    // Null (with an error logged) for a track outside 0…kMaxTracks-1.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // Queues the animation after the track's last one. A delay above 0 counts from the start of that
    // last one; 0 or less, from its end (a looping one: the end of its current loop) plus the delay. On
    // an empty track the animation starts at once, after the delay.
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on the track, or null.
    TrackEntry* GetCurrent(int track) const;
    std::size_t QueuedCount(int track) const;

    // The length of an animation of this skeleton's data, or none when the data lacks it.
    std::optional<float> FindAnimationLength(std::string_view animation) const;
    // The length, or the content table's default (logged once) when the data lacks it.
    float AnimationLength(std::string_view animation) const;

    Event<const SkeletonEvent&>& events() { return events_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
        std::int64_t stampNs = 0;  // game time up to which the track has run
        std::uint64_t generation = 0;
    };

    Track* TrackAt(int track, const char* operation);
    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view animation, bool loop) const;
    // Makes the entry current (null: none), raising End for the old one and Start for the new.
    void Replace(int track, std::shared_ptr<TrackEntry> entry);
    void AdvanceTrack(int track, double nanoseconds);
    void Raise(SkeletonEventKind kind, const TrackEntry& entry, std::string_view name = {});

    std::string skin_;
    int setupPoseResets_ = 0;
    std::deque<Track> tracks_;  // a deque: references stay valid while handlers add tracks
    Event<const SkeletonEvent&> events_;
};

}  // namespace platform
