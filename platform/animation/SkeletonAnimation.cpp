/*
 * Plays animations on numbered tracks, each with a current entry and a queue of successors. Update
 * turns the game time since a track's stamp into scaled nanoseconds, and AdvanceTrack feeds them
 * to the current entry, handing over to the next one when its start time is reached. Replace is
 * the only place that changes the current entry. It also raises the track's generation, by which
 * code that has just run event handlers can tell that the track changed under it.
 */
#include "platform/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/animation/AnimationContent.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

std::int64_t GameTimeNs() {
    return Engine::Current().time().scaledNs;
}

// Queued entries shorter than a frame hand over at most this many times per frame.
constexpr int kMaxHandOversPerFrame = 64;

double SecondsToNs(float seconds) {
    // Rounds to whole nanoseconds: 0.1f is slightly above 0.1 and gives 100000001.
    return std::round(static_cast<double>(seconds) * 1e9);
}

}  // namespace

// Creates missing tracks on the way, so asking for track 3 first makes 0 to 3. Null only for an
// index out of range.
SkeletonAnimation::Track* SkeletonAnimation::TrackAt(int track, const char* operation) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error(std::string("[SkeletonAnimation] ") + operation + " on \"" + gameObject().name() +
                   "\": no track " + std::to_string(track));
        return nullptr;
    }
    while (tracks_.size() <= static_cast<std::size_t>(track)) {
        // Without a stamp of now, the first Update would count all the game time since zero as
        // play time.
        tracks_.emplace_back().stampNs = GameTimeNs();
    }
    return &tracks_[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, std::string_view animation,
                                                         bool loop) const {
    AnimationClip clip = Engine::Current().System<AnimationContent>().Clip(animation, skeletonDataName);
    return std::make_shared<TrackEntry>(track, std::move(clip), loop);
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    Track* slot = TrackAt(track, "SetAnimation");
    if (slot == nullptr) {
        return nullptr;
    }
    auto entry = MakeEntry(track, animation, loop);
    // The queue is emptied before Replace, because Replace runs handlers, and what they queue must
    // not be dropped.
    slot->queue.clear();
    Replace(track, entry);
    return entry.get();
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    Track* slot = TrackAt(track, "AddAnimation");
    if (slot == nullptr) {
        return nullptr;
    }
    auto entry = MakeEntry(track, animation, loop);
    // A delay that is NaN or infinite counts as 0, so the animation follows the end of the last
    // one.
    const double delayNs = std::isfinite(delay) ? SecondsToNs(delay) : 0.0;
    const TrackEntry* last = slot->queue.empty() ? slot->current.get() : slot->queue.back().get();
    if (last == nullptr) {
        // With nothing to follow, the wait is kept in the entry itself and AdvanceTrack uses it
        // up. The entry is current, and Start is raised, before the wait is over.
        entry->delayNs_ = std::max(0.0, delayNs);
        Replace(track, entry);
        return entry.get();
    }
    if (delayNs > 0) {
        // startAtNs_ is measured on the clock of the entry before it, so that entry's time scale
        // also stretches or shortens this delay.
        entry->startAtNs_ = delayNs;
    } else {
        double endNs = SecondsToNs(last->animationEnd());
        // A looping entry hands over at the end of the loop it is in. With a 2 second loop and 5
        // seconds elapsed, floor(2.5) + 1 gives 3 loops, so the end is at 6 seconds; a delay of
        // -0.5 makes it 5.5. The test for a positive length avoids a division by zero.
        if (last->loop() && endNs > 0) {
            const double elapsed = last->playback_.elapsedNanoseconds();
            endNs *= std::floor(elapsed / endNs) + 1.0;
        }
        entry->startAtNs_ = std::max(0.0, endNs + delayNs);
    }
    slot->queue.push_back(entry);
    return entry.get();
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return;
    }
    tracks_[static_cast<std::size_t>(track)].queue.clear();
    // Replacing with null raises End if something was playing, and moves the generation on, so an
    // AdvanceTrack in progress on this track stops.
    Replace(track, nullptr);
}

void SkeletonAnimation::ClearTracks() {
    // The size is read again on each turn, so tracks that an End handler adds are cleared too.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        ClearTrack(static_cast<int>(i));
    }
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return nullptr;
    }
    return tracks_[static_cast<std::size_t>(track)].current.get();
}

std::size_t SkeletonAnimation::QueuedCount(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return 0;
    }
    return tracks_[static_cast<std::size_t>(track)].queue.size();
}

std::optional<float> SkeletonAnimation::FindAnimationLength(std::string_view animation) const {
    if (auto clip = Engine::Current().System<AnimationContent>().Find(animation, skeletonDataName)) {
        return clip->length;
    }
    return std::nullopt;
}

float SkeletonAnimation::AnimationLength(std::string_view animation) const {
    return Engine::Current().System<AnimationContent>().Length(animation, skeletonDataName);
}

