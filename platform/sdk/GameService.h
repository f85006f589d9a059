#pragma once

#include <cstdint>
#include <string>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"
#include "platform/tasks/Task.h"

namespace platform {

class Engine;

// How the platform game service answered.
enum class GameServiceStatus { Success, NotSupported };

// One call the game service received.
struct GameServiceCall {
    enum class Kind { SignIn, ReportScore, ShowLeaderboard };
    Kind kind;
    std::string leaderboardId;  // for score reports
    std::int64_t score = 0;
};

// The platform's game service (local-user sign-in and leaderboards) on a machine without it: every call
// answers NotSupported, as an Android build without the service does, and is recorded. Tests may make
// it answer Success instead.
class GameService final : public EngineSystem {
public:
    explicit GameService(Engine& /*engine*/) {}
    void Step(FramePhase /*phase*/) override {}

    Task<GameServiceStatus> SignInAsync();
    Task<GameServiceStatus> ReportScoreAsync(std::string leaderboardId, std::int64_t score);
    Task<GameServiceStatus> ShowLeaderboardAsync();

    bool supported() const { return supported_; }
    void supported(bool value) { supported_ = value; }
    const BoundedLog<GameServiceCall>& calls() const { return calls_; }

private:
    GameServiceStatus Answer(GameServiceCall call);

    bool supported_ = false;
    BoundedLog<GameServiceCall> calls_;
};

}  // namespace platform
