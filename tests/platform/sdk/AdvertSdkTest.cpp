#include "platform/sdk/AdvertSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using platform::Advert;
using platform::AdvertError;
using platform::AdvertFormat;
using platform::AdvertLoadScript;
using platform::AdvertSdk;
using platform::AdvertSdkCall;
using platform::AdvertShowScript;

class AdvertSdkStandIn : public campz::test::EngineFixture {
protected:
    AdvertSdk& sdk() { return engine().System<AdvertSdk>(); }

    // A frame, then the work it handed to the SDK's workers.
    void Frame() {
        // Stepping hands the due reports to the workers and draining waits for them. Without the
        // second call the test could read the notes before they are written.
        engine().Step();
        DrainPool();
    }

    // Loads and gives the advert handed out, or none (the answer comes in the next frame); notes the
    // answer and whether it came on the main thread.
    std::shared_ptr<Advert> Load(AdvertFormat format, const std::string& unitId) {
        // The result lives on the heap and is shared with the callback, because a load that hangs
        // leaves its callback unanswered when this method returns.
        auto answer = std::make_shared<std::optional<std::shared_ptr<Advert>>>();
        sdk().Load(format, unitId,
                   [this, answer](std::shared_ptr<Advert> advert, std::optional<AdvertError> error) {
                       Note(error ? "error " + error->message : "loaded");
                       *answer = std::move(advert);
                   });
        Frame();
        // A failed load and a hung one both give null here. They differ in the notes, where the
        // failure leaves an error and the hang leaves nothing.
        return answer->value_or(nullptr);
    }

    // Notes every report of the advert.
    void Watch(Advert& advert) {
        // The subscriptions are kept in the fixture, so they last beyond this call and cover the
        // frames in which the reports arrive.
        links_.push_back(advert.fullScreenOpened.Subscribe([this] { Note("opened"); }));
        links_.push_back(advert.impressionRecorded.Subscribe([this] { Note("impression"); }));
        links_.push_back(advert.clicked.Subscribe([this] { Note("clicked"); }));
        links_.push_back(advert.paid.Subscribe([this](const platform::AdvertValue&) { Note("paid"); }));
        links_.push_back(advert.fullScreenClosed.Subscribe([this] { Note("closed"); }));
        links_.push_back(
            advert.fullScreenFailed.Subscribe([this](const AdvertError& e) { Note("failed " + e.message); }));
    }

    void Note(std::string what) {
        // Reports are written from worker threads while the test reads on the main thread, so the
        // list and the flag are touched under this lock.
        const std::lock_guard lock(mutex_);
        notes_.push_back(std::move(what));
        // Once set, the flag stays set: a single report on the main thread is enough to fail the
        // check at the end of a test.
        onMainThread_ = onMainThread_ || engine().IsMainThread();
    }
    std::vector<std::string> Notes() {
        const std::lock_guard lock(mutex_);
        return notes_;
    }
    bool anyOnMainThread() {
        const std::lock_guard lock(mutex_);
        return onMainThread_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> notes_;
    bool onMainThread_ = false;
    std::vector<platform::Subscription> links_;
};

TEST_F(AdvertSdkStandIn, LikeADesktopWithoutAdvertsItHasNoSupportItsStartIsNotAvailableAndLoadsFindNothing) {
    EXPECT_FALSE(sdk().IsSupported());
    sdk().Initialize([this](platform::AdvertSdkStatus status) {
        Note(status == platform::AdvertSdkStatus::NotAvailable ? "not available" : "ready");
    });
    Frame();
    // Nothing was scripted for this unit, so the load answers with the standard error for having
    // no advert.
    EXPECT_EQ(Load(AdvertFormat::Rewarded, "unit-r"), nullptr);
    EXPECT_EQ(Notes(),
              (std::vector<std::string>{"not available", std::string("error ") + AdvertSdk::kNoAdvert}));
    EXPECT_FALSE(anyOnMainThread());

    const std::vector<AdvertSdkCall> calls = sdk().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, AdvertSdkCall::Kind::Initialize);
    EXPECT_EQ(calls[1].kind, AdvertSdkCall::Kind::Load);
    EXPECT_EQ(calls[1].format, AdvertFormat::Rewarded);
    EXPECT_EQ(calls[1].unitId, "unit-r");

    sdk().initializationFailure("no service");
    // The start fails by throwing to the caller and not by reporting a status, so the missing
    // callback is of no concern here.
    EXPECT_THROW(sdk().Initialize(nullptr), std::runtime_error);
}

