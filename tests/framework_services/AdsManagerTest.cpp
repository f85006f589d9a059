/*
 * Drives the adverts manager against a scripted advert SDK and a counting overlay: the start with
 * and without advert support, the show calls, the routing of reported events and the settings
 * lookup. Events are reported from another thread and take effect in the next frame, where they
 * may change the watching flag, the focus handler, the overlay and the completion events. The
 * fixture records these outputs in counters and lists, so a test has to pass RecordFocus to the
 * start and call WatchCompletions before it expects anything in them.
 */
#include "framework_services/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Managers.h"
#include "framework_services/ads/AdsNative.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/AdvertSdk.h"
#include "platform/storage/FileSystem.h"
#include "tests/framework_services/ServicesTest.h"

namespace {

using OrvaneLib::AdsEventData;
using OrvaneLib::AdsEventType;
using OrvaneLib::AdsManager;
using platform::AdvertSdk;
using platform::AdvertSdkCall;

// The framework's loading overlay, counting what it is asked.
class RecordingOverlay final : public platform::Behaviour, public OrvaneLib::IUIManager {
public:
    // Opens and closes are counted apart, because event routing can close the overlay without
    // having opened it.
    void OpenLoading() override { ++opens; }
    void CloseLoading() override { ++closes; }
    int opens = 0;
    int closes = 0;
};

class Ads : public campz::test::ServicesTest {
protected:
    // The settings cases write a file into resourcesDir(), so the fixture asks for resources of
    // its own.
    Ads() : ServicesTest(campz::test::EngineFixtureOptions{.privateResources = true}) {}

    // The overlay is put in place as the UI manager before a test body runs, so the first show
    // already finds it there.
    void SetUp() override {
        RecordingOverlay& overlay = platform::GameObject::Create("Overlay").AddComponent<RecordingOverlay>();
        overlay_ = overlay;
        OrvaneLib::Managers::Instance()->_ui.Set(overlay);
    }

    AdvertSdk& sdk() { return engine().System<AdvertSdk>(); }
    AdsManager& manager() { return *AdsManager::Instance(); }
    RecordingOverlay& overlay() { return *overlay_; }

    // Appends every value instead of keeping the last one, so a test sees the number and order of
    // the focus changes. The handler holds this fixture and must not be called after it is gone.
    OrvaneLib::FocusHandler RecordFocus() {
        return [this](bool isFocus) { focus_.push_back(isFocus); };
    }

    // The subscriptions are kept in links_ for as long as the fixture lives. Call it once in a
    // test: a second call subscribes again, and one event would then be recorded twice.
    void WatchCompletions() {
        AdsManager& m = manager();
        links_.push_back(
            m.OnAdTimeout().Subscribe([this](const AdsEventData& e) { timeouts_.push_back(e); }));
        links_.push_back(
            m.OnRewardedAdCompleted().Subscribe([this](const std::string& id) { rewarded_.push_back(id); }));
        links_.push_back(m.OnInterstitialAdCompleted().Subscribe(
            [this](const std::string& id) { interstitial_.push_back(id); }));
    }

