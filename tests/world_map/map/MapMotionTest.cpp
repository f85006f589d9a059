/*
 * Checks movement over time by running a set number of frames and comparing scale, alpha or
 * position with the value due at that moment. One test covers the help markers on an icon and on
 * the bottom panel, the other a drifting cloud whose random draws are scripted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/random/ScriptedRandom.h"
#include "tests/world_map/map/MapFixture.h"
#include "world_map/map/MapCloud.h"
#include "world_map/map/MapIconHelp.h"

namespace campz::test {
namespace {

class MapMotionTest : public MapFixture {
protected:
    float Scale(const platform::GameObject& object) { return object.transform().localScale().x; }
};

TEST_F(MapMotionTest, TheHelpMarkerGrowsFadesAndResetsWhileShownAndStopsWhenHidden) {
    // Icon 1 stands for map 101. The id is set before the map is shown, because the icons take up
    // their markers at that point.
    MgrData::Instance()->mapIdHelp = 101;
    ShowMap();
    platform::GameObject& marker = *Icon(1).iconHelp;
    MapIconHelp& help = *marker.GetComponent<MapIconHelp>();
    ASSERT_TRUE(marker.activeSelf());
    Run(12);  // 0.2 s: grown
    EXPECT_NEAR(Scale(marker), 1.f, 1e-3f);
    EXPECT_FLOAT_EQ(help.canvasGroup->alpha(), 1.f);
    Run(60);  // 1.2 s: the fade (0.8 s to 1.1 s) is over
    EXPECT_NEAR(help.canvasGroup->alpha(), 0.f, 1e-3f);
    Run(18);  // 1.5 s: reset at 1.4 s and growing again
    EXPECT_FLOAT_EQ(help.canvasGroup->alpha(), 1.f);
    EXPECT_GT(Scale(marker), 0.f);

    MgrData::Instance()->mapIdHelp = -1;
    panel->gameObject().SetActive(false);
    // The transform and the object are separate tween targets, so each has to be checked for a
    // tween left running.
    EXPECT_FALSE(platform::Tween::IsTweening(marker.transform()));
    EXPECT_FALSE(platform::Tween::IsTweening(marker));

    // The bottom panel's marker only pulses.
    MgrData::Instance()->mapIdHelp = 101;
    ShowMap();
    Choose(1);
    platform::GameObject& pulse = *panel->iconHelp;
    ASSERT_TRUE(pulse.activeSelf());
    float largest = 0.f;
    // Sampled frame by frame for 0.6 s, since a single look could miss the peak; the scale must
    // not drop below 1 on the way.
    for (int frame = 0; frame < 36; ++frame) {
        Run(1);
        largest = std::max(largest, Scale(pulse));
        EXPECT_GE(Scale(pulse), 1.f - 1e-4f);
    }
    EXPECT_NEAR(largest, MapIconHelp::kPulse, 1e-2f);
}

TEST_F(MapMotionTest, ACloudDriftsLeftAtItsDrawnSpeedAndComesBackOnTheRight) {
    auto scripted = std::make_unique<platform::ScriptedRandom>(1);
    platform::ScriptedRandom& draws = *scripted;
    engine().random(std::move(scripted));
    // Awake and OnEnable each draw a speed; the wrap draws the depth.
    draws.QueueRangeFloat({0.3f, 0.4f, -5.f});
    platform::GameObject& cloud = platform::GameObject::Create("cloud");
    // Inactive until it has its position and component, so that Awake and OnEnable both run on
    // activation. The second draw, 0.4, replaces the first.
    cloud.SetActive(false);
    cloud.transform().position({-8.9f, 2.f, -4.f});
    MapCloud& drift = cloud.AddComponent<MapCloud>();
    cloud.SetActive(true);
    EXPECT_FLOAT_EQ(drift.speed, 0.4f);
    // Six frames are 0.1 s; at speed 0.4 the cloud moves 0.04, from -8.9 to -8.94.
    Run(kFramesPerSecond / 10);
    EXPECT_NEAR(cloud.transform().position().x, -8.94f, 1e-3f);
    // Another 0.2 s would take it to -9.02, so the wrap falls within this run. The tolerance of
    // 0.1 leaves room for the drift since then.
    Run(kFramesPerSecond / 5);
    EXPECT_NEAR(cloud.transform().position().x, MapCloud::kRestartX, 0.1f)
        << "back on the right, drifting on";
    EXPECT_FLOAT_EQ(cloud.transform().position().y, MapCloud::kRestartY);
    EXPECT_FLOAT_EQ(cloud.transform().position().z, -5.f);
    EXPECT_EQ(panel->objMap->FindChild("clouds")->childCount(), 3u) << "the layout's three clouds";
}

}  // namespace
}  // namespace campz::test
