#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/system/SystemManager.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::Managers;
using OrvaneLib::SystemManager;
using platform::Task;

// An advert manager that only says whether an advert is on screen.
class AdvertOnScreen : public platform::Behaviour, public OrvaneLib::IAdsManager {
public:
    platform::Event<const OrvaneLib::AdsEventData&>& OnAdTimeout() override { return timeout; }
    platform::Event<const std::string&>& OnRewardedAdCompleted() override { return completed; }
    platform::Event<const std::string&>& OnInterstitialAdCompleted() override { return completed; }
    std::string ImplName() override { return "none"; }
    std::string CurrentRewardedAdUnitId() override { return ""; }
    std::string CurrentInterstitialAdUnitId() override { return ""; }
    bool IsAdWatching_Deprecated() const override { return watching; }
    Task<bool> LoadInterstitialAsync() override { return Task<bool>::FromResult(false); }
    Task<bool> LoadRewardedAsync() override { return Task<bool>::FromResult(false); }
    Task<bool> ShowInterstitialAsync(std::string) override { return Task<bool>::FromResult(false); }
    Task<bool> ShowRewardedAsync(std::string) override { return Task<bool>::FromResult(false); }

    bool watching = false;
    platform::Event<const OrvaneLib::AdsEventData&> timeout;
    platform::Event<const std::string&> completed;
};

// The focus glue in front of the real system manager, whose background and foreground are counted.
class FocusGlue : public campz::test::EngineFixture {
protected:
    void SetUp() override {
        managers = Managers::Instance();
        managers->_ads.Set(advert);
        backgroundCount = system.OnBackground().Subscribe([this] { ++backgrounds; });
        foregroundCount = system.OnForeground().Subscribe([this] { ++foregrounds; });
    }
    void StoreSystem() { managers->_system.Set(system); }

    Managers* managers = nullptr;
    SystemManager& system = *SystemManager::Instance();
    AdvertOnScreen& advert = platform::GameObject::Create("ads").AddComponent<AdvertOnScreen>();
    platform::Subscription backgroundCount;
    platform::Subscription foregroundCount;
    int backgrounds = 0;
    int foregrounds = 0;
};

struct Report {
    bool isFocus;
    bool advertOnScreen;
    // What the system manager has seen once this report is handled.
    int backgrounds;
    int foregrounds;
};

struct FocusCase {
    const char* name;
    std::vector<Report> reports;
};

class FocusGlueReports : public FocusGlue, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusGlueReports, ReachTheSystemManagerOnlyWhenTheyChangeSomething) {
    StoreSystem();
    for (std::size_t i = 0; i < GetParam().reports.size(); ++i) {
        const Report& report = GetParam().reports[i];
        advert.watching = report.advertOnScreen;
        managers->_OnFocus(report.isFocus);
        EXPECT_EQ(backgrounds, report.backgrounds) << "after report " << i;
        EXPECT_EQ(foregrounds, report.foregrounds) << "after report " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FocusGlueReports,
    ::testing::Values(
        // A pause and a focus loss in a row, then the gain and its repeat.
        FocusCase{"RepeatsAreDropped",
                  {{false, false, 1, 0}, {false, false, 1, 0}, {true, false, 1, 1}, {true, false, 1, 1}}},
        // The advert's show reports the loss; the platform's gain while it is up is dropped, the gain
        // once it is dismissed goes through.
        FocusCase{"AGainWhileAnAdvertShowsIsDropped",
                  {{false, true, 1, 0}, {true, true, 1, 0}, {true, false, 1, 1}}},
        FocusCase{"ALossWhileAnAdvertShowsGoesThrough",
                  {{true, false, 0, 1}, {false, true, 1, 1}, {false, true, 1, 1}}},
        FocusCase{"TheFirstReportGoesThroughWhateverItIs", {{true, false, 0, 1}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FocusGlue, NothingIsForwardedOrKeptBeforeTheSystemManagerIsThere) {
    managers->_OnFocus(false);
    EXPECT_FALSE(managers->_isFocus.has_value());
    StoreSystem();
    managers->_OnFocus(false);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(managers->_isFocus, false);
}

TEST_F(FocusGlue, AFailingOnFocusPassesToTheReporterAndKeepsTheOldValue) {
    StoreSystem();
    managers->_OnFocus(true);
    bool fail = true;
    const platform::Subscription failing = system.OnBackground().Subscribe([&fail] {
        if (fail) {
            throw std::runtime_error("a subscriber failed");
        }
    });
    EXPECT_THROW(managers->_OnFocus(false), std::runtime_error);
    EXPECT_EQ(managers->_isFocus, true);

    // The same report is forwarded again, since it was never kept.
    fail = false;
    managers->_OnFocus(false);
    EXPECT_EQ(backgrounds, 2);
    EXPECT_EQ(managers->_isFocus, false);
}

}  // namespace
