#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// What one load of an advert does, as a test scripts it: it hands out an advert, fails with a message,
// or never answers.
struct AdvertLoadScript {
    enum class Outcome { Loads, Fails, Hangs };

    Outcome outcome = Outcome::Loads;
    std::string error;  // Fails only

    static AdvertLoadScript Loads() { return {Outcome::Loads, {}}; }
    static AdvertLoadScript Fails(std::string message) { return {Outcome::Fails, std::move(message)}; }
    static AdvertLoadScript Hangs() { return {Outcome::Hangs, {}}; }
};

// One thing a shown advert reports.
struct AdvertShowStep {
    enum class Kind {
        Opened,      // the full-screen content opened
        Impression,  // an impression was recorded
        Clicked,
        Paid,
        Rewarded,  // the reward callback of a rewarded show; an interstitial has none to call
        Closed,    // the full-screen content closed
        Failed,    // the full-screen content failed, with `error`
    };

    Kind kind;
    std::string error;
};

// What one show of an advert reports, one step a frame apart, in order. A script without a close or a
// failure leaves the advert on screen for good.
struct AdvertShowScript {
    std::vector<AdvertShowStep> steps;

    // Watched to the end: the reward is earned (for a rewarded advert), then the advert closes.
    static AdvertShowScript Watched() {
        return {{{AdvertShowStep::Kind::Opened, {}},
                 {AdvertShowStep::Kind::Impression, {}},
                 {AdvertShowStep::Kind::Paid, {}},
                 {AdvertShowStep::Kind::Rewarded, {}},
                 {AdvertShowStep::Kind::Closed, {}}}};
    }
    // Closed by the user before the reward.
    static AdvertShowScript ClosedEarly() {
        return {{{AdvertShowStep::Kind::Opened, {}},
                 {AdvertShowStep::Kind::Impression, {}},
                 {AdvertShowStep::Kind::Closed, {}}}};
    }
    static AdvertShowScript FailsToShow(std::string message) {
        return {{{AdvertShowStep::Kind::Failed, std::move(message)}}};
    }
    // Opens and then never reports again.
    static AdvertShowScript Hangs() {
        return {{{AdvertShowStep::Kind::Opened, {}}, {AdvertShowStep::Kind::Impression, {}}}};
    }
};

}  // namespace platform