    std::vector<bool> focus_;
    std::vector<AdsEventData> timeouts_;
    std::vector<std::string> rewarded_;
    std::vector<std::string> interstitial_;

private:
    platform::Ref<RecordingOverlay> overlay_;
    std::vector<platform::Subscription> links_;
};

TEST_F(Ads, WithoutAnAdvertSdkTheImplementationIsDroppedAndEveryAdvertCallAnswersFalse) {
    Finish(manager().InitAsync(RecordFocus()));
    engine().Step();
    EXPECT_TRUE(ChildNames(manager()).empty());
    EXPECT_EQ(manager().gameObject().GetComponentInChildren<OrvaneLib::AdsNative>(), nullptr);
    // The device offers no adverts, so the SDK is never started.
    EXPECT_TRUE(sdk().calls().empty());

    WatchCompletions();
    EXPECT_FALSE(Finish(manager().LoadInterstitialAsync()));
    EXPECT_FALSE(Finish(manager().LoadRewardedAsync()));
    // An answer of its own, at once: no frame passes and the overlay never opens.
    const platform::Task<bool> rewarded = manager().ShowRewardedAsync("rewarded");
    const platform::Task<bool> interstitial = manager().ShowInterstitialAsync("interstitial");
    ASSERT_TRUE(rewarded.IsCompleted());
    ASSERT_TRUE(interstitial.IsCompleted());
    EXPECT_FALSE(rewarded.Result());
    EXPECT_FALSE(interstitial.Result());
    // Three more frames bring out anything the refused calls might have put off; the counters and
    // lists must still be empty after them.
    engine().RunFrames(3);
    EXPECT_EQ(overlay().opens, 0);
    EXPECT_EQ(overlay().closes, 0);
    EXPECT_TRUE(focus_.empty());
    EXPECT_FALSE(manager().IsAdWatching_Deprecated());
    EXPECT_TRUE(timeouts_.empty() && rewarded_.empty() && interstitial_.empty());

    // Run again, it checks again and still finds no adverts.
    Finish(manager().InitAsync(RecordFocus()));
    engine().Step();
    EXPECT_TRUE(ChildNames(manager()).empty());
    EXPECT_FALSE(Finish(manager().ShowRewardedAsync("rewarded")));
}

TEST_F(Ads, WithAnAdvertSdkTheStartWaitsForTheSdkAndKeepsTheImplementation) {
    sdk().supported(true);
    // Support is set before InitAsync, which decides by it whether the implementation stays.
    // Holding the initialization keeps the SDK's answer back until ReleaseInitialization, so the
    // waiting state can be looked at over ten frames.
    sdk().holdInitialization(true);
    const platform::Task<void> start = manager().InitAsync(RecordFocus());
    engine().RunFrames(10);
    // No time limit: the start waits as long as the SDK takes to answer.
    EXPECT_FALSE(start.IsCompleted());
    // One call after ten frames shows that the start asks once and then waits, instead of asking
    // again each frame. The assertion also guards the index below it.
    ASSERT_EQ(sdk().calls().size(), 1u);
    EXPECT_EQ(sdk().calls().entries()[0].kind, AdvertSdkCall::Kind::Initialize);

    sdk().ReleaseInitialization();
    Finish(start);
    EXPECT_EQ(ChildNames(manager()), std::vector<std::string>{"Ads"});
    EXPECT_NE(manager().gameObject().GetComponentInChildren<OrvaneLib::AdsNative>(), nullptr);

    // A second start keeps the implementation and does not start the SDK again.
    Finish(manager().InitAsync(RecordFocus()));
    EXPECT_EQ(ChildNames(manager()).size(), 1u);
    EXPECT_EQ(sdk().calls().size(), 1u);

    // With an implementation, a show is covered by the overlay for as long as it runs.
    Finish(manager().ShowRewardedAsync("rewarded"));
    EXPECT_EQ(overlay().opens, 1);
    EXPECT_EQ(overlay().closes, 1);
}

// One reported event, the watching flag before it and everything it may change. The defaults
// describe an event that changes nothing while an advert is being watched, so a row names only
// what differs, and a list left out must stay empty.
struct RoutingCase {
    const char* name;
    AdsEventData event;
    bool watchingBefore = true;
    bool watchingAfter = true;
    std::vector<bool> focus = {};
    int overlayCloses = 0;
    std::vector<std::string> rewarded = {};
    std::vector<std::string> interstitial = {};
    bool timeout = false;
};

// Derives the phase from the type: Loaded, Requested and Error belong to "load", the rest to
// "ensure_show". The record has the error before the unit, unlike the arguments here: a rewarded
// Timeout for "unit-r" with "show timed out" becomes {"rewarded", "ensure_show", Timeout, "show
// timed out", "unit-r"}.
AdsEventData Event(const char* kind, AdsEventType type, const char* unit, const char* error = "") {
    const bool loading =
        type == AdsEventType::Loaded || type == AdsEventType::Requested || type == AdsEventType::Error;
    return {kind, loading ? "load" : "ensure_show", type, error, unit};
}

TEST_F(Ads, AdvertEventsAreHandledOnTheMainThreadInALaterFrame) {
    Finish(manager().InitAsync(RecordFocus()));
    WatchCompletions();
    // Kept under a name because the loop compares the delivered record with it field by field.
    const AdsEventData timeout = Event("rewarded", AdsEventType::Timeout, "unit-r", "show timed out");
    // The advert leaving the screen, whichever way, gives focus back and closes the overlay.
    const std::vector<bool> back{true};
    // Dismissal completes an interstitial but not a rewarded advert, whose completion comes with
    // UserEarnedReward; the same reward event for an interstitial completes nothing. An Error
    // gives focus back and closes the overlay even when no advert is being watched.
    std::vector<RoutingCase> cases = {
        {.name = "show",
         .event = Event("rewarded", AdsEventType::Show, "unit-r"),
         .watchingBefore = false,
         .focus = {false}},
        {.name = "interstitial dismissed",
         .event = Event("interstitial", AdsEventType::Dismissed, "unit-i"),
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1,
         .interstitial = {"unit-i"}},
        {.name = "rewarded dismissed: no completion",
         .event = Event("rewarded", AdsEventType::Dismissed, "unit-r"),
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1},
        {.name = "failed to show",
         .event = Event("rewarded", AdsEventType::FailedToShow, "unit-r", "no fill"),
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1},
        {.name = "error of a background preload",
         .event = Event("interstitial", AdsEventType::Error, "unit-i", "network"),
         .watchingBefore = false,
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1},
        {.name = "timeout",
         .event = timeout,
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1,
         .timeout = true},
        {.name = "reward earned",
         .event = Event("rewarded", AdsEventType::UserEarnedReward, "unit-r"),
         .rewarded = {"unit-r"}},
        {.name = "reward earned of an interstitial",
         .event = Event("interstitial", AdsEventType::UserEarnedReward, "unit-i")},
    };
    // Each ignored type runs with the watching flag up and down, because a handler that forced the
    // flag to one value would still pass one of the two. This adds 4 x 2 = 8 rows to the 8 above.
    for (const AdsEventType ignored :
         {AdsEventType::Loaded, AdsEventType::Clicked, AdsEventType::Impression, AdsEventType::Requested}) {
        cases.push_back({.name = "ignored", .event = Event("rewarded", ignored, "unit-r")});
        cases.push_back({.name = "ignored",
                         .event = Event("rewarded", ignored, "unit-r"),
                         .watchingBefore = false,
                         .watchingAfter = false});
    }
    for (const RoutingCase& c : cases) {
        // The ignored rows share one name, so the number of the event type is added to tell the
        // types apart in a failure.
        const std::string label = std::string(c.name) + " #" + std::to_string(static_cast<int>(c.event.Type));
        // The rows share one manager, so the flag is set and the lists are emptied for each. The
        // overlay's counter runs on and is compared by difference: the second closing row takes it
        // from 1 to 2 and still expects 1.
        manager().IsAdWatching_Deprecated(c.watchingBefore);
        focus_.clear();
        timeouts_.clear();
        rewarded_.clear();
        interstitial_.clear();
        const int closesBefore = overlay().closes;

        // Reported from the SDK's thread; nothing is handled before the next frame.
        AdsManager* target = &manager();
        // The join makes sure the report has returned before the flag is read, so an unchanged
        // flag means the event was put off and not merely late. The manager is looked up on the
        // main thread and the event is copied into the thread.
        std::thread([target, e = c.event] { target->_OnAdEvent(e); }).join();
        EXPECT_EQ(manager().IsAdWatching_Deprecated(), c.watchingBefore) << label;
        EXPECT_TRUE(focus_.empty()) << label;

        engine().Step();
        EXPECT_EQ(manager().IsAdWatching_Deprecated(), c.watchingAfter) << label;
        EXPECT_EQ(focus_, c.focus) << label;
        EXPECT_EQ(overlay().closes - closesBefore, c.overlayCloses) << label;
        EXPECT_EQ(rewarded_, c.rewarded) << label;
        EXPECT_EQ(interstitial_, c.interstitial) << label;
        // Has to be an assertion that ends the test, because the record is read by index below.
        ASSERT_EQ(timeouts_.size(), c.timeout ? 1u : 0u) << label;
        if (c.timeout) {
            // The subscriber gets the whole record.
            const AdsEventData& got = timeouts_[0];
            EXPECT_EQ(got.Kind, timeout.Kind);
            EXPECT_EQ(got.Phase, timeout.Phase);
            EXPECT_EQ(got.Type, timeout.Type);
            EXPECT_EQ(got.Error, timeout.Error);
            EXPECT_EQ(got.AdUnitId, timeout.AdUnitId);
        }
    }
    // Routed events only ever close the overlay here. Opening it belongs to the show calls, and
    // this test makes none, not even for the Show event.
    EXPECT_EQ(overlay().opens, 0);
}

// An absent settings value means that no file is written. That differs from a file without ids:
// the first gives the name "unknown", the second still gives the name of its type, with empty ids.
struct SettingsCase {
    const char* name;
    std::optional<std::string> settings;
    std::string implName;
    std::string rewardedId;
    std::string interstitialId;
};

// Derived from Ads to share its fixture, under a name of its own so that the plain Ads tests are
// not repeated for each settings case.
class AdsSettings : public Ads, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(AdsSettings, NamesAndUnitIdsFollowTheSettingsEvenBeforeTheStart) {
    const SettingsCase& c = GetParam();
    if (c.settings) {
        // Written before manager() is first used, so the first lookup already finds the file.
        // InitAsync is not called in this test, so the answers cannot depend on a start.
        ASSERT_TRUE(
            platform::FileSystem::WriteAtomic(resourcesDir() / "OrvaneLibSettings.json", *c.settings));
    }
    EXPECT_EQ(manager().ImplName(), c.implName);
    EXPECT_EQ(manager().CurrentRewardedAdUnitId(), c.rewardedId);
    EXPECT_EQ(manager().CurrentInterstitialAdUnitId(), c.interstitialId);
}

// Both pairs of ids are in the file together, so a lookup that picks the wrong pair shows by its
// prefix: type 1 must answer a-r and a-i, type 2 t-r and t-i.
constexpr const char* kAllIds =
    R"("androidRewardedId": "a-r", "androidInterstitialId": "a-i", "tossRewardedId": "t-r", "tossInterstitialId": "t-i")";

// The comma is written only when ids follow, as a trailing one would not be valid JSON:
// SettingsWith(1, "") gives {"adsImplType": 1}, while SettingsWith(1) goes on with the four ids.
std::string SettingsWith(int implType, const char* ids = kAllIds) {
    return "{\"adsImplType\": " + std::to_string(implType) + (ids[0] != '\0' ? ", " : "") + ids + "}";
}

// The None row has all four ids in its file and still expects empty answers, which shows that the
// type decides and not the mere presence of an id.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdsSettings,
    ::testing::Values(SettingsCase{"NoSettingsAsset", std::nullopt, "unknown", "", ""},
                      SettingsCase{"None", SettingsWith(0), "none", "", ""},
                      SettingsCase{"Native", SettingsWith(1), "native", "a-r", "a-i"},
                      SettingsCase{"Toss", SettingsWith(2), "toss", "t-r", "t-i"},
                      SettingsCase{"NativeWithoutIds", SettingsWith(1, ""), "native", "", ""}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

}  // namespace