TEST_F(AdvertSdkStandIn, LoadsAnswerInTheOrderScriptedPerUnit) {
    sdk().ScriptLoad("unit-r", AdvertLoadScript::Fails("timed out"));
    sdk().ScriptLoad("unit-r", AdvertLoadScript::Hangs());
    sdk().ScriptLoad("unit-r", AdvertLoadScript::Loads());
    // Scripts are queued per unit and used up in order. This load of another unit must leave the
    // three queued for unit-r untouched, as the next three loads show.
    EXPECT_EQ(Load(AdvertFormat::Rewarded, "unit-i"), nullptr);  // another unit: unscripted
    EXPECT_EQ(Load(AdvertFormat::Rewarded, "unit-r"), nullptr);
    EXPECT_EQ(Load(AdvertFormat::Rewarded, "unit-r"), nullptr);
    const std::shared_ptr<Advert> advert = Load(AdvertFormat::Rewarded, "unit-r");
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->unitId(), "unit-r");
    // Four loads were made but one advert exists: the failed and hung loads make none.
    EXPECT_EQ(sdk().advertsMade(), std::vector<std::uint64_t>{advert->id()});
    // The hung load never answers.
    engine().RunFrames(10);
    // Four loads leave three notes, in the order they were asked for, since the hung one adds
    // nothing even after ten more frames.
    EXPECT_EQ(Notes(), (std::vector<std::string>{std::string("error ") + AdvertSdk::kNoAdvert,
                                                 "error timed out", "loaded"}));
}

TEST_F(AdvertSdkStandIn, AShowReportsItsStepsInOrderOneFrameApartOnWorkers) {
    sdk().ScriptLoad("unit-r", AdvertLoadScript::Loads());
    const std::shared_ptr<Advert> advert = Load(AdvertFormat::Rewarded, "unit-r");
    ASSERT_NE(advert, nullptr);
    Watch(*advert);
    // The load has left its own note, so the steps of the show are counted from here.
    const std::size_t loadNotes = Notes().size();
    EXPECT_TRUE(advert->CanShow());
    advert->Show([this](const platform::AdvertReward&) { Note("reward"); });
    EXPECT_FALSE(advert->CanShow()) << "an advert shows once";

    // Draining without a Step shows that Show itself hands nothing to the workers; the first
    // report needs a new frame.
    DrainPool();
    EXPECT_EQ(Notes().size(), loadNotes) << "nothing is reported before the next frame";
    const std::vector<std::string> steps{"opened", "impression", "paid", "reward", "closed"};
    for (std::size_t i = 1; i <= steps.size(); ++i) {
        Frame();
        const std::vector<std::string> notes = Notes();
        // Exactly one note per frame is required. After the third frame, for example, there are
        // three notes beyond the load's and the last is "paid". The reward arrives through the
        // callback given to Show, the others through the advert's events.
        ASSERT_EQ(notes.size(), loadNotes + i);
        EXPECT_EQ(notes.back(), steps[i - 1]);
    }
    Frame();
    EXPECT_EQ(Notes().size(), loadNotes + steps.size());
    EXPECT_FALSE(anyOnMainThread());
}

TEST_F(AdvertSdkStandIn, AnExpiredOrShownAdvertFailsToShowAndADestroyedOneReportsNothingMore) {
    for (int i = 0; i < 2; ++i) {
        sdk().ScriptLoad("unit-i", AdvertLoadScript::Loads());
    }
    const std::shared_ptr<Advert> expired = Load(AdvertFormat::Interstitial, "unit-i");
    // Expiry applies to the adverts of the unit that exist at this moment. The second scripted
    // load comes afterwards and can still be shown.
    sdk().Expire("unit-i");
    const std::shared_ptr<Advert> fresh = Load(AdvertFormat::Interstitial, "unit-i");
    ASSERT_TRUE(expired && fresh);
    EXPECT_FALSE(expired->CanShow());
    EXPECT_TRUE(fresh->CanShow()) << "only the adverts loaded before expire";

    Watch(*expired);
    expired->Show();
    Frame();
    EXPECT_EQ(Notes().back(), std::string("failed ") + Advert::kCannotShow);

    // Destroyed after its first report: nothing more comes, and its handlers are let go.
    sdk().ScriptShow("unit-i", AdvertShowScript::Watched());
    Watch(*fresh);
    fresh->Show();
    Frame();
    EXPECT_EQ(Notes().back(), "opened");
    const std::size_t notes = Notes().size();
    fresh->Destroy();
    // Destroying drops the handlers too, so whatever they captured is no longer held by the
    // advert.
    EXPECT_EQ(fresh->fullScreenClosed.count(), 0u);
    // Six frames are more than the steps left after "opened", so a show that was still running
    // would have left a note by now.
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_EQ(Notes().size(), notes);
    // Showing a destroyed advert is silent. Unlike the expired one, it does not even report a
    // failure.
    fresh->Show();
    Frame();
    EXPECT_EQ(Notes().size(), notes);

    std::size_t destroys = 0;
    for (const AdvertSdkCall& call : sdk().calls()) {
        destroys += call.kind == AdvertSdkCall::Kind::Destroy && call.advertId == fresh->id() ? 1 : 0;
    }
    EXPECT_EQ(destroys, 1u);
}

}  // namespace
