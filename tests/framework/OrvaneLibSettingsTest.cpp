/*
 * Checks how the settings asset is read from the resources directory and what its getters answer.
 * The tests write a JSON file with Ship and then ask Instance(), which keeps the first asset that
 * loads, or LoadFromResources(), which reads the file anew. Because Instance() keeps its result, a
 * test has to ship its file before the first successful call. The last test needs no file: it sets
 * a base URL on a plain object and varies the app version.
 */
#include "framework/OrvaneLibSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/storage/FileSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::AdsImplType;
using OrvaneLib::NetworkImplType;
using OrvaneLib::OrvaneLibSettings;

class Settings : public campz::test::EngineFixture {
protected:
    // With private resources there is no settings asset until Ship writes one, which the
    // missing-asset test relies on.
    Settings() : EngineFixture(campz::test::EngineFixtureOptions{.privateResources = true}) {}

    // Returns void because ASSERT_TRUE needs it. A failed write leaves Ship alone: the test is
    // marked as failed, but its body goes on.
    void Ship(std::string_view json) {
        ASSERT_TRUE(platform::FileSystem::WriteAtomic(resourcesDir() / "OrvaneLibSettings.json", json));
    }
};

TEST_F(Settings, FreshAssetHasTheDefaults) {
    const OrvaneLibSettings fresh;
    EXPECT_TRUE(fresh.UseRemoteAssets());
    EXPECT_TRUE(fresh.NativeAdsUseTestAds());
    EXPECT_TRUE(fresh.TossAdsUseTestAds());
    EXPECT_EQ(fresh.AdsType(), AdsImplType::None);
    EXPECT_FALSE(fresh.UseNativeAds());
    EXPECT_FALSE(fresh.UseTossAds());
    EXPECT_FALSE(fresh.UseBackendSdk());
    EXPECT_EQ(fresh.NetworkType(), NetworkImplType::WebRequest);
    EXPECT_TRUE(fresh.DataStoreEndpoints().empty());
    EXPECT_EQ(fresh.OrvaneServerUrl(), "");

    // An asset file that names nothing reads as a fresh asset.
    Ship("{}");
    const auto shipped = OrvaneLibSettings::Instance();
    ASSERT_NE(shipped, nullptr);
    // Comparing the encoded forms also covers encoded fields that have no check of their own
    // above.
    EXPECT_EQ(platform::JsonEncode(*shipped), platform::JsonEncode(fresh));
}

TEST_F(Settings, ReadsTheShippedFieldsByName) {
    // Enums are shipped as numbers: the 2 in adsImplType is what makes UseTossAds() true below, so
    // renumbering AdsImplType would change what existing assets mean.
    Ship(R"({"OrvaneServerUrlLive": "https://api.example.test", "useRemoteAssets": false,
             "RemoteAssetsRemoteBaseUrl": "https://cdn.example.test", "adsImplType": 2,
             "tossRewardedId": "toss-rewarded", "androidRewardedId": "native-rewarded",
             "_dataStoreEndpoints": [{"DataKey": "__user_game_data__", "Endpoint": "api/user-data"}]})");
    const auto settings = OrvaneLibSettings::Instance();
    ASSERT_NE(settings, nullptr);

    EXPECT_EQ(settings->OrvaneServerUrl(), "https://api.example.test");
    EXPECT_FALSE(settings->UseRemoteAssets());
    EXPECT_EQ(settings->RemoteAssetsBaseUrl(), "https://cdn.example.test");
    EXPECT_TRUE(settings->UseTossAds());
    EXPECT_EQ(settings->TossRewardedId(), "toss-rewarded");
    EXPECT_EQ(settings->NativeAdsRewardedId(), "native-rewarded");
    ASSERT_EQ(settings->DataStoreEndpoints().size(), 1u);
    EXPECT_EQ(settings->DataStoreEndpoints()[0].DataKey, "__user_game_data__");
    EXPECT_EQ(settings->DataStoreEndpoints()[0].Endpoint, "api/user-data");
}

TEST_F(Settings, InstanceLoadsOnceAndKeepsTheAsset) {
    Ship(R"({"OrvaneServerUrlLive": "https://first.example.test"})");
    const auto first = OrvaneLibSettings::Instance();
    Ship(R"({"OrvaneServerUrlLive": "https://second.example.test"})");

    // Compares pointers: the second file is already on disk, yet the object made from the first is
    // handed out again.
    EXPECT_EQ(OrvaneLibSettings::Instance(), first);
    EXPECT_EQ(OrvaneLibSettings::Instance()->OrvaneServerUrl(), "https://first.example.test");
    // A direct read sees the file as it is now.
    EXPECT_EQ(OrvaneLibSettings::LoadFromResources()->OrvaneServerUrl(), "https://second.example.test");
}

TEST_F(Settings, MissingOrBrokenAssetGivesNothingUntilOneIsThere) {
    platform::LogCapture capture;
    EXPECT_EQ(OrvaneLibSettings::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "not found"));

    // A string where a bool belongs fails the whole load instead of falling back to the field's
    // default, and so does the cut-off JSON after it.
    Ship(R"({"useRemoteAssets": "yes"})");
    EXPECT_EQ(OrvaneLibSettings::Instance(), nullptr);
    Ship("{\"OrvaneServerUrlLive\": ");
    EXPECT_EQ(OrvaneLibSettings::Instance(), nullptr);

    // A failed load is not remembered, so the next call reads the directory again and finds this
    // file.
    Ship(R"({"OrvaneServerUrlLive": "https://api.example.test"})");
    ASSERT_NE(OrvaneLibSettings::Instance(), nullptr);
}

TEST_F(Settings, RemoteAssetRemoteUrlFollowsTheAppVersion) {
    OrvaneLibSettings settings;
    settings.RemoteAssetsRemoteBaseUrl = "https://cdn.example.test/game";
    // Up to three leading parts of the version form the path, the fourth is the bundle number, or
    // 0 when absent, and later parts are dropped: 1.2.3.45.6 gives 1.2.3 and 45. An empty part
    // still counts, so 1..3 has three parts and gets bundle 0.
    const struct {
        const char* version;
        const char* url;
    } cases[] = {
        {"1.2.3", "https://cdn.example.test/game/1.2.3/bundles/0/live"},
        {"1.2.3.45", "https://cdn.example.test/game/1.2.3/bundles/45/live"},
        {"1.2.3.45.6", "https://cdn.example.test/game/1.2.3/bundles/45/live"},
        {"1.2", "https://cdn.example.test/game/1.2/bundles/0/live"},
        {"1..3", "https://cdn.example.test/game/1..3/bundles/0/live"},
    };
    for (const auto& c : cases) {
        // The settings object stays the same across the cases, so the URL has to be built from the
        // version at the time of the call.
        engine().application().version(c.version);
        EXPECT_EQ(settings.RemoteAssetRemoteUrl(), c.url) << c.version;
    }
}

}  // namespace
