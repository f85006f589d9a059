#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/interfaces/AnalyticsLogParam.h"
#include "framework/interfaces/IAnalyticsManager.h"
#include "framework/interfaces/ILeaderboardManager.h"
#include "game_state/skills/SkillData.h"
#include "game_state/world/BattleMode_Type.h"
#include "platform/Engine.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/random/RandomSource.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Behaviour.h"
#include "tests/support/FrameLog.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TempDir.h"

class CountDown;
class CtrGame;
class CtrPlayer;
class MgrEnermy;
class World;

namespace campz::test {

// What the lobby leaves for a battle, and the game state around it.
struct BattleContext {
    BattleMode_Type mode = BattleMode_Type::SearchMode;
    int32_t mapID = 101;
    int32_t day = 10;
    // Stage battles: map number from 1, stage 0 to 9, difficulty 0 to 2.
    int32_t mapNumber = 1;
    int32_t stageNumber = 0;
    int32_t stageLevel = 0;
    // The fielded survivor; no survivor at all when false. A weapon type below 0 takes the survivor's
    // own from its character row.
    bool survivor = true;
    int32_t playerID = 0;
    int32_t weaponType = -1;
    int32_t uniqueID = 4242;
    // Stocks and records.
    int32_t countBullet = 10;
    int32_t arcadeBestScore = 100;
    bool bulletBuff = false;
    std::vector<SkillData> skills;
    // The tutorial: finished by default.
    int32_t tutorialStep = 36;
    int32_t stateReborn = 1;
    bool bearerToken = false;
};

// The platform leaderboard: each score submitted is noted.
class RecordingLeaderboard : public platform::Behaviour, public OrvaneLib::ILeaderboardManager {
public:
    platform::Task<bool> OpenAsync() override;
    platform::Task<bool> SubmitScoreAsync(std::string score) override;
    std::function<void(std::string)> onScore;
};

// A battle scene run headless: its own engine on the manual clock (1/60 s a frame) and data folder, the
// game state from a battle context, one seed (or a scripted random source), the battle scenes with
// stand-in "Result Search", "Lobby Main" and "Lobby Arcade", a script of inputs and calls by frame, and
// an event log in frame order: analytics as asked for, leaderboard scores, scene loads with the loading
// screen, sounds, toasts, time scale changes, World's counters at each scene change, the survivor's shots
// (game time, bullets left in the magazine, bullet mode), each attack an enemy begins ("attack t=… id=…
// kind=…") and each hit the survivor takes ("survivor hit t=… health=…", or "survivor knife t=… left=…"
// when the knife takes it).
class BattleDriver {
public:
    BattleDriver(BattleContext context, std::uint32_t seed);
    BattleDriver(BattleContext context, std::unique_ptr<platform::RandomSource> random);
    ~BattleDriver();
    BattleDriver(const BattleDriver&) = delete;
    BattleDriver& operator=(const BattleDriver&) = delete;

    // Loads the mode's battle scene; its first frame runs on the next Step.
    void Load();

    // The script, by frame number (Time::frameCount of the frame; calls run just before it).
    void HoldBack(std::int64_t fromFrame, std::int64_t frames);
    void At(std::int64_t frame, std::string label, std::function<void()> call);
    void PauseApp(std::int64_t frame);
    void ResumeApp(std::int64_t frame);
    // The survivor's controls: keys and the on-screen joystick held for a number of frames, a tap on
    // fire, fire held (pressed in every frame, released after the last), the roll, the reload and the
    // bullet switch.
    void HoldKey(platform::KeyCode key, std::int64_t fromFrame, std::int64_t frames);
    void HoldJoystick(platform::Vector2 axes, std::int64_t fromFrame, std::int64_t frames);
    void TapFire(std::int64_t frame);
    void HoldFire(std::int64_t fromFrame, std::int64_t frames);
    void Roll(std::int64_t frame);
    void Reload(std::int64_t frame);
    void SwitchBullets(std::int64_t frame);
    // A press of the bomb button of the HUD set on show; a hidden button takes no press.
    void ThrowBomb(std::int64_t frame);

    void Step();
    void Run(int frames);
    // Steps until the condition holds; false when it did not within the limit.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 5'000);
    // Steps until the log has a line containing the text.
    bool RunUntilLogged(const std::string& text, int maxFrames = 5'000);
    std::int64_t frame() const;

    platform::Engine& engine() { return *engine_; }
    World& world();
    CtrGame* game();
    CountDown* countdown();
    CtrPlayer* player();
    MgrEnermy* enemies();

    const std::vector<std::string>& log() const { return log_->lines(); }
    // The lines containing the text.
    std::vector<std::string> Lines(const std::string& text) const;
    // Notes a line at the current frame.
    void Note(const std::string& line);
    // World's counters the endings touch.
    std::string WorldCounters();

    // Kills the n-th living enemy of the manager's list (from 0) through its kill hit; false when there
    // is none. A unit's death books itself.
    bool KillEnemy(std::size_t n);
    // Kills every living enemy of the list; the number killed.
    int KillAllEnemies();
    // Stops the enemy manager's placing and timed calls, returns every placed enemy to the pool and gives the
    // survivor 100 health, so that scripted draws and long runs meet no enemy.
    void QuietBattle();

private:
    void SetUpGameState();
    void Observe();
    void ObservePlacements();
    void ObserveAttacks();
    void ObserveSurvivor();
    void ObserveShots();

    BattleContext context_;
    TempDir dataDir_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<FrameLog> log_;
    // What was last seen, to log changes.
    float timeScale_ = 1.f;
    std::size_t upperCallsSeen_ = 0;
    float weaponPose_ = 0.f;
    // The manager's list at the last frame, to log each placement once ("place t=… id=… side=… level=…").
    std::vector<const void*> enemiesSeen_;
    // Attacks begun per pooled enemy, counted afresh for each pool.
    const void* poolSeen_ = nullptr;
    std::map<const void*, std::int32_t> attacksSeen_;
    const void* survivorSeen_ = nullptr;
    std::int32_t healthSeen_ = 0;
    std::int32_t knivesSeen_ = 0;
};

// A battle whose random draws the test scripts; the engine owns the source.
struct ScriptedBattle {
    explicit ScriptedBattle(BattleContext context, std::uint32_t seed = 1) {
        auto source = std::make_unique<platform::ScriptedRandom>(seed);
        random = source.get();
        driver = std::make_unique<BattleDriver>(std::move(context), std::move(source));
    }
    platform::ScriptedRandom* random = nullptr;
    std::unique_ptr<BattleDriver> driver;
};

}  // namespace campz::test
