#include "platform/sdk/GameService.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using platform::GameService;
using platform::GameServiceCall;
using platform::GameServiceStatus;

class GameServiceStandIn : public campz::test::EngineFixture {};

TEST_F(GameServiceStandIn, AnswersNotSupportedLikeADeviceWithoutItAndRecordsEachCall) {
    GameService& service = engine().System<GameService>();
    EXPECT_EQ(service.SignInAsync().Result(), GameServiceStatus::NotSupported);
    EXPECT_EQ(service.ReportScoreAsync("arcade_best", 4200).Result(), GameServiceStatus::NotSupported);
    EXPECT_EQ(service.ShowLeaderboardAsync().Result(), GameServiceStatus::NotSupported);
    ASSERT_EQ(service.calls().size(), 3u);
    // The score report was the second of the three calls, hence index 1.
    const GameServiceCall& report = service.calls().entries()[1];
    EXPECT_EQ(report.kind, GameServiceCall::Kind::ReportScore);
    EXPECT_EQ(report.leaderboardId, "arcade_best");
    EXPECT_EQ(report.score, 4200);

    service.supported(true);
    EXPECT_EQ(service.ReportScoreAsync("arcade_best", 1).Result(), GameServiceStatus::Success);
}

}  // namespace