void SkeletonAnimation::Replace(int track, std::shared_ptr<TrackEntry> entry) {
    Track& slot = tracks_[static_cast<std::size_t>(track)];
    // The local pointer keeps the old entry alive for its End event after the slot has let go of
    // it. Slot, generation and stamp are all updated before any event, so handlers see the new
    // state and may call back into the track.
    std::shared_ptr<TrackEntry> old = std::exchange(slot.current, entry);
    ++slot.generation;
    slot.stampNs = GameTimeNs();
    if (old) {
        Raise(SkeletonEventKind::End, *old);
    }
    // An End handler may already have put something else on the track.
    if (entry && slot.current == entry) {
        Raise(SkeletonEventKind::Start, *entry);
    }
}

void SkeletonAnimation::Awake() {
    if (!initialSkinName.empty()) {
        SetSkin(initialSkinName);
    }
    if (!startingAnimation.empty()) {
        SetAnimation(0, startingAnimation, startingLoop);
    }
}

void SkeletonAnimation::OnEnable() {
    // Time spent disabled does not count.
    const std::int64_t now = GameTimeNs();
    for (Track& track : tracks_) {
        track.stampNs = now;
    }
}

void SkeletonAnimation::Update() {
    const std::int64_t now = GameTimeNs();
    // A negative or NaN time scale counts as 0: the tracks stand still and never run backwards.
    const double scale = std::max(0.f, timeScale);
    // Handlers may add tracks; those start counting from now.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        Track& track = tracks_[i];
        const double delta = static_cast<double>(now - track.stampNs) * scale;
        // The stamp moves even when the scale is 0, so time spent paused is not made up later. It
        // must move before AdvanceTrack, whose handlers may set it again through Replace.
        track.stampNs = now;
        AdvanceTrack(static_cast<int>(i), delta);
    }
}

void SkeletonAnimation::AdvanceTrack(int track, double nanoseconds) {
    Track& slot = tracks_[static_cast<std::size_t>(track)];
    double remaining = nanoseconds;
    // Each turn plays the current entry up to the time its queued successor takes over.
    for (int turns = 0; turns < kMaxHandOversPerFrame && remaining > 0; ++turns) {
        // A copy of the pointer, not a reference: a handler may replace the entry while its
        // playback is still running.
        const std::shared_ptr<TrackEntry> entry = slot.current;
        if (!entry) {
            return;
        }
        const double scale = std::max(0.f, entry->timeScale);
        // remaining is in the skeleton's time and own is in this entry's time, after its own
        // scale.
        double own = remaining * scale;
        if (entry->delayNs_ > 0) {
            const double waited = std::min(own, entry->delayNs_);
            entry->delayNs_ -= waited;
            own -= waited;
        }
        // A scale of 0 also ends here, so the division by scale at the bottom of the loop never
        // sees zero.
        if (!(own > 0)) {
            return;
        }
        const std::uint64_t generation = slot.generation;
        const AnimationPlayback::Report report = [&](AnimationPlayback::Crossing crossing,
                                                     std::string_view key) {
            Raise(crossing == AnimationPlayback::Crossing::Key ? SkeletonEventKind::Event
                                                               : SkeletonEventKind::Complete,
                  *entry, key);
            // The result tells the playback whether the track is still as it was before the
            // handlers ran.
            return slot.generation == generation;
        };
        const std::shared_ptr<TrackEntry> next = slot.queue.empty() ? nullptr : slot.queue.front();
        const double played = entry->playback_.elapsedNanoseconds();
        if (!next || played + own < next->startAtNs_) {
            entry->playback_.Advance(own, report);
            return;
        }
        // The entry plays only up to the handover. Having played 1.8 seconds with 0.5 to go and a
        // successor due at 2, it gets 0.2 and leaves 0.3. The part is 0 when the start time had
        // already passed as the successor was queued.
        const double part = std::max(0.0, next->startAtNs_ - played);
        entry->playback_.Advance(part, report);
        // After a change by a handler, the front of the queue may no longer be next, so nothing
        // may be popped.
        if (slot.generation != generation) {
            return;
        }
        // Popped before Replace, so that End and Start handlers do not find the new current entry
        // still in the queue.
        slot.queue.pop_front();
        Replace(track, next);
        // A handler put something else on the track, and the time left over does not belong to it.
        if (slot.current != next) {
            return;
        }
        // Converted back to the skeleton's time, as the successor applies its own scale: 0.3
        // seconds left at scale 2 become 0.15.
        remaining = (own - part) / scale;
    }
}

void SkeletonAnimation::Raise(SkeletonEventKind kind, const TrackEntry& entry, std::string_view name) {
    // The event carries its own copies of the names, so it does not depend on the entry staying
    // alive.
    events_.Invoke(SkeletonEvent{kind, entry.trackIndex(), entry.animationName(), std::string(name),
                                 Engine::Current().time().frameCount});
}

}  // namespace platform
